/*
 * Shows a journey's remaining time as text and colours graphics by its destination. The tint is
 * applied once, when SetShipmentData receives a journey, while Update rewrites the label each
 * frame. TintToDestination is static and takes its graphics as an argument, so the hurry button
 * can use it on its own list.
 */
#include "shipments/maptrains/world_map_shipment_train_time_display.h"

#include "core/time/date_utils.h"
#include "core/time/zintu_time.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text.h"
#include "shipments/shipment_in_transit.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

void WorldMapShipmentTrainTimeDisplay::TintToDestination(
    const ShipmentInTransit& journey, const std::vector<engine::Ref<engine::ui::Graphic>>& graphics) {
    const ShipmentData* data = journey.shipmentData.get();
    if (!data || !data->IsValidDelivery()) return;
    const MapTileLocation* to = data->GetDestination();
    // Without a destination the graphics keep the colours they had.
    if (!to) return;
    const engine::Color colour = LocationColours::Of(to->GetLocationName());
    for (const auto& ref : graphics)
        if (engine::ui::Graphic* g = ref.Get()) g->SetColor(colour);
}

void WorldMapShipmentTrainTimeDisplay::SetShipmentData(std::shared_ptr<ShipmentInTransit> journey) {
    journey_ = std::move(journey);
    if (journey_) TintToDestination(*journey_, tintToMatchDestinationColor);
}

void WorldMapShipmentTrainTimeDisplay::Update() {
    engine::ui::Text* label = timeLabel.Get();
    if (!journey_ || !label) return;
    const TimeSpan left = journey_->TimeRemaining(ZintuTime::UtcNow());
    // Clamped at zero, so a journey past its end does not show a negative time.
    label->SetText(DateUtils::ToPrettyString(left > TimeSpan::zero() ? left : TimeSpan::zero()));
}

}  // namespace sy
