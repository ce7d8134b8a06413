// Clearing a factory on the shipped World scene: the Coal Works, joined to Mons by mouse, fills its stack,
// and a tap banks it: the coins fly from the stack, its amount rises over it, and when the sequence ends
// nothing of the clearing is left waiting in the coin queue, so the player's balance shows it all. The
// scene also places the factory's full-stack guard and the remote-configured factory, which stays hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency/currency.h"
#include "economy/currency/currency_collection_animation.h"
#include "engine/assets/resources.h"
#include "engine/object/world.h"
#include "factory_connection_fixture.h"
#include "round/cargo/cargo.h"
#include "shipments/factory_location.h"
#include "shipments/map/factory_reselection_guards.h"
#include "shipments/map/map_location_factory_label.h"
#include "shipments/map/stack_value_text.h"
#include "shipments/map/waiting_cargo_stacks.h"
#include "shipments/map_location_factory.h"
#include "shipments/remote/map_location_factory_transient.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/data/tutorials_database.h"
#include "tutorials/queue/tutorial_queue.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/city_location.h"

namespace mapscreens_test {
namespace {

using FactoryClearingWorldTest = FactoryConnectionTest;

TEST_F(FactoryClearingWorldTest, AClearedStackFliesItsCoinsShowsItsAmountAndLeavesNothingQueued) {
    OpenWorld();
    sy::MapLocationFactory* coal = Factory("CoalWorks");
    ASSERT_NE(coal, nullptr);
    EXPECT_NE(coal->GetComponent<sy::ForceFactoryReselectionWhenFull>(), nullptr)
        << "the first factory calls the player back while a stack is full";
    EXPECT_EQ(Factory("TimberYard")->GetComponent<sy::ForceFactoryReselectionWhenFull>(), nullptr);
    auto* remote = engine::FindObjectOfType<sy::MapLocationFactoryTransient>(true);
    ASSERT_NE(remote, nullptr) << "the World scene places the remote-configured factory";
    EXPECT_FALSE(remote->gameObject().activeSelf()) << "it never shows on the map";
    EXPECT_NE(remote->factoryData, nullptr);

    ConnectCoalWorksByMouse();
    ASSERT_TRUE(RunUntil([] { return !Edit().IsDoingOrWillDoLocationLevelUp(); }, 60.0f));
    RunUntil([] { return false; }, 1.0f);
    for (sy::CargoUnits& u : coal->factoryData->ShipmentCargo()->cargoList)
        u.num = 0;
    const sy::Cargo coalCargo = sy::cargo::Make("CARGO_COAL");
    coal->factoryData->DeliverCargo(coalCargo, 12);
    coal->UpdateStacks();
    const std::int64_t value = (sy::cargo::unitValue(coalCargo) * 12).value;
    ASSERT_GT(value, 0);
    const std::int64_t balanceBefore = sy::economy::Currency::Coins().balance();

    std::vector<std::pair<sy::CurrencyQueueID, std::int64_t>> claims;
    engine::Subscription claimed = sy::economy::CurrencyCollectionAnimation::OnClaimQueuedAmount.Subscribe(
        [&](sy::CurrencyQueueID slot, const sy::economy::CurrencyAmount& amount, engine::Vector2 at) {
            claims.emplace_back(slot, amount.value);
            EXPECT_TRUE(at.x > 0.0f && at.x < 1.0f && at.y > 0.0f && at.y < 1.0f)
                << "the coins start where the stack stands on the screen: " << at.x << "," << at.y;
        });
    int cleared = -1;
    engine::Subscription done = sy::MapLocationFactory::OnFactoryCargoCleared().Subscribe(
        [&](sy::MapLocationFactory&, int biggest) { cleared = biggest; });
    // A factory clears only while the location view shows it (the player's first tap focuses it) and no
    // tutorial waits to be shown: the shipped tutorials count as played, they are not looked at here.
    if (const auto tutorials =
            engine::Resources::Load<sy::TutorialsDatabase>(sy::TutorialsDatabase::kResourceName))
        for (const std::shared_ptr<sy::TutorialData>& t : tutorials->tutorialDatas)
            if (t && !t->HasTutorialBeenCompleted()) t->MarkTutorialAsFinished();
    sy::TutorialQueue::Reset();
    DetailState()->FocusOnMapLocation(*coal);
    Step(2);
    LookAt(coal->transform().position(), 40.0f);
    Step();
    std::vector<std::string> texts;
    ASSERT_TRUE(coal->HandleClickOnLocation())
        << "the factory takes the clearing (focused " << coal->mapServices().IsFocused(*coal) << ", tutorial "
        << coal->mapServices().IsTutorialQueued() << ")";
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const sy::StackValueText* t : engine::FindObjectsOfType<sy::StackValueText>())
                if (texts.empty() || texts.back() != t->text()) texts.push_back(t->text());
            return cleared >= 0;
        },
        10.0f));
    EXPECT_EQ(cleared, 12);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].first, sy::CurrencyQueueID::CARGO_COLLECTION);
    EXPECT_EQ(claims[0].second, value);
    ASSERT_FALSE(texts.empty()) << "the amount rises over the stack";
    EXPECT_EQ(texts.front(), std::to_string(value));
    EXPECT_FALSE(
        sy::economy::CurrencyCollectionAnimation::GetAmountInQueue(sy::CurrencyQueueID::CARGO_COLLECTION)
            .Any())
        << "nothing of the clearing waits in the queue";
    EXPECT_EQ(sy::economy::Currency::Coins().balance(), balanceBefore + value);
    EXPECT_EQ(
        sy::economy::CurrencyCollectionAnimation::GetCurrenciesInQueue(sy::economy::Currency::Coins()).value,
        0)
        << "the counters show the whole balance";
    RunUntil([] { return false; }, 2.0f);
    EXPECT_TRUE(engine::FindObjectsOfType<sy::StackValueText>().empty()) << "the amount fades away";
}

// The factory's crane top rises with the stack being emptied and settles back once the stacks are low.
TEST_F(FactoryClearingWorldTest, TheCraneFollowsTheStackHeight) {
    OpenWorld();
    sy::MapLocationFactory* coal = Factory("CoalWorks");
    ASSERT_NE(coal, nullptr);
    sy::WaitingCargoStacks* stacks = coal->cargoStack.Get();
    ASSERT_NE(stacks, nullptr);
    ASSERT_NE(stacks->craneTop(), nullptr);
    const float rest = stacks->craneTop()->transform().localPosition.y;
    stacks->maxStackHeight = 40;
    RunUntil([] { return false; }, 4.0f);
    EXPECT_NEAR(stacks->craneTop()->transform().localPosition.y,
                rest + stacks->HeightOfCraneForStackHeight(40), 0.02f);
    stacks->maxStackHeight = 0;
    RunUntil([] { return false; }, 4.0f);
    EXPECT_NEAR(stacks->craneTop()->transform().localPosition.y, rest, 0.02f);
}

// The name plate over the Coal Works counts its connected routes while the layout is edited, and says
// when its stacks are full, flashing until the player looks at the factory.
TEST_F(FactoryClearingWorldTest, TheFactoryLabelCountsItsConnectionsWhileEditingAndTellsWhenFull) {
    OpenWorld();
    sy::MapLocationFactory* coal = Factory("CoalWorks");
    ASSERT_NE(coal, nullptr);
    auto* label = coal->gameObject().GetComponentInChildren<sy::MapLocationFactoryLabel>();
    ASSERT_NE(label, nullptr) << "the factory has its name plate";
    EXPECT_EQ(label->nameText(), sy::Localisation::GetNounString(coal->GetLocationName()))
        << "the name reads in the language in use";
    EXPECT_FALSE(label->showConnectionCount);

    ConnectCoalWorksByMouse();
    ASSERT_TRUE(RunUntil([] { return !Edit().IsDoingOrWillDoLocationLevelUp(); }, 60.0f));
    RunUntil([] { return false; }, 1.0f);
    EXPECT_FALSE(label->showConnectionCount) << "on the map the plate tells the stacks' state";
    EXPECT_EQ(label->VisibleRoutes(), 1) << "the route from Mons carries its cargo";
    EXPECT_NE(label->statusText(), sy::Localisation::GetString(sy::MapLocationFactoryLabel::FULL_KEY));

    const sy::Cargo coalCargo = sy::cargo::Make("CARGO_COAL");
    coal->factoryData->DeliverCargo(coalCargo,
                                    coal->factoryData->GetMaxStackHeight(*City("Mons")->locationData));
    ASSERT_TRUE(coal->factoryData->IsAllCargoFull());
    Step(2);
    EXPECT_EQ(label->statusText(), sy::Localisation::GetString(sy::MapLocationFactoryLabel::FULL_KEY));
    EXPECT_TRUE(label->isFlashing());

    OpenEditMode();
    Step(2);
    EXPECT_TRUE(label->showConnectionCount) << "the layout editor counts the connections";
    EXPECT_EQ(label->statusText(), sy::Localisation::Format(sy::MapLocationFactoryLabel::CONNECTION_COUNT_KEY,
                                                            {1, coal->GetSlotsOpen()}));
    EXPECT_FALSE(label->isFlashing());
}

}  // namespace
}  // namespace mapscreens_test
