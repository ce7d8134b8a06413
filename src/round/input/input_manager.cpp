/*
 * Turns pointer phases into calls on touch receivers. ProcessTouch looks the finger up in
 * handlers_ first and falls back on a ray cast, which yields an idle InputCollider or the default
 * receiver of the layer that was hit. A receiver claims the finger from inside its TouchBegan;
 * without a claim, each later phase is hit-tested anew and may reach someone else.
 * EnsureEventSource prepares the event system and the ground ray caster ahead of the frame's
 * events.
 */
#include "round/input/input_manager.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/view/camera.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/touch_input_module.h"
#include "round/input/input_collider.h"
#include "round/input/input_manager_forwarder.h"
#include "round/input/touch_recorder.h"
#include "track/world/level_world.h"

namespace sy {

// The cast finds the scene object behind the interface. A receiver that is no engine object leaves
// `owner` unset, and Alive then checks the pointer alone, so such a receiver has to outlive its
// registration.
InputManager::LayerHandler::LayerHandler(InputHandler* h, engine::LayerMask mask)
    : handler(h), layerMask(mask), owner(dynamic_cast<engine::Object*>(h)) {}

void InputManager::Awake() {
    SingletonBehaviour<InputManager>::Awake();
    defaultInputCamera_ = GetComponent<engine::Camera>();
    if (!GetComponent<InputManagerForwarder>()) gameObject().AddComponent<InputManagerForwarder>();
    if (engine::Engine* e = engine::Engine::Current()) {
        // Checked each frame before the event system runs: the main camera may come after the manager.
        inputPhase_ = e->onInput.Subscribe([this] { EnsureEventSource(); });
    }
}

void InputManager::Start() {
    engine::World* world = engine::World::Current();
    LevelWorld* level = world ? world->FindObjectOfType<LevelWorld>() : nullptr;
    if (level == nullptr) return;
    // The level is searched once, here, so a ground collider added later gets no forwarder from
    // this loop. The test for an existing forwarder also covers an object with several colliders,
    // which would otherwise get one for each.
    for (engine::Collider* c : level->gameObject().GetComponentsInChildren<engine::Collider>(true)) {
        engine::GameObject& go = c->gameObject();
        if (go.layer != backgroundHitLayer || go.GetComponent<InputManagerForwarder>() != nullptr) continue;
        go.AddComponent<InputManagerForwarder>();
    }
}

void InputManager::OnDestroy() {
    // The callback holds `this`, so it has to leave the engine's event before the manager goes
    // away.
    inputPhase_.Reset();
    SingletonBehaviour<InputManager>::OnDestroy();
}

void InputManager::EnsureEventSource() {
    // If a second manager exists, only the registered one sets up the event source, so the two
    // cannot overwrite each other's caster settings.
    if (instance() != this) return;
    if (engine::ui::EventSystem::current() == nullptr) {
        engine::GameObject& es = engine::GameObject::Create("EventSystem");
        es.AddComponent<engine::ui::TouchInputModule>();
        es.AddComponent<engine::ui::EventSystem>();
    }
    engine::Camera* camera = inputCamera();
    if (camera == nullptr) return;
    auto* caster = camera->GetComponent<engine::ui::PhysicsRaycaster>();
    if (caster == nullptr) caster = &camera->gameObject().AddComponent<engine::ui::PhysicsRaycaster>();
    // Only the ground yields pointer events; receivers on other layers are found by the manager's own hit
    // test.
    caster->eventMask = static_cast<int>(engine::LayerMask::FromLayer(backgroundHitLayer).value);
    // Written on every call, like the mask, so that a changed ray distance, ground layer or camera
    // takes effect without further setup.
    caster->maxDistance = rayDistance;
}

engine::Camera* InputManager::inputCamera() const {
    if (engine::Camera* own = defaultInputCamera_.Get()) return own;
    return engine::Camera::main();
}

engine::Ray InputManager::ScreenRay(engine::Vector2 screen) const {
    const engine::Camera* camera = inputCamera();
    return camera ? camera->ScreenPointToRay(engine::Vector3(screen, 0.0f)) : engine::Ray{};
}

engine::Vector3 InputManager::ScreenPositionToWorldPosition(engine::Vector2 screen) const {
    if (inputCamera() == nullptr) return engine::Vector3(0.0f);
    engine::RaycastHit hit;
    // Cast against the ground layer alone, so that a button on another layer standing over the
    // ground does not shift the touch's world point.
    if (engine::Physics::Raycast(ScreenRay(screen), hit, rayDistance,
                                 engine::LayerMask::FromLayer(backgroundHitLayer))) {
        return hit.point;
    }
    return engine::Vector3(0.0f);
}

engine::Vector3 InputManager::ViewportPositionToWorldPosition(engine::Vector2 viewport) const {
    const engine::Camera* camera = inputCamera();
    if (camera == nullptr) return engine::Vector3(0.0f);
    const engine::Vector3 screen = camera->ViewportToScreenPoint(engine::Vector3(viewport, 0.0f));
    return ScreenPositionToWorldPosition(engine::Vector2(screen.x, screen.y));
}

void InputManager::ProcessTouch(TouchPhase phase, const engine::ui::PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    const int fingerId = e.pointerId;
    const engine::Vector3 worldPos = ScreenPositionToWorldPosition(e.position);
    const engine::Ray ray = ScreenRay(e.position);
    // Held as a copy, because the receiver may change handlers_ while it is being called.
    const std::optional<LayerHandler> receiver = FindLayerHandler(fingerId, e.position);
    // Recorded before the receiver check, so touches that nobody takes are recorded too, by their
    // screen position.
    if (TouchRecorder* recorder = touchRecorder_.Get()) {
        recorder->RecordTouchData(phase, fingerId, engine::Vector3(e.position, 0.0f));
    }
    const GameTouch touch{fingerId, worldPos, ray};
    if (!receiver) return;
    InputHandler* handler = receiver->handler;
    switch (phase) {
        case TouchPhase::Began:
            handler->TouchBegan(touch);
            break;
        case TouchPhase::Moved:
            handler->TouchMoved(touch);
            break;
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
            handler->TouchEnded(touch);
            // Freed after the call, so the receiver still holds the finger while it handles the
            // end. A capture of the same finger made during that call is erased as well.
            ClearTouchHandler(fingerId);
            break;
        case TouchPhase::Canceled:
            handler->TouchCancelled();
            ClearTouchHandler(fingerId);
            break;
    }
}

std::optional<InputManager::LayerHandler> InputManager::FindLayerHandler(int fingerId,
                                                                         engine::Vector2 screen) {
    // A live capture wins over whatever lies under the finger now, so a drag that leaves a button
    // still belongs to that button.
    if (auto it = handlers_.find(fingerId); it != handlers_.end()) {
        if (it->second.Alive()) return it->second;
        // Its receiver is gone: the finger is free again and is hit-tested like any other.
        handlers_.erase(it);
    }
    if (inputCamera() == nullptr) return std::nullopt;
    return HitTest(ScreenRay(screen));
}

std::optional<InputManager::LayerHandler> InputManager::HitTest(const engine::Ray& ray) const {
    engine::RaycastHit hit;
    // The nearest collider decides alone: when it offers neither an idle InputCollider nor a live
    // default receiver for its layer, nothing behind it is tried.
    if (!engine::Physics::Raycast(ray, hit, rayDistance, activeLayerMasks())) return std::nullopt;
    const engine::Collider* collider = hit.collider.Get();
    if (collider == nullptr) return std::nullopt;
    const engine::GameObject& go = collider->gameObject();
    const engine::LayerMask layer = engine::LayerMask::FromLayer(go.layer);
    if (InputCollider* touchable = go.GetComponent<InputCollider>();
        touchable && touchable->IsReadyForTouch()) {
        return LayerHandler(touchable, layer);
    }
    // The key is the mask of the one layer that was hit, and the lookup is by equality, not by
    // overlap. A default receiver is therefore found here when it was registered with the mask of
    // a single layer.
    if (auto it = defaultHandlers_.find(layer.value); it != defaultHandlers_.end() && it->second.Alive()) {
        return it->second;
    }
    return std::nullopt;
}

void InputManager::SetDefaultHandler(InputHandler* handler, engine::LayerMask inputLayer) {
    // Done before the checks below, so the mask joins the hit test even with a null handler or
    // when the mask is already taken. It is never removed again.
    activeLayerMasks_ = activeLayerMasks_.value | inputLayer.value;
    if (handler == nullptr) return;
    auto it = defaultHandlers_.find(inputLayer.value);
    // An entry whose receiver has died counts as free, so a new receiver can take over the mask.
    if (it != defaultHandlers_.end() && it->second.Alive()) {
        engine::Log::Error("Input Handler already exists for [{0}]", inputLayer.value);
        return;
    }
    defaultHandlers_[inputLayer.value] = LayerHandler(handler, inputLayer);
}

void InputManager::AddHandlerForTouch(int touchId, InputHandler* handler, engine::LayerMask layerMask) {
    AddHandlerForTouch(touchId, LayerHandler(handler, layerMask));
}

void InputManager::AddHandlerForTouch(int touchId, const LayerHandler& handler) {
    if (handler.handler == nullptr) return;
    handlers_[touchId] = handler;
}

void InputManager::ClearTouchHandler(int touchId) {
    handlers_.erase(touchId);
}

// The entry is returned without an Alive check, which is left to the caller. The pointer holds
// until the finger is cleared.
const InputManager::LayerHandler* InputManager::CapturedHandler(int touchId) const {
    auto it = handlers_.find(touchId);
    return it == handlers_.end() ? nullptr : &it->second;
}

void InputManager::CancelInput() {
    // Copies: a receiver may capture or free fingers while it hears the cancel.
    const auto captured = handlers_;
    for (const auto& [finger, h] : captured) {
        // Asked right before the call, since a receiver called earlier in the loop may have
        // destroyed this one.
        if (h.Alive()) h.handler->TouchCancelled();
    }
    // Default receivers hear the cancel whether or not a touch was with them, so their
    // TouchCancelled has to cope with being idle.
    const auto defaults = defaultHandlers_;
    for (const auto& [mask, h] : defaults) {
        if (h.Alive()) h.handler->TouchCancelled();
    }
    // Cleared last, so that fingers captured during the calls above are dropped too.
    handlers_.clear();
}

bool InputManager::IsTouching() const {
    return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0 || !handlers_.empty();
}

float InputManager::GetTouchPressureAboveNormal(bool pressureSupported, float pressure,
                                                float maximumPossiblePressure) {
    // A maximum of exactly 1 would make the division below a division by zero.
    if (!pressureSupported || maximumPossiblePressure <= 1.0f) return 0.0f;
    // A pressure of 1 is normal: 2 out of a possible 5 gives (2 - 1) / (5 - 1) = 0.25, while 0.5
    // would come out negative and is held at 0.
    return std::max(0.0f, (pressure - 1.0f) / (maximumPossiblePressure - 1.0f));
}

float InputManager::GetTouchPressureAboveNormal(const engine::ui::PointerEventData&) {
    return GetTouchPressureAboveNormal(false, 0.0f, 0.0f);
}

void InputManager::SetTouchRecorder(TouchRecorder* recorder) {
    touchRecorder_ = recorder;
}

TouchRecorder* InputManager::touchRecorder() const {
    return touchRecorder_.Get();
}

}  // namespace sy
