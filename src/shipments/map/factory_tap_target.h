#pragma once
// FactoryTapTarget: the factory's building answers a tap (through the scene's event system and its
// physics raycaster on the map camera) by handing it to its factory: waiting cargo is cleared, otherwise
// the camera goes to the factory.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace sy {

class MapLocationFactory;

class FactoryTapTarget : public engine::Behaviour, public engine::ui::IPointerClickHandler {
  public:
    engine::Ref<MapLocationFactory> factory;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
};

}  // namespace sy
