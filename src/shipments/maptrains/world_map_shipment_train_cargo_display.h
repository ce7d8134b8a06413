#pragma once
// WorldMapShipmentTrainCargoDisplay: the cargo a one-off shipment carries, in the bubble over its map train:
// the cargo's icon, or, while the game has no icon pictures, a disc in the cargo's colour.
#include <memory>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/other_save_records.h"

namespace engine::ui {
class Image;
}

namespace sy {

class ShipmentInTransit;

class WorldMapShipmentTrainCargoDisplay : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> cargoImage;

    /// A journey without cargo leaves the picture as it was.
    void SetShipmentData(const std::shared_ptr<ShipmentInTransit>& journey);
    static engine::Color ColourOf(const Cargo& cargo);
};

}  // namespace sy
