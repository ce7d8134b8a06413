/*
 * Paints the cargo picture of a one-off journey in one flat colour. SetShipmentData follows the
 * journey to its cargo and passes it to ColourOf, which picks the colour from the cargo's name
 * alone.
 */
#include "shipments/maptrains/world_map_shipment_train_cargo_display.h"

#include <functional>

#include "engine/ui/graphics/image.h"
#include "shipments/shipment_in_transit.h"

namespace sy {

engine::Color WorldMapShipmentTrainCargoDisplay::ColourOf(const Cargo& cargo) {
    const std::string& key = cargo.name();
    if (key == "CARGO_COAL") return {0.2f, 0.2f, 0.22f, 1.0f};
    if (key == "CARGO_WOOD") return {0.6f, 0.4f, 0.2f, 1.0f};
    if (key == "CARGO_CHICKEN") return {0.97f, 0.95f, 0.88f, 1.0f};
    if (key == "CARGO_PIANO") return {0.08f, 0.06f, 0.06f, 1.0f};
    static const engine::Color others[] = {
        {0.75f, 0.25f, 0.2f, 1.0f}, {0.2f, 0.45f, 0.75f, 1.0f}, {0.3f, 0.6f, 0.3f, 1.0f}};
    // The same name gives the same one of the three colours for as long as the program runs, while
    // two different names may share one.
    return others[std::hash<std::string>{}(key) % 3];
}

void WorldMapShipmentTrainCargoDisplay::SetShipmentData(const std::shared_ptr<ShipmentInTransit>& journey) {
    const ShipmentData* data = journey ? journey->shipmentData.get() : nullptr;
    engine::ui::Image* image = cargoImage.Get();
    if (!data || !data->HasCargo() || !image) return;
    image->SetColor(ColourOf(*data->cargo));
}

}  // namespace sy
