#pragma once
// WorldMapAutoShipmentTrainHurryTap: the tap area of a route train; a tap hurries the train for one step
// (the train refuses while the map is held still, the editor is open or a map tutorial waits).
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace sy {

class WorldMapAutoShipmentTrain;

class WorldMapAutoShipmentTrainHurryTap : public engine::Behaviour, public engine::ui::IPointerClickHandler {
  public:
    engine::Ref<WorldMapAutoShipmentTrain> train;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
};

}  // namespace sy
