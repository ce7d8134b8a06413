/*
 * Passes clicks on a building to its factory, and repeats the pressure read at pointer down to
 * that factory every frame until the pointer is released.
 */
#include "shipments/map/factory_tap_target.h"

#include "round/input/input_manager.h"
#include "shipments/map_location_factory.h"

namespace sy {

void FactoryTapTarget::OnPointerClick(engine::ui::PointerEventData&) {
    if (MapLocationFactory* f = factory.Get()) f->OnClicked();
}

void FactoryTapTarget::OnPointerDown(engine::ui::PointerEventData& e) {
    pressing_ = InputManager::GetTouchPressureAboveNormal(e);
}

void FactoryTapTarget::OnPointerUp(engine::ui::PointerEventData&) {
    pressing_.reset();
}

void FactoryTapTarget::Update() {
    if (!pressing_) return;
    if (MapLocationFactory* f = factory.Get()) f->OnPointerPressWithPressure(*pressing_);
}

}  // namespace sy
