/*
 * Animates a separate mesh transform to show that a tile is selected or being dragged. Selection
 * and drag events choose hoverState_ and may start a tween; Update then does the motion in a fixed
 * order, first the tween and after it the sway or the drag tilt, so these have the last word on
 * rotation. Entering layout editing enables the component, while leaving it or an undo puts the
 * mesh back to rest and disables it.
 */
#include "tiles/dragdrop/hex_hover_on_selected.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"

namespace sy {

DragAndDropTile* HexHoverOnSelected::trackPiece() const {
    return GetComponent<DragAndDropTile>();
}

void HexHoverOnSelected::Awake() {
    // The selection events are static and shared by all tiles, so each call is matched against
    // this component's own object.
    subscriptions_ += TrackTilePiece::OnSelectedStatic.Subscribe([this](TrackTilePiece& t) {
        if (&t.gameObject() == &gameObject()) HandleSelected();
    });
    subscriptions_ += TrackTilePiece::OnDeselectedStatic.Subscribe([this](TrackTilePiece& t) {
        if (&t.gameObject() == &gameObject()) HandleDeselected();
    });
    if (DragAndDropTile* drag = trackPiece()) {
        subscriptions_ += drag->OnDragBegan.Subscribe(
            [this](engine::ui::PointerEventData*) { hoverState_ = HoverState::Dragging; });
        subscriptions_ += drag->OnDragging.Subscribe([this](engine::ui::PointerEventData* e) {
            HandleDragging(e ? e->delta : engine::Vector2(0.0f));
        });
        subscriptions_ += drag->OnDragEnded.Subscribe(
            [this](engine::ui::PointerEventData*) { hoverState_ = HoverState::Selected; });
    }
    map_ = MapContext::Of(*this);
    if (MapContext* map = map_.Get()) {
        MapEditSession& edit = map->editSession;
        subscriptions_ += edit.OnEnterEditLayoutMode.Subscribe([this] { SetEnabled(true); });
        const auto leave = [this] {
            EndAllTweens();
            SetEnabled(false);
            hoverState_ = HoverState::None;
        };
        subscriptions_ += edit.OnExitEditLayoutMode.Subscribe(leave);
        subscriptions_ += edit.OnPressedUndo.Subscribe(leave);
    }
}

void HexHoverOnSelected::Start() {
    // Random phases keep several swaying tiles out of step with each other.
    xOffset_ = engine::Random::Range(-hoverAnim.cosSpeed, hoverAnim.cosSpeed);
    yOffset_ = engine::Random::Range(-hoverAnim.sinSpeed, hoverAnim.sinSpeed);
    zOffset_ = engine::Random::Range(-hoverAnim.cosSpeed, hoverAnim.cosSpeed);
    SetEnabled(MapContext::IsEditing(map_.Get()));
}

void HexHoverOnSelected::OnDestroy() {
    subscriptions_.Clear();
    tweenTime_ = -1.0f;
}

// Starts from the mesh's present pose, so a tween that interrupts another goes on without a jump.
// A tweenTime_ of 0 or more means running, below 0 idle.
void HexHoverOnSelected::TweenTo(engine::Vector3 position, engine::Quaternion rotation, float duration) {
    const engine::Transform* mesh = meshTransform.Get();
    if (!mesh) return;
    fromPosition_ = mesh->localPosition;
    fromRotation_ = mesh->localRotation;
    toPosition_ = position;
    toRotation_ = rotation;
    tweenDuration_ = duration;
    tweenTime_ = 0.0f;
}

void HexHoverOnSelected::HandleSelected() {
    TweenTo(engine::vec3::up * selectDeselectHoverDistance,
            meshTransform ? meshTransform->localRotation : engine::IdentityQuaternion(), selectionDuration);
    // Only the position is tweened here; the sway in Update sets the rotation while the tile is
    // selected.
    tweenRotation_ = false;
    hoverState_ = HoverState::Selected;
}

void HexHoverOnSelected::HandleDeselected() {
    tweenTime_ = -1.0f;
    if (engine::Transform* mesh = meshTransform.Get()) {
        const DragAndDropTile* drag = trackPiece();
        // In a drop area the mesh snaps to rest; elsewhere it settles over deselectionDuration.
        if (drag && drag->isInDropZone()) {
            mesh->localPosition = engine::Vector3(0.0f);
            mesh->localRotation = engine::IdentityQuaternion();
        } else {
            TweenTo(engine::Vector3(0.0f), engine::IdentityQuaternion(), deselectionDuration);
            tweenRotation_ = true;
        }
    }
    hoverState_ = HoverState::None;
}

void HexHoverOnSelected::HandleDragging(const engine::Vector2& delta) {
    const DragAndDropTile* drag = trackPiece();
    if (drag && drag->isInDropZone()) {
        hoverState_ = HoverState::None;
        if (meshTransform) {
            // The target position is the current one, so the height holds while the rotation
            // levels out.
            TweenTo(meshTransform->localPosition, engine::IdentityQuaternion(), 0.25f);
            tweenRotation_ = true;
        }
        return;
    }
    hoverState_ = HoverState::Dragging;
    mouseDelta_ = delta;
}

void HexHoverOnSelected::EndAllTweens() {
    tweenTime_ = -1.0f;
    if (engine::Transform* mesh = meshTransform.Get()) {
        mesh->localPosition = engine::Vector3(0.0f);
        mesh->localRotation = engine::IdentityQuaternion();
    }
}

void HexHoverOnSelected::Update() {
    engine::Transform* mesh = meshTransform.Get();
    if (!mesh) return;
    const float dt = engine::Time::deltaTime();
    if (tweenTime_ >= 0.0f) {
        tweenTime_ += dt;
        const float k = tweenDuration_ > 0.0f ? std::min(1.0f, tweenTime_ / tweenDuration_) : 1.0f;
        // Quadratic ease-out: halfway in time, a k of 0.5 gives 0.75 of the way. A duration of
        // zero makes k 1 and finishes the tween in one frame.
        const float eased = 1.0f - (1.0f - k) * (1.0f - k);
        mesh->localPosition = glm::mix(fromPosition_, toPosition_, eased);
        if (tweenRotation_) mesh->localRotation = glm::slerp(fromRotation_, toRotation_, eased);
        if (k >= 1.0f) tweenTime_ = -1.0f;
    }
    const TrackTilePiece* tile = GetComponent<TrackTilePiece>();
    // The end of a drag sets Selected without asking the tile, so the tile's own flag is checked
    // too.
    if (hoverState_ == HoverState::Selected && tile && tile->selected()) {
        const float t = engine::Time::time();
        const float s = selectedTweenTimeScale_ = 1.0f;
        const float x = std::cos((t * hoverAnim.cosSpeed + xOffset_) * s) * hoverAnim.cosAmplitude *
                        hoverAnim.xCosMultiplier;
        const float y = std::sin((t * hoverAnim.sinSpeed + yOffset_) * s) * hoverAnim.sinAmplitude;
        const float z = std::cos((t * hoverAnim.cosSpeed + zOffset_) * s) * hoverAnim.cosAmplitude *
                        hoverAnim.zCosMultiplier;
        mesh->localRotation = engine::Euler(x, y, z);
    } else {
        selectedTweenTimeScale_ = hoverAnim.dragSpeedMultiplier;
    }
    if (hoverState_ == HoverState::Dragging) {
        const float k = dragRotationDeltaMulitplier;
        // Vertical movement tips the mesh about x, sideways movement about z. With k at 2 and a
        // delta of (3, 1) the angles are 2, 0 and -6.
        const engine::Quaternion target = engine::Euler(mouseDelta_.y * k, 0.0f, -(k * mouseDelta_.x));
        // The share of the way covered grows with dt and is capped at 1, so a long frame reaches
        // the target without overshooting: 0.5 s at a multiplier of 10 would otherwise give 5.
        mesh->localRotation =
            glm::slerp(mesh->localRotation, target, std::min(1.0f, dt * dragRotationSpeedMultiplier));
        // Without new moves the stored delta fades towards zero, and with it the target tilt, so
        // the mesh levels out while the finger rests.
        mouseDelta_ =
            glm::mix(mouseDelta_, engine::Vector2(0.0f), std::min(1.0f, dt * dragRotationResetMultiplier));
    }
}

}  // namespace sy
