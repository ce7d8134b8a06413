/*
 * Turns an event name into a live subscription on the event that stands behind it. Bind settles
 * the haptic names itself and passes every other name along a chain of group functions, of which
 * the map and shipment group is defined here. Each group switches on the name, subscribes a small
 * handler through the binding and answers whether the name was its own. Nothing is kept here
 * between calls: a handler carries its own copy of the callback and of the value it compares
 * against.
 */
#include "presentation/events/game_event_sources.h"

#include "core/device/haptics.h"
#include "presentation/events/game_event_binding.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/map/waiting_cargo_stacks.h"
#include "shipments/map_location_factory.h"
#include "shipments/shipment_transit_helper.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "ui/tabs/custom_tab_view.h"
#include "worldmap/cell_object.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

using E = NotifyOnEvent::EventName;

bool GameEventSources::Bind(E name, GameEventBinding& binding, std::function<void()> call) {
    const auto value = static_cast<int>(name);
    // The haptic names are matched as a numeric range, so a name placed between these two
    // enumerators is taken as haptic and never reaches the groups below.
    if (value >= static_cast<int>(E::OnSendHapticImpact_Light) &&
        value <= static_cast<int>(E::OnSendHapticSelection_Changed)) {
        binding.On(HapticAnimationEvent::OnAnimationEvent, [call, value](HapticControl::FeedbackType type) {
            // Ties the feedback type to the event's number: a name whose value is 4002 calls back
            // only for the type whose value is 2. Renumbering either enum breaks the match without
            // a compile error.
            if (static_cast<int>(type) + 4000 == value) call();
        });
        return true;
    }
    // The chain stops at the first group that claims the name. A group returns false only from its
    // default branch, before it subscribes to anything, so trying the next one leaves no stray
    // handler behind.
    return BindRound(name, binding, call) || BindMap(name, binding, call) ||
           BindTrader(name, binding, call) || BindObjectives(name, binding, call) ||
           BindShop(name, binding, call);
}

bool GameEventSources::BindMap(E name, GameEventBinding& binding, const std::function<void()>& call) {
    switch (name) {
        case E::OnMapPathsExtended:
            binding.On(WorldMapLocations::OnPathExtended(), [call](const std::vector<MapCoord>&) { call(); });
            return true;
        case E::OnLocationAddedToNetwork:
            binding.On(WorldMapLocations::OnNewLocationAddedToNetwork(),
                       [call](MapTileLocation&) { call(); });
            return true;
        case E::OnLocationDisconnected:
            binding.On(LocationDisconnected, [call] { call(); });
            return true;
        case E::OnCargoSalvaged:
            binding.On(CargoSalvageBegun, [call] { call(); });
            return true;
        case E::OnMapFactoryFull:
            binding.On(ShipmentTransitHelper::OnRouteStopsAreFull(),
                       [call](ShipmentTransitHelper&) { call(); });
            return true;
        case E::OnAllMapFactoriesFull:
            // Listens to the same event as OnMapFactoryFull, but checks every active route on each
            // raise and stays silent as soon as one still has room. With no controller, or with no
            // active routes, nothing blocks the call.
            binding.On(ShipmentTransitHelper::OnRouteStopsAreFull(), [call](ShipmentTransitHelper&) {
                if (const ShipmentController* c = ShipmentController::instance())
                    for (const auto& d : c->ActiveShipmentRoutes())
                        if (!d->shipmentRoute().AreAllStopsFull()) return;
                call();
            });
            return true;
        case E::OnMapFactoryCleared:
            binding.On(MapLocationFactory::OnFactoryCargoCleared(),
                       [call](MapLocationFactory&, int) { call(); });
            return true;
        case E::OnCargoStackCleared:
            binding.On(WaitingCargoStacks::OnSingleStackClear(), [call] { call(); });
            return true;
        case E::OnAllCargoStacksCleared_Tiny:
        case E::OnAllCargoStacksCleared_Light:
        case E::OnAllCargoStacksCleared_Medium:
        case E::OnAllCargoStacksCleared_Heavy: {
            // The distance from the Tiny name is compared with the ShakeType value, so both enums
            // must keep the same order and spacing. Tiny itself gives 0.
            const int wanted = static_cast<int>(name) - static_cast<int>(E::OnAllCargoStacksCleared_Tiny);
            binding.On(WaitingCargoStacks::OnAllStacksCleared(),
                       [call, wanted](WaitingCargoStacks::ShakeType kind) {
                           if (static_cast<int>(kind) == wanted) call();
                       });
            return true;
        }
        case E::OnSentShipmentTrain:
            binding.On(ShipmentController::OnDeliveryOpened(), [call](ShipmentInTransit& s) {
                // A shipment without data, or one that carries no cargo, is passed over; the null
                // test has to come first.
                if (s.shipmentData && s.shipmentData->HasCargo()) call();
            });
            return true;
        default:
            return false;
    }
}

}  // namespace sy
