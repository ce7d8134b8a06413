#pragma once
// WorldMapShipmentTrainTimeDisplay: the time a one-off shipment has left, in the bubble over its map train,
// its tinted parts in the destination's colour.
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine::ui {
class Graphic;
class Text;
}  // namespace engine::ui

namespace sy {

class ShipmentInTransit;

class WorldMapShipmentTrainTimeDisplay : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> timeLabel;
    std::vector<engine::Ref<engine::ui::Graphic>> tintToMatchDestinationColor;

    void SetShipmentData(std::shared_ptr<ShipmentInTransit> journey);
    /// Tints the graphics in the colour of the journey's destination when it is a valid delivery.
    static void TintToDestination(const ShipmentInTransit& journey,
                                  const std::vector<engine::Ref<engine::ui::Graphic>>& graphics);

  protected:
    void Update() override;

  private:
    std::shared_ptr<ShipmentInTransit> journey_;
};

}  // namespace sy
