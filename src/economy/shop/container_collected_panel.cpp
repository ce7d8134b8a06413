/*
 * Runs two independent tweens from Update: the size of a layout element, and the pose of a held
 * container heading for its attach point. A cargo event goes through CollectContainerFromWorld,
 * which converts the position, to CollectContainerFromUI, which stores the container and starts
 * both tweens. TakeContainerObject ends the hold and starts the closing tween. Start must run
 * first, since it records the size the panel opens to.
 */
#include "economy/shop/container_collected_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/layout/layout_element.h"
#include "round/assembly/round_context.h"
#include "round/cargo/container_cargo_object.h"
#include "round/cargo/container_collection_manager.h"
#include "trains/carriage/carriage.h"

namespace sy::economy {

SY_REGISTER_COMPONENT(ContainerCollectedPanel);

namespace {

float Progress(float elapsed, float delay, float duration) {
    return duration > 0.0f ? std::clamp((elapsed - delay) / duration, 0.0f, 1.0f) : 1.0f;
}

float SineInOut(float t) {
    return 0.5f - 0.5f * std::cos(t * engine::Mathf::PI);
}

}  // namespace

void ContainerCollectedPanel::Read(const engine::FieldReader& r) {
    r.Read("layerInUi", layerInUi);
    r.Read("collectionDuration", collectionTweenSettings.duration);
    r.Read("openDuration", containerPanelOpenTween.duration);
    r.Read("closeDuration", containerPanelCloseTween.duration);
}

void ContainerCollectedPanel::Start() {
    // The copy constructor leaves the refs out, so a copied panel arrives here unset and looks up
    // its own layout element.
    if (!containerUiPanel) containerUiPanel = gameObject().GetComponent<engine::ui::LayoutElement>();
    if (RoundContext* round = RoundContext::Of(*this))
        collected_ = round->cargo().OnContainerCargoCollected.Subscribe(
            [this](ContainerCargoObject& container) { CollectContainerFromWorld(container); });
    // Read before the collapse below: afterwards the layout element holds 0 and the open size
    // would be lost.
    panelSize_ = CurrentPanelSize();
    SetPanelSize({0.0f, 0.0f});  // starts closed
}

// The handler captures this, so it has to be unsubscribed before the component goes.
void ContainerCollectedPanel::OnDestroy() {
    collected_.Reset();
}

engine::Transform& ContainerCollectedPanel::AttachPoint() {
    engine::Transform* t = containerAttachTransform.Get();
    return t ? *t : transform();
}

engine::Vector2 ContainerCollectedPanel::CurrentPanelSize() const {
    const engine::ui::LayoutElement* layout = containerUiPanel.Get();
    if (!layout) return {0.0f, 0.0f};
    return {std::max(layout->minW.get(), 0.0f), std::max(layout->minH.get(), 0.0f)};
}

void ContainerCollectedPanel::SetPanelSize(engine::Vector2 size) {
    if (engine::ui::LayoutElement* layout = containerUiPanel.Get()) {
        layout->minW = size.x;
        layout->minH = size.y;
    }
}

void ContainerCollectedPanel::TransformIntoUISpace(engine::Transform& t) {
    engine::Transform& attach = AttachPoint();
    const engine::Camera* camera = engine::Camera::main();
    const engine::ui::Canvas* canvas = attach.gameObject().GetComponentInParent<engine::ui::Canvas>();
    const engine::ui::RectTransform* root =
        canvas ? engine::ui::RectTransform::Find(canvas->gameObject()) : nullptr;
    if (!camera || !root) {
        t.SetParent(&attach);
        return;
    }
    // The point of the canvas where the camera shows it, then that point in the attach point's space.
    const engine::Vector3 viewport = camera->WorldToViewportPoint(t.position());
    const engine::Vector2 size = root->size();
    // Viewport coordinates run from 0 to 1 across the view, so subtracting 0.5 measures from the
    // canvas centre. A container seen at (0.75, 0.5) on a 1920 by 1080 canvas lands at (480, 0).
    const engine::Vector3 onCanvas((viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y, 0.0f);
    const engine::Vector3 world = root->transform().TransformPoint(onCanvas);
    t.SetParent(&attach, false);
    t.localPosition = attach.InverseTransformPoint(world);
}

void ContainerCollectedPanel::CollectContainerFromWorld(ContainerCargoObject& container) {
    TransformIntoUISpace(container.transform());
    CollectContainerFromUI(container);
}

void ContainerCollectedPanel::CollectContainerFromUI(ContainerCargoObject& container) {
    containerObject_ = &container;
    engine::Transform& t = container.transform();
    // Skipped for a container from the world, which TransformIntoUISpace has already parented.
    if (t.parent() != &AttachPoint()) t.SetParent(&AttachPoint());
    // Kinematic from here on, so physics doesn't pull against the pose Update writes.
    SetContainerGravity(false);
    OpenContainerPanel();
    container.SetRotationEnabled(true, false);
    container.SetParticlesEnabled(false);
    for (engine::MeshRenderer* renderer :
         container.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        renderer->gameObject().layer = layerInUi;
    // Captured after the reparenting, because Update blends these values in the attach point's
    // space.
    translation_ = {true, t.localPosition, t.localScale, t.localRotation, 0.0f};
}

void ContainerCollectedPanel::SetContainerGravity(bool useGravity) {
    ContainerCargoObject* container = containerObject_.Get();
    if (!container) return;
    if (auto* body = container->gameObject().GetComponent<engine::Rigidbody>()) {
        body->isKinematic = !useGravity;
        body->useGravity = useGravity;
    }
}

void ContainerCollectedPanel::OpenContainerPanel() {
    TweenPanelTo(panelSize_, containerPanelOpenTween);
}

void ContainerCollectedPanel::CloseContainerPanel() {
    TweenPanelTo({0.0f, 0.0f}, containerPanelCloseTween);
}

// Starts from the size now, so closing a half-open panel shrinks it from there without a jump. A
// new call replaces a running tween.
void ContainerCollectedPanel::TweenPanelTo(engine::Vector2 size, const TweenSettings& settings) {
    panelTween_ = {true, CurrentPanelSize(), size, settings, 0.0f};
}

// Returns null when nothing is held, and closes the panel either way. The container stays parented
// to the attach point, kinematic and on the UI layer, so a caller that needs it otherwise must
// change that itself.
ContainerCargoObject* ContainerCollectedPanel::TakeContainerObject() {
    ContainerCargoObject* container = containerObject_.Get();
    containerObject_ = nullptr;
    translation_.running = false;
    CloseContainerPanel();
    return container;
}

void ContainerCollectedPanel::Update() {
    const float dt = engine::Time::deltaTime();
    if (panelTween_.running) {
        panelTween_.elapsed += dt;
        const float t =
            Progress(panelTween_.elapsed, panelTween_.settings.delay, panelTween_.settings.duration);
        const float k = SineInOut(t);
        SetPanelSize(panelTween_.from + (panelTween_.to - panelTween_.from) * k);
        if (t >= 1.0f) panelTween_.running = false;
    }
    if (translation_.running) {
        ContainerCargoObject* container = containerObject_.Get();
        if (!container) {
            translation_.running = false;  // the held container went
            return;
        }
        translation_.elapsed += dt;
        const float t =
            Progress(translation_.elapsed, collectionTweenSettings.delay, collectionTweenSettings.duration);
        const float k = SineInOut(t);
        engine::Transform& tr = container->transform();
        // The target is position 0, scale 1 and no rotation under the attach point. At k = 0.5 a
        // starting scale of 3 has become 2.
        tr.localPosition = translation_.fromPosition * (1.0f - k);
        tr.localScale = translation_.fromScale + (engine::Vector3(1.0f) - translation_.fromScale) * k;
        tr.localRotation = glm::slerp(translation_.fromRotation, engine::IdentityQuaternion(), k);
        if (t >= 1.0f) translation_.running = false;  // a completed translation is forgotten
    }
}

}  // namespace sy::economy
