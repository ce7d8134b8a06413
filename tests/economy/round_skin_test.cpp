// The round's carriages come in the skin the player chose in the cosmetics window: the level's carriage
// sets load the chosen skin's templates, and a set without that skin falls back to its first.
#include <gtest/gtest.h>

#include "economy/cosmetics/train_cosmetics.h"
#include "economy_fixture.h"
#include "engine/assets/resources.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "trains/carriage/destination_carriage_prefab_sets.h"
#include "trains/data/component_layout_data.h"
#include "trains/train_definition.h"

namespace {

using economy_test::EconomyTest;

TEST_F(EconomyTest, TheRoundLoadsTheCarriagesOfTheChosenSkin) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    auto level = engine::Resources::Load<sy::LevelData>("round/level_data/mons_1");
    ASSERT_NE(level, nullptr);
    auto train = engine::Resources::Load<sy::TrainDefinition>(level->defaultTrains.at(0).trainType);
    ASSERT_NE(train, nullptr);
    auto layout = train->GetTrainComponent<sy::ComponentLayoutData>();
    ASSERT_NE(layout, nullptr);
    sy::DestinationCarriagePrefabSets* set = nullptr;
    for (const auto& rule : layout->carriageRules)
        if ((set = dynamic_cast<sy::DestinationCarriagePrefabSets*>(rule.carriageSet))) break;
    ASSERT_NE(set, nullptr);
    const auto shipped = set->carriageDestinationData;
    ASSERT_FALSE(shipped.empty());
    // Skin 0 carries nothing here; only the Aero skin (2) has the shipped carriages.
    sy::DestinationCarriagePrefabSets::CarriagePrefabsReferences none;
    set->carriageDestinationData = {none, none, shipped.front()};
    const auto loaded = [&] {
        int n = 0;
        for (const auto& pair : set->activeCarriages)
            n += pair.carriage.Get() != nullptr;
        return n;
    };
    sy::LevelLaunchConfig config;
    config.OverrideLevelData(level);
    sy::LevelController::SetStaticLaunchConfiguration(config);

    sy::LevelController::EnsureLevelResourcesAreLoaded();
    EXPECT_EQ(loaded(), 0) << "a new player's steam trains";
    sy::economy::TrainCosmetics::Instance().SetActiveCosmetic(sy::TrainCosmeticSkin::AeroTrains);
    sy::LevelController::EnsureLevelResourcesAreLoaded();
    EXPECT_GT(loaded(), 0) << "the chosen skin's carriages";
    sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);

    set->carriageDestinationData = shipped;
    set->activeCarriages.clear();
}

}  // namespace
