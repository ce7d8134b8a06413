// Tile bags: weighted shuffle bags whose cycles continue across restarts through the save, rigged first
// tiles, stateless draws, and the day's tile deal.
#include <gtest/gtest.h>

#include <map>

#include "core/seeded_random.h"
#include "engine/math/random.h"
#include "tiles/bags/shuffle_bag_utils.h"
#include "tiles/bags/tabbed_shop_item_data_tiles.h"
#include "tiles/bags/terrain_tile_degradation.h"
#include "tiles/bags/track_tile_special.h"
#include "trader_fixture.h"

namespace trader_test {
namespace {

using Shape = TrackTileWeightings::Shape;

// Builds weighted bags in code, draws from them and compares the tiles with what the save
// recorded, often with a restart in between. The save keeps, per bag name and sub-bag name, how
// often each shape was drawn in the current cycle, and separately which rigged tiles were already
// pulled. The later tests put the same bags behind the day's deal and the shop items, and check
// that purchases reach the stored save.
class TileBagsTest : public TraderTest {
  protected:
    /// A bag named `name` with one sub-bag "main" of the given (shape, weight) pairs.
    std::shared_ptr<TrackTileWeightings> Bag(const std::string& name,
                                             std::vector<std::pair<std::string, int>> weights,
                                             TileValue value = TileValue::Iron) {
        // The object starts with no draws of its own; its name is what ties it to the saved cycle.
        // Two bags built with the same name therefore continue one cycle, which the restart test
        // relies on.
        auto bag = std::make_shared<TrackTileWeightings>();
        bag->name = name;
        bag->valueOfTiles = value;
        TrackTileWeightings::TileBag sub;
        sub.bagName = "main";
        for (const auto& [shape, weight] : weights)
            sub.tiles.emplace_back(Shape(shape), weight);
        bag->tileBags.push_back(std::move(sub));
        return bag;
    }
    // Counts by shape and ignores the order, since the order within a cycle is random. Passing
    // false leaves rigged tiles out. The draws move the saved cycle on.
    std::map<std::string, int> Draw(TrackTileWeightings& bag, int n) {
        std::map<std::string, int> out;
        for (int i = 0; i < n; ++i)
            ++out[bag.GetRandomTileDefinition(false)->name];
        return out;
    }
    const SaveDict<std::int32_t>& Saved(const std::string& bag, const std::string& sub = "main") {
        return save().GetShuffleBagSavedData(bag).bagmap[sub];
    }
};

// Weights 2 and 1 make a cycle of three draws. The first two may be two curves or one of each, so
// the test compares the save with what was really drawn instead of with fixed numbers.
TEST_F(TileBagsTest, ACycleGivesEachTileAsOftenAsItsWeightAndTheSaveCountsTheCycle) {
    auto bag = Bag("pair", {{"curve_ne", 2}, {"straight_ns", 1}});
    const auto two = Draw(*bag, 2);
    // After two draws the saved map counts exactly those two.
    int counted = 0;
    for (const auto& [shape, n] : Saved("pair")) {
        EXPECT_EQ(two.count(shape) ? two.at(shape) : 0, n) << shape;
        counted += n;
    }
    // The loop above only visits shapes the save lists, so a shape missing there would go
    // unnoticed without this sum.
    EXPECT_EQ(counted, 2);
    auto all = Draw(*bag, 1);
    // Adds the first two draws to the third to get the whole cycle, which must match the weights
    // exactly.
    for (const auto& [shape, n] : two)
        all[shape] += n;
    EXPECT_EQ(all, (std::map<std::string, int>{{"curve_ne", 2}, {"straight_ns", 1}}));
    // The third draw refilled the bag: nothing drawn in the new cycle.
    EXPECT_TRUE(Saved("pair").empty());
}

// Nine runs with one draw each make three full cycles, closing at runs 2, 5 and 8. The bag is
// rebuilt in each run, so only the save can carry the cycle over; a bag that began afresh each
// time could give the straight twice within three runs.
TEST_F(TileBagsTest, ABagContinuesItsCycleAfterARestart) {
    // Over many restarts, one draw per run, each cycle of three still gives A twice and B once.
    std::map<std::string, int> drawn;
    for (int run = 0; run < 9; ++run) {
        auto bag = Bag("restarts", {{"curve_ne", 2}, {"straight_ns", 1}});
        ++drawn[bag->GetRandomTileDefinition(false)->name];
        if (run % 3 == 2) {
            EXPECT_EQ(drawn, (std::map<std::string, int>{{"curve_ne", 2}, {"straight_ns", 1}})) << run;
            drawn.clear();
        }
        Restart();
    }
}

TEST_F(TileBagsTest, LoadingASavedMapRestoresWhatIsStillToCome) {
    const std::vector<Pair<std::string, int>> weights{{"A", 2}, {"B", 1}};
    // Turns an item into its key in the saved map; here the items are their own keys.
    const auto name = [](const std::string& s) { return s; };
    struct Case {
        SaveDict<std::int32_t> saved;
        int remaining;
        int drawn;
    };
    const std::vector<Case> cases = {
        {{}, 3, 0},
        {{{"A", 1}}, 2, 1},
        {{{"A", 2}, {"B", 1}}, 0, 3},
        // A count above the weight (the asset changed) leaves none to come and keeps the count drawn.
        {{{"A", 5}}, 1, 5},
        // A negative count (a damaged save) counts as nothing drawn.
        {{{"B", -4}}, 3, 0},
    };
    for (const Case& c : cases) {
        // Per item, what remains is the weight less the saved count, never below 0. With A at 5
        // against a weight of 2, no A is left and B gives 1 remaining, while all 5 stay counted as
        // drawn. With B at -4, the full 2 + 1 = 3 remain.
        const auto bag = ShuffleBagUtils::LoadShuffleBag(weights, c.saved, name);
        EXPECT_EQ(bag.RemainingItemCount(), c.remaining);
        EXPECT_EQ(static_cast<int>(bag.GetItemsRemovedFromBag().size()), c.drawn);
    }
}

// The record of pulled tiles is kept by index under the rigged bag's own name, not under that of
// the weighted bag holding it. With forceOrder the indices are pulled as 0, 1, 2, and the restart
// after the first pull must not bring index 0 back.
TEST_F(TileBagsTest, RiggedTilesComeFirstInOrderAndOnlyOnceAcrossRestarts) {
    auto rigged = std::make_shared<TrackTileBag>();
    rigged->name = "first_tiles";
    rigged->forceOrder = true;
    rigged->tiles = {Shape("crossing"), Shape("t_nes"), Shape("curve_es")};
    auto bag = Bag("with_rigging", {{"straight_ew", 1}});
    bag->riggedFirstTiles = rigged;
    EXPECT_EQ(bag->GetRandomTileDefinition(true)->name, "crossing");
    Restart();
    EXPECT_EQ(bag->GetRandomTileDefinition(true)->name, "t_nes");
    EXPECT_EQ(bag->GetRandomTileDefinition(true)->name, "curve_es");
    EXPECT_EQ(save().GetRiggedBagPull("first_tiles").indiciesPulled, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_TRUE(rigged->HaveAllTilesBeenPulled());
    // The weighted bag takes over.
    EXPECT_EQ(bag->GetRandomTileDefinition(true)->name, "straight_ew");
    // Without rigging asked, the rigged list is never touched.
    save().ClearRiggedBagPull("first_tiles");
    EXPECT_EQ(bag->GetRandomTileDefinition(false)->name, "straight_ew");
    EXPECT_TRUE(save().GetRiggedBagPull("first_tiles").indiciesPulled.empty());
}

// The record has three entries for a bag of two tiles, so comparing sizes would call it finished.
// Index 0 counts once despite being listed twice and 7 is outside 0 to 1, so index 1 is still to
// come: t_nes is given, then nothing.
TEST_F(TileBagsTest, ADamagedRiggedRecordDoesNotEndTheRiggedTilesEarly) {
    TrackTileBag rigged;
    rigged.name = "damaged";
    rigged.forceOrder = true;
    rigged.tiles = {Shape("crossing"), Shape("t_nes")};
    RiggedBagPullData record;
    record.indiciesPulled = {0, 0, 7};
    EXPECT_FALSE(rigged.HaveAllTilesBeenPulled(record));
    EXPECT_EQ(rigged.GetTileAndRecordRemoval(record)->name, "t_nes");
    EXPECT_EQ(rigged.GetTileAndRecordRemoval(record), nullptr);
}

// The value is swapped on both the saved and the pure draw, so no platinum tile comes out even
// when a caller draws without asking IsAvailable first.
TEST_F(TileBagsTest, APlatinumBagIsNeverAvailableAndGivesAlloy) {
    auto bag = Bag("platinum", {{"crossing", 1}}, TileValue::Platinum);
    EXPECT_FALSE(bag->IsAvailable());
    EXPECT_EQ(bag->GetRandomTile(false).value, TileValue::Alloy);
    EXPECT_EQ(bag->GetPureRandomTile().value, TileValue::Alloy);
    EXPECT_TRUE(Bag("iron", {{"crossing", 1}})->IsAvailable());
}

// A tile of weight 0 puts nothing in its sub-bag, so "main" can't supply a draw and "second" must.
// That one holds a single tile, so its cycle ends with each draw; six draws check that refilling
// doesn't get stuck on the empty sub-bag.
TEST_F(TileBagsTest, EmptySubBagsArePassedOverAndABagWithNothingGivesNoneWithoutLooping) {
    auto bag = Bag("sparse", {{"curve_ne", 0}});
    TrackTileWeightings::TileBag second;
    second.bagName = "second";
    second.bagWeight = 3;
    second.tiles.emplace_back(Shape("t_esw"), 1);
    bag->tileBags.push_back(second);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bag->GetRandomTileDefinition(false)->name, "t_esw");
    EXPECT_EQ(bag->GetPureRandomTileDefinition()->name, "t_esw");
    auto empty = Bag("empty", {{"curve_ne", 0}});
    // Now neither the sub-bag nor its tile has any weight. Refilling can't help, so both kinds of
    // draw have to give up with null, and callers must be ready for that.
    empty->tileBags.front().bagWeight = 0;
    EXPECT_EQ(empty->GetRandomTileDefinition(false), nullptr);
    EXPECT_EQ(empty->GetPureRandomTileDefinition(), nullptr);
    EXPECT_TRUE(log.Contains("no sub-bag holds a tile"));
}

TEST_F(TileBagsTest, GivingFromABagAddsTheTileToTheSavedBankAtOnce) {
    auto bag = Bag("gift", {{"crossing", 1}});
    engine::GameObject& giver = engine::GameObject::Create("RewardBox");
    bag->GiveItemFromBag(&giver.transform());
    // No frame has run since the gift, so the tile is stored without waiting for the reveal to
    // play.
    EXPECT_EQ(Count(StoredSave().PlayerTiles(), "crossing", TileValue::Iron), 1);
    EXPECT_EQ(bag->lastGiven().tile->name, "crossing");
    // The reveal shows it under the giver; it reports its end only once hidden after Finish.
    GachaResultModel* reveal = bag->lastResult();
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->transform().parent(), &giver.transform());
    ASSERT_TRUE(reveal->HasTile());
    EXPECT_EQ(reveal->GetTile()->tileDef->name, "crossing");
    int ends = 0;
    auto sub = reveal->OnFinishedAnimation.Subscribe([&](GachaResultModel&) { ++ends; });
    // Without a call to Finish the reveal stays up, however many frames pass.
    eng().RunFrames(10);
    EXPECT_EQ(ends, 0);
    reveal->Finish();
    eng().RunFrames(10);  // still hiding
    EXPECT_EQ(ends, 0);
    eng().RunFrames(30);
    EXPECT_GT(ends, 0);
}

// The selection seeds the generator from the date, so it must put the shared state back afterwards
// or other random draws in the game would repeat daily. It also leaves the bags' saved cycles out
// of account: the draws between the two selections would otherwise shift the second one.
TEST_F(TileBagsTest, TheDaysDealDependsOnTheDateAloneAndLeavesTheGeneratorAsItWas) {
    const auto deal = engine::Resources::Load<TrackTileSpecial>("tiles/DailyTileDeal");
    ASSERT_NE(deal, nullptr);
    const DateTime day = DateTime::FromCivil(2025, 6, 1, 12, 0, 0, DateTimeKind::Local);
    engine::Random::InitState(99);
    const auto before = engine::Random::GetState();
    const auto first = deal->RandomlySelectTiles(day);
    EXPECT_EQ(engine::Random::GetState(), before);
    // Draws from the same bags meanwhile do not change the day's deal.
    for (const auto& bag : deal->pullFromBag)
        for (int i = 0; i < 5; ++i)
            bag->GetRandomTileDefinition(false);
    const auto second = deal->RandomlySelectTiles(day);
    ASSERT_EQ(first.size(), second.size());
    int total = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].tile->name, second[i].tile->name);
        EXPECT_EQ(first[i].value, second[i].value);
        total += Catalogue()->GetTileValue(*first[i].tile, first[i].value);
    }
    // Tiles are added until their summed price reaches the target, so the total may go over it but
    // not stay under.
    EXPECT_GE(total, deal->totalValue);
    // The seed is the year times 65536 plus the day of the year. 1 June 2025 is day 151 + 1 = 152,
    // giving 132710552; the noon hour plays no part.
    EXPECT_EQ(TrackTileSpecial::SeedForDate(day), 2025 * 65536 + 152);
}

TEST_F(TileBagsTest, TheDaysDealEndsWithoutBagsOrWithTilesWithoutAPrice) {
    TrackTileSpecial deal;
    EXPECT_TRUE(
        deal.RandomlySelectTiles(DateTime::FromCivil(2025, 1, 1, 0, 0, 0, DateTimeKind::Local)).empty());
    // A catalogue whose prices are all 0: the draw is bounded and gives nothing.
    auto free = std::make_shared<TrackTileBank>(*Catalogue());
    // Changed on a copy, so the shared catalogue keeps its prices. With every price at 0 the sum
    // can't grow towards a target, and only the limit on draws ends the selection.
    free->baseTileValue = 0;
    deal.catalogue = free;
    deal.pullFromBag = {Bag("free", {{"crossing", 1}})};
    EXPECT_TRUE(
        deal.RandomlySelectTiles(DateTime::FromCivil(2025, 1, 1, 0, 0, 0, DateTimeKind::Local)).empty());
}

TEST_F(TileBagsTest, TheShippedBagsRead) {
    for (const char* path : {"tiles/bags/trader_iron", "tiles/bags/trader_alloy",
                             "tiles/bags/trader_platinum", "tiles/bags/junction_reward"}) {
        auto bag = engine::Resources::Load<TrackTileWeightings>(path);
        ASSERT_NE(bag, nullptr) << path;
        // The pure draw also works for the platinum bag, which is never available for sale.
        EXPECT_NE(bag->GetPureRandomTileDefinition(), nullptr) << path;
    }
}

// Stock depends on the day of the last purchase as seen by the test clock, which is why moving
// that clock by 24 hours brings it back.
TEST_F(TileBagsTest, TheDealOfTheDaySellsOncePerDayAndGivesTheDaysTiles) {
    TabbedShopItemData_TileDeal deal;
    deal.name = "tile_deal";
    deal.purchasePrice.purchaseType = economy::PurchasePrice::Method::FREE;
    deal.tileSelector = engine::Resources::Load<TrackTileSpecial>("tiles/DailyTileDeal");
    const auto tiles = deal.GetTodaysDailyDeal();
    ASSERT_FALSE(tiles.empty());
    EXPECT_TRUE(deal.HasStock());
    bool bought = false;
    deal.AttemptPurchase([&](bool ok) { bought = ok; }, nullptr, nullptr, nullptr);
    // A free purchase reports its result before AttemptPurchase returns, so no frames are needed
    // here.
    ASSERT_TRUE(bought);
    EXPECT_FALSE(deal.HasStock());
    const PlayerDataStore stored = StoredSave();
    int given = 0;
    // Equal tiles may share an entry, so the counts are summed instead of the entries. The
    // comparison with the deal's size needs a save that held no tiles before the purchase.
    for (const TileDefinition& e : stored.tiles)
        given += e.count;
    EXPECT_EQ(given, static_cast<int>(tiles.size()));
    EXPECT_GT(deal.GetTimeRemaining().count(), 0);
    // The next day sells again.
    env->clock->Advance(std::chrono::hours(24));
    EXPECT_TRUE(deal.HasStock());
}

// The pack draws with rigging on, so the first bag gives its rigged crossing instead of the curve
// it is weighted for. Results come in the order of the bags, and each tile takes the value of its
// own bag.
TEST_F(TileBagsTest, ATilePackGivesOneTileFromEachBagWithTheRiggedOnesFirst) {
    TabbedShopItemData_Tiles pack;
    pack.name = "tile_pack";
    pack.purchasePrice.purchaseType = economy::PurchasePrice::Method::FREE;
    auto rigged = std::make_shared<TrackTileBag>();
    rigged->name = "pack_first";
    rigged->forceOrder = true;
    rigged->tiles = {Shape("crossing")};
    auto first = Bag("pack_a", {{"curve_ne", 1}});
    first->riggedFirstTiles = rigged;
    pack.tilesPurchased = {first, Bag("pack_b", {{"t_wne", 1}}, TileValue::Alloy)};
    EXPECT_EQ(pack.unitsToReceivePerPurchase(), 2);
    pack.AttemptPurchase([](bool) {}, nullptr, nullptr, nullptr);
    ASSERT_EQ(pack.lastGiven.size(), 2u);
    EXPECT_EQ(pack.lastGiven[0].tile->name, "crossing");
    EXPECT_EQ(pack.lastGiven[1].tile->name, "t_wne");
    EXPECT_EQ(Count(StoredSave().PlayerTiles(), "t_wne", TileValue::Alloy), 1);
    EXPECT_EQ(pack.GetNumPurchased(), 1);
}

TEST_F(TileBagsTest, TerrainNamesAreReadIgnoringCase) {
    using T = MapCell::TerrainType;
    // Only a whole name matches, in any case: "wate" is not taken as a short form of water.
    // Unknown and empty names give NONE.
    const std::vector<std::pair<const char*, T>> cases = {
        {"water", T::WATER},   {"High_Mountain", T::HIGH_MOUNTAIN},
        {"CLOUDS", T::CLOUDS}, {"lava", T::NONE},
        {"", T::NONE},         {"wate", T::NONE}};
    for (const auto& [name, terrain] : cases)
        EXPECT_EQ(TerrainTileDegradation::GetTerrainType(name), terrain) << name;
}

}  // namespace
}  // namespace trader_test
