// Trade recipes: which sets of handed-in tiles earn a special offer, and what the wheel then shows.
#include <gtest/gtest.h>

#include "tiles/track_tile_piece.h"
#include "tiles/trader/tile_machine_tile_cog.h"
#include "tiles/trader/tile_trader_builder.h"
#include "tiles/trader/track_tile_recipes.h"
#include "trader_fixture.h"

namespace trader_test {
namespace {

using Recipe = TrackTileRecipes::Recipe;

class TradeRecipesTest : public TraderTest {
  protected:
    void SetUp() override {
        TraderTest::SetUp();
        junctions = engine::Resources::Load<TrackTileWeightings>("tiles/bags/junction_reward");
        ASSERT_NE(junctions, nullptr);
    }
    const TrackTilePiece* Piece(const std::string& shape, TileValue value = TileValue::Wood) {
        return &TrackTileBank::CreateTile(Shape(shape), value);
    }
    /// A piece whose shape lists its connections in the given order (not a catalogue shape).
    const TrackTilePiece* Listed(std::vector<SquareGridConnection> cx, TileValue value = TileValue::Wood) {
        auto def = std::make_shared<TrackTileDefinition>();
        def->connections = std::move(cx);
        return &TrackTileBank::CreateTile(def, value);
    }
    TradeSlotTiles Five(const std::string& shape, TileValue value = TileValue::Wood) {
        TradeSlotTiles out;
        for (int i = 0; i < 5; ++i)
            out.push_back(Piece(shape, value));
        return out;
    }
    TrackTileRecipes::RecipeDefinition Def(Recipe recipe, TileValue min = TileValue::Wood,
                                           TileValue max = TileValue::Platinum) {
        TrackTileRecipes::RecipeDefinition d;
        d.recipe = recipe;
        d.minTileValue = min;
        d.maxTileValue = max;
        if (recipe != Recipe::MatchingConnections) d.rewardBag = junctions;
        return d;
    }
    TrackTileRecipes Recipes(std::vector<TrackTileRecipes::RecipeDefinition> defs) {
        TrackTileRecipes r;
        r.recipies = std::move(defs);
        return r;
    }
    TileMachineTileCog& Wheel() {
        engine::GameObject& parent = engine::GameObject::Create("Machine");
        TileMachineTileCog& cog = TileTraderBuilder::BuildWheel(parent, 10, 4.0f, 5);
        cog.quickCloseReopenTime = 0.0f;
        return cog;
    }
    std::shared_ptr<TrackTileWeightings> junctions;
};

TEST_F(TradeRecipesTest, SlotQueriesFollowTheirRules) {
    const auto crossing = Piece("crossing");  // two connections
    const auto straight = Piece("straight_ns");
    struct Case {
        TradeSlotTiles slots;
        bool allBranches2, matching;
    };
    const std::vector<Case> cases = {
        {{}, true, false},
        {{crossing, crossing}, true, true},
        {{crossing, nullptr, crossing}, false, true},  // an empty slot fails the branch test only
        {{nullptr, nullptr}, false, false},
        {{crossing, straight}, false, false},
        // Connections compare as sets: the same crossing listed the other way round matches.
        {{crossing, Listed({{CompassDirection::WEST, CompassDirection::EAST},
                            {CompassDirection::SOUTH, CompassDirection::NORTH}})},
         true,
         true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(TrackTileRecipes::IsAllBranches(cases[i].slots, 2), cases[i].allBranches2) << i;
        EXPECT_EQ(TrackTileRecipes::HasAllMatchingConnections(cases[i].slots), cases[i].matching) << i;
    }
}

TEST_F(TradeRecipesTest, TheFirstFittingRecipeDecidesTheReward) {
    const auto recipes = Recipes({Def(Recipe::MatchingConnections), Def(Recipe::AllBranches)});
    // One shape: the first recipe, that shape one value up.
    auto same = recipes.GetRewardForSlots(Five("crossing"));
    ASSERT_TRUE(same);
    EXPECT_EQ(same->tileBag, nullptr);
    EXPECT_EQ(same->tileValue, TileValue::Iron);
    EXPECT_EQ(same->ToString(), "Reward(Iron, [NS, EW])");
    // Two-connection tiles of different shapes: the second, the bag.
    TradeSlotTiles mixed = Five("crossing");
    mixed[2] = Piece("t_nes");
    mixed[4] = Piece("double_curve_ne_sw");
    auto bag = recipes.GetRewardForSlots(mixed);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->tileBag, junctions);
    EXPECT_EQ(bag->ToString(), "Reward(Iron, junction_reward)");
    // Mixed one-connection tiles fit neither.
    TradeSlotTiles singles = Five("straight_ns");
    singles[1] = Piece("curve_ne");
    EXPECT_FALSE(recipes.GetRewardForSlots(singles));
    // A range that leaves out the first slot's value skips the recipe even when the shapes fit.
    const auto ironOnly = Recipes({Def(Recipe::MatchingConnections, TileValue::Iron, TileValue::Iron)});
    EXPECT_FALSE(ironOnly.GetRewardForSlots(Five("crossing")));
    EXPECT_TRUE(ironOnly.GetRewardForSlots(Five("crossing", TileValue::Iron)));
    EXPECT_EQ(Def(Recipe::AllBranches).ToString(), "[AllBranches.[Wood-Platinum].TileBag]");
}

TEST_F(TradeRecipesTest, AShapeRewardFillsEveryPlaceOfTheWheelWithThatShapeOneValueUp) {
    const auto recipes = Recipes({Def(Recipe::MatchingConnections)});
    TileMachineTileCog& wheel = Wheel();
    ASSERT_TRUE(recipes.PopulateWheelWithRecipe(Five("t_esw"), wheel));
    eng().RunFrames(2);
    for (int p = 0; p < wheel.PositionCount(); ++p) {
        ASSERT_NE(wheel.TileAt(p), nullptr);
        EXPECT_EQ(wheel.TileAt(p)->tileDef->name, "t_esw");
        EXPECT_EQ(wheel.TileAt(p)->tileValue(), TileValue::Iron);
    }
}

TEST_F(TradeRecipesTest, ABagRewardShowsFiveTilesAtTheBagsOwnValue) {
    const auto recipes = Recipes({Def(Recipe::AllBranches)});
    TileMachineTileCog& wheel = Wheel();
    // Iron tiles handed in would give Alloy; the bag's own value (Alloy here) is what shows.
    junctions->valueOfTiles = TileValue::Platinum;
    ASSERT_TRUE(recipes.PopulateWheelWithRecipe(Five("crossing", TileValue::Iron), wheel));
    junctions->valueOfTiles = TileValue::Alloy;
    ASSERT_TRUE(wheel.previousTiles());
    EXPECT_EQ(wheel.previousTiles()->size(), 5u);
    for (const auto& tile : *wheel.previousTiles())
        EXPECT_EQ(tile.value, TileValue::Platinum);
    // The stateless draws left the bag's saved cycle alone.
    EXPECT_TRUE(save().tileBagSaveData.empty());
}

TEST_F(TradeRecipesTest, NoFittingRecipeLeavesTheWheelAlone) {
    const auto recipes = Recipes({Def(Recipe::AllTriangles)});
    TileMachineTileCog& wheel = Wheel();
    EXPECT_FALSE(recipes.PopulateWheelWithRecipe(Five("crossing"), wheel));
    EXPECT_FALSE(wheel.previousTiles());
}

TEST_F(TradeRecipesTest, TheShippedRecipesRead) {
    const auto recipes = engine::Resources::Load<TrackTileRecipes>("tiles/TrackTileRecipes");
    ASSERT_NE(recipes, nullptr);
    ASSERT_EQ(recipes->recipies.size(), 2u);
    EXPECT_EQ(recipes->recipies[1].rewardBag->name, "junction_reward");
}

}  // namespace
}  // namespace trader_test
