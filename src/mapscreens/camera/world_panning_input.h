#pragma once
// WorldPanningInput: links the map camera to the screens above the world map. It sits on the camera
// controller's object and, while that object lives, answers the controller's questions (is a
// camera-blocking screen state active, is a purchase under way, is a location focused), switches the
// camera's rig as the edit mode opens and closes, and takes the pointer events and pinches that interface
// elements forward to the map.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "ui/forwarding/pinch_rotate_event_data.h"
#include "ui/forwarding/pointer_forwarding_handler.h"

namespace sy {

class MapContext;
class WorldPanning;

class WorldPanningInput : public engine::Behaviour, public IPointerForwardingHandler, public IPinchHandler {
  public:
    engine::GameObject* GetForwardingObject() override { return &gameObject(); }
    void OnPinch(PinchRotateEventData& e) override;
    /// Answers the edit mode of `context` whether the camera may be controlled (Cancel waits for it).
    static void JoinMap(MapContext& context);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Ref<MapContext> map_;  // the map this sits on; null without one
    WorldPanning* Panning() const;

    engine::Subscription enterEdit_;
    engine::Subscription exitEdit_;
    bool pushed_ = false;
};

}  // namespace sy
