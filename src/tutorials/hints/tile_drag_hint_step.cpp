/*
 * Repeats a drag gesture from a drawer stack to a drop point for as long as a tutorial step runs.
 * Every wait goes through one delayed call, which ends in DoHint; there the derived step's screen
 * points become positions in the hand's own rectangle. The hand's finish event schedules the next
 * round, while picking up a tile stops the gesture and ending its drag schedules a new one.
 * StepStarted must come first, since it stores the context whose routine owner runs the waits.
 */
#include "tutorials/hints/tile_drag_hint_step.h"

#include "engine/assets/field_reader.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"
#include "tutorials/hints/handy_hint.h"
#include "worldmap/camera/camera_zoom_settings.h"
#include "worldmap/camera/world_panning.h"

namespace sy {

void TileDragHintStep::ReadCommon(const engine::FieldReader& r) {
    r.Read("firstDelay", firstDelay);
    r.Read("delayAfterTapToRepeat", delayAfterTapToRepeat);
    r.Read("repeatDelay", repeatDelay);
    r.Read("handOffset", handOffset);
    r.Read("playAgainImmediatelyOnHintFinish", playAgainImmediatelyOnHintFinish);
}

void TileDragHintStep::StepStarted(const TutorialStepContext& context) {
    context_ = context;
    const MapContext* map = context_.map.Get();
    tileDrawer_ = engine::Ref<TrackTileDrawer>(map ? map->drawer() : nullptr);
    events_.Clear();
    events_ +=
        TrackTilePiece::OnPiecePickedUpStatic.Subscribe([this](TrackTilePiece&, MapCoord) { StopHint(); });
    events_ += TrackTilePiece::OnPieceFinishedDragStatic.Subscribe(
        [this](TrackTilePiece&) { HintAfter(delayAfterTapToRepeat); });
    if (FollowsMapCamera()) {
        events_ += WorldPanning::OnStartedDraggingMap().Subscribe([this] { StopHint(); });
        events_ +=
            WorldPanning::OnFinishedDraggingMap().Subscribe([this] { HintAfter(delayAfterTapToRepeat); });
        // Each zoom update restarts the wait, so during a continuous zoom the hand stays away and
        // returns delayAfterTapToRepeat (0.2 s by default) after the last update.
        events_ += CameraZoomSettings::OnZoomUpdated().Subscribe([this] {
            StopHint();
            HintAfter(delayAfterTapToRepeat);
        });
    }
    // A hand kept from an earlier start is reused together with its finish subscription, so
    // neither is made twice.
    if (!handyHint_ && context_.makeHandyHint) {
        handyHint_ = context_.makeHandyHint();
        if (HandyHint* h = handyHint_.Get()) {
            // The drag's two ends are points of the interface the hand is drawn on.
            h->worldCamera = {};
            handFinished_ = h->OnHandyHintFinished.Subscribe([this] { HandleHintFinished(); });
        }
    }
    HintAfter(firstDelay);
}

void TileDragHintStep::StepEnded(const TutorialStepContext& /*context*/) {
    events_.Clear();
    // Unsubscribed before the hand is stopped, so a finish event raised by the stop cannot
    // schedule another hint for a step that is ending.
    handFinished_.Reset();
    hintCorountine_.Cancel();
    if (HandyHint* h = handyHint_.Get()) {
        h->StopHint();
        engine::Destroy(&h->gameObject(), 1.0f);
    }
    handyHint_.Reset();
    tileDrawer_.Reset();
    context_ = {};
}

void TileDragHintStep::DoHint() {
    HandyHint* h = handyHint_.Get();
    TrackTileDrawer* drawer = tileDrawer_.Get();
    if (!h || !drawer) return;
    engine::Vector2 from{0.0f};
    engine::Vector2 to{0.0f};
    if (!drawer->gameObject().activeInHierarchy() || !DragPoints(*drawer, from, to)) {
        // The drawer is put away (or lacks the tile) for now: look again later.
        HintAfter(repeatDelay);
        return;
    }
    const engine::ui::RectTransform& area = engine::ui::RectTransform::Of(h->gameObject());
    engine::Vector2 a{0.0f};
    engine::Vector2 b{0.0f};
    // Both ends are converted in the rectangle of the hand's own object, and handOffset is added
    // afterwards, so the offset is in interface units rather than screen pixels.
    engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, from, nullptr, a);
    engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, to, nullptr, b);
    h->MoveToFrom(engine::Vector3(a, 0.0f) + handOffset, engine::Vector3(b, 0.0f) + handOffset);
}

// Picks the camera that really draws the object: none for an overlay canvas, the root canvas's own
// camera when it has one, and the main camera otherwise. Using the main camera for an overlay
// canvas would project positions that are already in screen space a second time.
engine::Vector2 TileDragHintStep::ScreenPointOf(const engine::Transform& t) {
    const engine::Camera* camera = engine::Camera::main();
    if (engine::ui::Canvas* canvas = t.gameObject().GetComponentInParent<engine::ui::Canvas>()) {
        const engine::ui::Canvas& root = canvas->rootCanvas();
        if (root.renderMode == engine::ui::RenderMode::ScreenSpaceOverlay)
            camera = nullptr;
        else if (const engine::Camera* own = root.worldCamera.Get())
            camera = own;
    }
    return engine::ui::RectTransformUtility::WorldToScreenPoint(camera, t.position());
}

const engine::Transform* TileDragHintStep::StackPoint(const TrackTileDrawerSlot* slot) {
    if (!slot) return nullptr;
    if (const TrackTilePiece* tile = slot->FirstTile()) return &tile->transform();
    return slot->attachPoint.Get();
}

void TileDragHintStep::HintAfter(float seconds) {
    hintCorountine_.Start(context_.routineOwner, seconds, [this] { DoHint(); });
}

void TileDragHintStep::StopHint() {
    hintCorountine_.Cancel();
    if (HandyHint* h = handyHint_.Get()) h->StopHint();
}

void TileDragHintStep::HandleHintFinished() {
    // The request is good for one replay: with the default delays the next hint comes after 0.2 s,
    // and the ones after it are 2 s apart again.
    if (playAgainImmediatelyOnHintFinish) {
        playAgainImmediatelyOnHintFinish = false;
        HintAfter(delayAfterTapToRepeat);
    } else {
        HintAfter(repeatDelay);
    }
}

}  // namespace sy
