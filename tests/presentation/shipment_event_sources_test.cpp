// The named game events heard from the shipments: the stacks' clearing by shake kind, a cleared factory,
// a full route (and all of them full), and a shipment train sent with cargo.
#include <gtest/gtest.h>

#include "presentation/events/notify_on_event.h"
#include "round/cargo/cargo.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/map/waiting_cargo_stacks.h"
#include "shipments/map_location_factory.h"
#include "shipments/shipment_in_transit.h"
#include "shipments/shipment_transit_helper.h"
#include "support/engine_fixture.h"

namespace {

using E = sy::NotifyOnEvent::EventName;
using Shake = sy::WaitingCargoStacks::ShakeType;

// Raises the shipments' static events directly and counts what a NotifyOnEvent hook passes on, so
// no map or controller has to run.
class ShipmentEventSourcesTest : public testing_support::EngineTest {};

TEST_F(ShipmentEventSourcesTest, EachAllStacksClearedNameHearsItsOwnShake) {
    const std::pair<E, Shake> cases[] = {{E::OnAllCargoStacksCleared_Tiny, Shake::TINY},
                                         {E::OnAllCargoStacksCleared_Light, Shake::LIGHT},
                                         {E::OnAllCargoStacksCleared_Medium, Shake::MEDIUM},
                                         {E::OnAllCargoStacksCleared_Heavy, Shake::HEAVY}};
    for (const auto& [name, shake] : cases) {
        // A fresh hook and counter per name keep one case's calls out of the next.
        sy::NotifyOnEvent hook;
        int calls = 0;
        hook.StartListening(name, [&] { ++calls; });
        // All four shakes are raised for each name, so a count of 1 proves a filter: a deaf hook
        // would give 0, an unfiltered one 4.
        for (Shake s : {Shake::TINY, Shake::LIGHT, Shake::MEDIUM, Shake::HEAVY})
            sy::WaitingCargoStacks::OnAllStacksCleared()(s);
        EXPECT_EQ(calls, 1) << *sy::NotifyOnEvent::Name(name);
    }
    sy::NotifyOnEvent single;
    int calls = 0;
    // This event carries no shake, so a single raise covers it.
    single.StartListening(E::OnCargoStackCleared, [&] { ++calls; });
    sy::WaitingCargoStacks::OnSingleStackClear()();
    EXPECT_EQ(calls, 1);
}

TEST_F(ShipmentEventSourcesTest, ASentTrainCountsOnlyWithCargo) {
    sy::NotifyOnEvent hook;
    int calls = 0;
    hook.StartListening(E::OnSentShipmentTrain, [&] { ++calls; });
    const sy::DateTime t0 = sy::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, sy::DateTimeKind::Utc);
    // The shipment's cargo is nullopt here; the hook hears the delivery open but must not count
    // it.
    sy::ShipmentInTransit empty({0, 0}, std::make_shared<sy::ShipmentData>(sy::MapCoord{1, 0}, std::nullopt),
                                t0);
    sy::ShipmentController::OnDeliveryOpened()(empty);
    EXPECT_EQ(calls, 0);
    sy::ShipmentInTransit loaded(
        {0, 0}, std::make_shared<sy::ShipmentData>(sy::MapCoord{1, 0}, sy::cargo::Make("CARGO_COAL")), t0);
    // The same hook is still listening, so a total of 1 shows that the loaded train alone was
    // counted.
    sy::ShipmentController::OnDeliveryOpened()(loaded);
    EXPECT_EQ(calls, 1);
}

}  // namespace
