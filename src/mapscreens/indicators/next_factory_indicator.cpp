/*
 * Adapts the floating bubble to factories: it stops blocking taps while not interactable, and a
 * tap on it goes through the factory's own routine.
 */
#include "mapscreens/indicators/next_factory_indicator.h"

#include "engine/ui/graphics/graphic.h"
#include "shipments/map_location_factory.h"

namespace sy {

void NextFactoryIndicator::MakeInteractable(bool interactable) {
    MapObjectFloatingIndicator::MakeInteractable(interactable);
    // Runs even when the base call finds no change, so the graphics are brought in line each time.
    for (const engine::Ref<engine::ui::Graphic>& ref : graphicElements)
        if (engine::ui::Graphic* g = ref.Get()) g->raycastTarget = interactable;
}

void NextFactoryIndicator::HandleOnClickIndicator() {
    // The base handler checks validity again, so this tap does nothing.
    if (!IsValid()) return MapObjectFloatingIndicator::HandleOnClickIndicator();
    if (auto* factory = dynamic_cast<MapLocationFactory*>(location()))
        factory->GoToAndClearFactory();
    else
        location()->GoToLocation();
}

}  // namespace sy
