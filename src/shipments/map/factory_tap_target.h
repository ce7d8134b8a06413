#pragma once
// FactoryTapTarget: the factory's building answers a tap (through the scene's event system and its
// physics raycaster on the map camera) by handing it to its factory: waiting cargo is cleared, otherwise
// the camera goes to the factory. While a finger is down on it, the press's pressure above normal is
// handed to the factory every frame (a full press clears it at once).
#include <optional>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace sy {

class MapLocationFactory;

class FactoryTapTarget : public engine::Behaviour,
                         public engine::ui::IPointerClickHandler,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IPointerUpHandler {
  public:
    /// The tap box stands this tall over the building, above the location's own tap box, so a tap on a
    /// factory reaches the factory first.
    static constexpr float BOX_HEIGHT = 3.4f;

    engine::Ref<MapLocationFactory> factory;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

  protected:
    void Update() override;

  private:
    /// The pressure of the press being held, while one is.
    std::optional<float> pressing_;
};

}  // namespace sy
