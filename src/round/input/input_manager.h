#pragma once
// InputManager: the one router of the round's touches. The engine's event system (shared with every UI
// screen, which lies above the ground) delivers the ground's pointer events to InputManagerForwarders on
// the ground colliders and on the manager's own object; they become touch phases: a press begins, a drag
// moves, a lift ends once. Each phase goes to the receiver that captured the finger, else to an idle
// InputCollider under the touch, else to the default receiver of the layer hit.
//
// The manager never captures a finger itself: a receiver that wants a finger's later phases captures it from
// its TouchBegan with AddHandlerForTouch. An ended or cancelled phase frees the finger. While the manager is
// disabled, pointer events are ignored.
#include <map>
#include <optional>

#include "core/physics_layers.h"
#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/physics/layer_mask.h"
#include "engine/ui/events/pointer_event_data.h"
#include "round/assembly/round_services.h"
#include "round/input/input_handler.h"

namespace engine {
class Camera;
}

namespace sy {

class ITouchInputOverride;
class TouchRecorder;

class InputManager : public SingletonBehaviour<InputManager>, public RoundInput {
  public:
    /// A receiver with the layers on which it was found or for which it was registered.
    struct LayerHandler {
        LayerHandler() = default;
        LayerHandler(InputHandler* h, engine::LayerMask mask);
        InputHandler* handler = nullptr;
        engine::LayerMask layerMask;
        /// A receiver that is a scene component is called only while it is alive.
        bool Alive() const { return handler != nullptr && (!owner.IsSet() || owner.IsAlive()); }
        engine::Ref<engine::Object> owner;
    };

    static constexpr int DEFAULT_BACKGROUND_HIT_LAYER = PhysicsLayers::BACKGROUND_HIT;

    float rayDistance = 1000.0f;
    /// Layers always hit-tested for receivers.
    engine::LayerMask inGameInputLayer;
    /// The ground's one layer: it alone yields world positions and pointer events.
    int backgroundHitLayer = DEFAULT_BACKGROUND_HIT_LAYER;
    /// A source of replayed touches installed by a playback; the routing does not read it.
    ITouchInputOverride* overrideTouchInput = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Routes one phase of a pointer's touch (ignored while the manager is disabled).
    void ProcessTouch(TouchPhase phase, const engine::ui::PointerEventData& e);

    /// Registers the default receiver of `inputLayer` (compared by the whole mask) and hit-tests that mask
    /// from now on. A mask that already has one keeps the first, with a logged error.
    void SetDefaultHandler(InputHandler* handler, engine::LayerMask inputLayer);
    /// Makes `handler` the finger's receiver until its touch ends, replacing any earlier capture.
    void AddHandlerForTouch(int touchId, InputHandler* handler, engine::LayerMask layerMask);
    void AddHandlerForTouch(int touchId, const LayerHandler& handler);
    void ClearTouchHandler(int touchId);
    /// Tells every captured receiver, then every default receiver, that its touch is cancelled; frees every
    /// finger.
    void CancelInput() override;
    void SetInputEnabled(bool enabled) override { SetEnabled(enabled); }
    /// The primary mouse button is held, a touch is on the screen, or a finger is captured.
    bool IsTouching() const;

    /// The ground point under a screen point; the zero vector when the ray meets no ground.
    engine::Vector3 ScreenPositionToWorldPosition(engine::Vector2 screen) const;
    engine::Vector3 ViewportPositionToWorldPosition(engine::Vector2 viewport) const;
    /// The camera on the manager's own object; the main camera when it has none.
    engine::Camera* inputCamera() const;
    /// The layers hit-tested for receivers: `inGameInputLayer` and every mask given a default receiver.
    engine::LayerMask activeLayerMasks() const { return activeLayerMasks_.value | inGameInputLayer.value; }

    /// How far a touch's pressure lies above normal, 0..1; 0 without pressure or with a maximum of 1 or
    /// less.
    static float GetTouchPressureAboveNormal(bool pressureSupported, float pressure,
                                             float maximumPossiblePressure);
    /// The engine's touches carry no pressure, so a pointer's is never above normal.
    static float GetTouchPressureAboveNormal(const engine::ui::PointerEventData& e);

    void SetTouchRecorder(TouchRecorder* recorder);
    TouchRecorder* touchRecorder() const;
    /// The captured receiver of a finger, or null.
    const LayerHandler* CapturedHandler(int touchId) const;
    std::size_t CapturedCount() const { return handlers_.size(); }

  private:
    std::optional<LayerHandler> FindLayerHandler(int fingerId, engine::Vector2 screen);
    std::optional<LayerHandler> HitTest(const engine::Ray& ray) const;
    engine::Ray ScreenRay(engine::Vector2 screen) const;
    /// Makes sure the shared event system runs and the input camera ray casts the ground for it.
    void EnsureEventSource();

    std::map<int, LayerHandler> handlers_;
    std::map<int, LayerHandler> defaultHandlers_;
    engine::LayerMask activeLayerMasks_;
    engine::Ref<engine::Camera> defaultInputCamera_;
    engine::Ref<TouchRecorder> touchRecorder_;
    engine::Subscription inputPhase_;
};

}  // namespace sy
