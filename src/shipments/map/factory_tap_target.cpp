#include "shipments/map/factory_tap_target.h"

#include "shipments/map_location_factory.h"

namespace sy {

void FactoryTapTarget::OnPointerClick(engine::ui::PointerEventData&) {
    if (MapLocationFactory* f = factory.Get()) f->OnClicked();
}

}  // namespace sy
