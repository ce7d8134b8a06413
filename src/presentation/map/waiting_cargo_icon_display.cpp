/*
 * Lays out a centred row of pedestals and fills them, in order, from the cargo waiting in one
 * city. Create makes the row empty; Initialise must follow to name the city and subscribe, after
 * which deliveries and delivery stops refresh the row. Those events are not tied to this city, so
 * a refresh simply reads the city's waiting cargo again.
 */
#include "presentation/map/waiting_cargo_icon_display.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "presentation/map/waiting_cargo_pedestal.h"
#include "round/cargo/cargo_play_animator_on_play_location.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/shipment_locations.h"
#include "shipments/shipment_transit_helper.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_location_city.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

namespace {
/// The pedestals stand in a row in front of the town, this far apart.
constexpr float PEDESTAL_SPACING = 0.62f;
// Local z of the row; the height below is its y, and x varies by pedestal.
constexpr float PEDESTAL_FRONT = -0.9f;
constexpr float PEDESTAL_HEIGHT = 0.22f;  // the town's platform
}  // namespace

WaitingCargoIconDisplay& WaitingCargoIconDisplay::Create(engine::Transform& parent, int count) {
    engine::GameObject& go = engine::GameObject::Create("WaitingCargo", &parent);
    auto& display = go.AddComponent<WaitingCargoIconDisplay>();
    // Centres the row on x = 0: three pedestals stand at -0.62, 0 and 0.62, a single one at 0.
    const float first = -0.5f * PEDESTAL_SPACING * static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i)
        display.pedestals.emplace_back(WaitingCargoPedestal::Create(
            go.transform(),
            {first + PEDESTAL_SPACING * static_cast<float>(i), PEDESTAL_HEIGHT, PEDESTAL_FRONT}));
    display.ClearAll();
    return display;
}

void WaitingCargoIconDisplay::ClearAll() {
    for (const auto& ref : pedestals)
        if (WaitingCargoPedestal* p = ref.Get()) p->ClearWaitingCargo();
}

void WaitingCargoIconDisplay::Initialise(std::shared_ptr<CityLocation> city) {
    // Drops the handlers of an earlier call, so initialising again for another city does not make
    // each event run twice.
    subscriptions_.Clear();
    subscriptions_ +=
        ShipmentController::OnDeliveryArrived().Subscribe([this](ShipmentInTransit&) { UpdateIcons(); });
    subscriptions_ += ShipmentTransitHelper::OnMadeDeliveryStop().Subscribe(
        [this](AutoShipmentRoute&, MapCoord) { UpdateIcons(); });
    subscriptions_ += MapLocationCity::OnFadeIntoLocationTransition.Subscribe(
        [this](MapTileLocation& location, float) { HandleFadeIntoLocation(location); });
    if (MapContext* map = MapContext::Of(*this)) {
        subscriptions_ += map->editSession.OnEnterEditLayoutMode.Subscribe([this] { SetShown(false); });
        subscriptions_ += map->editSession.OnExitEditLayoutMode.Subscribe([this] { SetShown(true); });
    }
    // Set before the refresh, which logs an error and changes nothing while there is no city.
    location_ = std::move(city);
    UpdateIcons();
}

void WaitingCargoIconDisplay::UpdateIcons() {
    if (!location_) {
        engine::Log::Error(this, "Waiting Cargo Icons never initialised");
        return;
    }
    const std::vector<WaitingPlayableCargo>* waiting = location_->WaitingCargo();
    const std::size_t n = waiting ? waiting->size() : 0;
    // Runs over the pedestals, not the cargo: with three pedestals and one cargo the other two are
    // cleared, and with five cargoes the last two are not shown. An entry without cargo leaves its
    // own pedestal empty rather than moving the rest up.
    for (std::size_t i = 0; i < pedestals.size(); ++i) {
        WaitingCargoPedestal* p = pedestals[i].Get();
        if (!p) continue;
        if (i < n && (*waiting)[i].cargo)
            p->SetWaitingCargo(*(*waiting)[i].cargo);
        else
            p->ClearWaitingCargo();
    }
}

void WaitingCargoIconDisplay::HandleFadeIntoLocation(const MapTileLocation& location) {
    // The fade event can concern another location, so it is matched to this city by coordinate,
    // not by pointer.
    if (!location_ || !location.locationData || !(location.locationData->coordinate == location_->coordinate))
        return;
    // The cargo the round is about to carry is the one on the first plinth.
    const WaitingCargoPedestal* first = pedestals.empty() ? nullptr : pedestals.front().Get();
    const engine::GameObject* attach = first ? first->attachpoint.Get() : nullptr;
    if (!attach) return;
    if (auto* player = attach->GetComponentInChildren<CargoPlayAnimatorOnPlayLocation>(true))
        player->TriggerAnimation();
}

void WaitingCargoIconDisplay::SetCityMaterial(const std::shared_ptr<engine::Material>& material) {
    for (const auto& ref : pedestals)
        if (WaitingCargoPedestal* p = ref.Get()) p->SetMaterial(material);
}

void WaitingCargoIconDisplay::SetShown(bool shown) {
    // Hiding leaves the subscriptions in place, which lets the exit from edit mode bring the row
    // back.
    if (gameObject().activeSelf() != shown) gameObject().SetActive(shown);
}

}  // namespace sy
