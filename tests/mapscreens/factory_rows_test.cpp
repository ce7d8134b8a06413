// The factory window's change statements, slot rows and table on a running engine with a stepped clock:
// what a change of a port row answers, how a row fills its tiers and its data column, when its key and
// stack feedback play, and how the window pairs old and new slots into rows.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/text/text.h"
#include "mapscreens/factory/factory_connection_tile_value.h"
#include "mapscreens/factory/factory_connection_tile_value_summary.h"
#include "mapscreens/factory/factory_connections_window.h"
#include "mapscreens/factory/factory_connections_window_sounds.h"
#include "mapscreens/factory/summary_pre_post_change_statement.h"
#include "shipments/map_location_factory.h"
#include "support/engine_fixture.h"
#include "worldmap/locations/map_tile_location.h"

namespace mapscreens_test {
namespace {

using sy::FactoryConnectionSnapshot;
using sy::SummaryPrePostChangeStatement;
using sy::TileCounter;

class FactoryRowsTest : public testing_support::EngineTest {
  protected:
    sy::MapTileLocation* NewCity(const char* name) {
        engine::GameObject& go = engine::GameObject::Create(name);
        return &go.AddComponent<sy::MapTileLocation>();
    }
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);  // the texts of the rows
        factory_ = &engine::GameObject::Create("Factory").AddComponent<sy::MapLocationFactory>();
    }
    /// A slot of the test's factory.
    FactoryConnectionSnapshot Slot(const sy::MapTileLocation* city, int index, TileCounter tiles,
                                   bool locked = false, int existingKeys = 0) const {
        return FactoryConnectionSnapshot(factory_, city, index, locked, tiles, existingKeys);
    }
    sy::MapLocationFactory* factory_ = nullptr;
    static SummaryPrePostChangeStatement Change(std::optional<FactoryConnectionSnapshot> pre,
                                                std::optional<FactoryConnectionSnapshot> post) {
        return SummaryPrePostChangeStatement(pre, post, pre, post);
    }
    /// Frames of 1/8 s.
    void Run(float seconds) { eng().RunFrames(static_cast<int>(seconds * 8.0f + 0.5f), 0.125); }

    sy::FactoryConnectionsWindow& Window() {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        sy::FactoryConnectionsWindow& w =
            sy::FactoryConnectionsWindow::Create(canvas.transform(), "", nullptr);
        w.SetKeepEnabled(true);  // no state to follow here: the rows' routines keep running
        return w;
    }
};

constexpr TileCounter WOOD5{5, 0, 0, 0, 0};
constexpr TileCounter IRON4{0, 4, 0, 0, 0};
constexpr TileCounter IRON6_ALLOY4{0, 6, 4, 0, 0};
constexpr TileCounter ALLOY_PLATINUM{0, 0, 3, 2, 0};

TEST_F(FactoryRowsTest, AChangeStatementAnswersWhatChangedInItsRow) {
    sy::MapTileLocation* mons = NewCity("Mons");
    sy::MapTileLocation* bruges = NewCity("Bruges");
    struct Case {
        const char* what;
        std::optional<FactoryConnectionSnapshot> pre, post;
        bool connected, reconnected, disconnected, upgraded, newIron, moved;
    };
    const std::vector<Case> cases = {
        {"empty to a city", Slot(nullptr, 0, TileCounter::INVALID()), Slot(mons, 0, WOOD5), true, false,
         false, false, false, false},
        {"one key after is never an upgrade", Slot(nullptr, 1, TileCounter::INVALID()), Slot(mons, 1, WOOD5),
         true, false, false, false, false, false},
        {"to a new city", Slot(bruges, 0, WOOD5), Slot(mons, 0, IRON4), false, true, false, true, true,
         false},
        {"the iron key kept", Slot(mons, 0, IRON4), Slot(mons, 0, IRON6_ALLOY4), false, false, false, false,
         false, false},
        {"lost its city", Slot(mons, 2, IRON4), Slot(nullptr, 2, TileCounter::INVALID()), false, false, true,
         false, false, false},
        {"moved down", Slot(mons, 2, IRON4), Slot(mons, 0, IRON4), false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SummaryPrePostChangeStatement s = Change(c.pre, c.post);
        EXPECT_EQ(s.emptyBecameCityConnected(), c.connected);
        EXPECT_EQ(s.rowReconnectedToNewCity(), c.reconnected);
        EXPECT_EQ(s.becameCityDisconnected(), c.disconnected);
        EXPECT_EQ(s.becameCityUpgraded(), c.upgraded);
        EXPECT_EQ(s.newKeysIron(), c.newIron);
        EXPECT_EQ(s.cityMovedIndex(), c.moved);
    }
    const std::string text =
        Change(Slot(nullptr, 0, TileCounter::INVALID()), Slot(mons, 0, WOOD5)).ToString();
    EXPECT_EQ(text.rfind("FCSPrePost becameConn:True emptyRow:False slotBecameLocked:False", 0), 0u) << text;
    EXPECT_NE(text.find(" summary=(null)\n\t-preCity"), std::string::npos) << text;
}

TEST_F(FactoryRowsTest, TheOverallBarAndTheDataColumnFollowThePathsTiles) {
    sy::MapTileLocation* mons = NewCity("Mons");
    EXPECT_FLOAT_EQ(sy::FactoryConnectionTileValueSummary::GetProgressBarPercent(Slot(mons, 0, IRON6_ALLOY4)),
                    0.67f);
    EXPECT_FLOAT_EQ(
        sy::FactoryConnectionTileValueSummary::GetProgressBarPercent(Slot(mons, 0, ALLOY_PLATINUM)), 1.0f);
    EXPECT_FLOAT_EQ(sy::FactoryConnectionTileValueSummary::GetProgressBarPercent(Slot(mons, 0, WOOD5)),
                    0.33f);
    EXPECT_FLOAT_EQ(
        sy::FactoryConnectionTileValueSummary::GetProgressBarPercent(Slot(nullptr, 0, TileCounter::Zero())),
        0.0f);
    // Five Wood tiles and a hub: 5 x 14 + 20 = 90 s a way, one unit per round trip.
    EXPECT_EQ(sy::FactoryConnectionTileValueSummary::DataText(Slot(mons, 0, WOOD5),
                                                              sy::FactoryWindowDataType::CargoPerMin),
              "20/hr");
    EXPECT_EQ(sy::FactoryConnectionTileValueSummary::DataText(Slot(mons, 0, WOOD5),
                                                              sy::FactoryWindowDataType::NumTiles),
              "5 Tiles");
}

TEST_F(FactoryRowsTest, NewKeysSparkleDownTheListThenTheStackGrowsAfterThem) {
    sy::MapTileLocation* mons = NewCity("Mons");
    sy::FactoryConnectionsWindow& window = Window();
    // Slot 0 already joined (Wood); slot 1 newly joined through Alloy tiles: its Wood, Iron and Alloy keys
    // are new. Earlier rows earned no new keys, the factory three in all.
    sy::FactorySnapshot before, after;
    before.connectionSnapshots = {Slot(mons, 0, WOOD5, false, 1), Slot(nullptr, 1, TileCounter::INVALID())};
    sy::MapTileLocation* bruges = NewCity("Bruges");
    after.connectionSnapshots = {Slot(mons, 0, WOOD5, false, 1), Slot(bruges, 1, TileCounter(0, 0, 4, 0, 0))};
    Run(0.125f);  // the window has started, as it has long before a player opens it
    window.BuildTable(before, after);
    ASSERT_EQ(window.slotSummaries().size(), 2u);
    sy::FactoryConnectionTileValueSummary* row = window.slotSummaries()[1].Get();
    ASSERT_EQ(row->targetCity.Get(), bruges);
    EXPECT_TRUE(row->isNewlyConnectedRow);
    EXPECT_EQ(row->animBecomeConnected, 1);
    EXPECT_EQ(row->stackSizeDeltaLabel->text(), "+20") << "key count 3: two keys above the first";
    // New keys at 0.5, 0.7 and 0.9 s; the stack after all key feedback: 0.3 + 0.2 x 3 + 0.4 = 1.3 s.
    Run(0.375f);
    EXPECT_FALSE(row->tiers[0]->sparkled());
    Run(0.25f);
    EXPECT_TRUE(row->tiers[0]->sparkled());
    EXPECT_FALSE(row->tiers[1]->sparkled());
    Run(0.375f);
    EXPECT_TRUE(row->tiers[2]->sparkled());
    EXPECT_EQ(row->animStackSizeIncrease, 0);
    Run(0.5f);
    EXPECT_EQ(row->animStackSizeIncrease, 1);
    // The Wood row earned nothing new: no sparkle, no stack delta.
    const sy::FactoryConnectionTileValueSummary* first = window.slotSummaries()[0].Get();
    EXPECT_FALSE(first->tiers[0]->sparkled());
    EXPECT_EQ(first->animStackSizeIncrease, 0);
}

TEST_F(FactoryRowsTest, TheTablePairsMovedLostAndJoinedCitiesWithTheirSlots) {
    sy::MapTileLocation* mons = NewCity("Mons");
    sy::MapTileLocation* bruges = NewCity("Bruges");
    sy::MapTileLocation* paris = NewCity("Paris");
    sy::FactoryConnectionsWindow& window = Window();
    sy::FactorySnapshot before, after;
    // Mons moves from slot 2 to slot 0; Bruges loses its slot and Paris joins in its place; slot 3 is locked.
    before.connectionSnapshots = {Slot(bruges, 0, WOOD5), Slot(nullptr, 1, TileCounter::INVALID()),
                                  Slot(mons, 2, IRON4), Slot(nullptr, 3, TileCounter::INVALID(), true)};
    after.connectionSnapshots = {Slot(mons, 0, IRON4), Slot(paris, 1, WOOD5),
                                 Slot(nullptr, 2, TileCounter::INVALID()),
                                 Slot(nullptr, 3, TileCounter::INVALID(), true)};
    window.BuildTable(before, after);
    ASSERT_EQ(window.postUpdateOrder().size(), 4u);
    EXPECT_EQ(window.becameMovedSlotsCities(), std::vector<int>{0});
    EXPECT_EQ(window.becameDisconnectedCities(), std::vector<int>{0});
    EXPECT_EQ(window.becameNewlyConnectedCities(), std::vector<int>{1});
    // Paris reuses the earliest unpaired old slot: Bruges's.
    EXPECT_EQ(window.postUpdateOrder()[1].preCity->toCity.Get(), bruges);
    EXPECT_TRUE(window.postUpdateOrder()[1].rowReconnectedToNewCity());
    // The separator stands before the first locked row, which ends the list.
    ASSERT_NE(window.keyCountLineBreak(), nullptr);
    EXPECT_EQ(window.slotSummaries().size(), 4u);
}

TEST_F(FactoryRowsTest, TheKeyChimeRisesWithTheKeysGained) {
    sy::FactoryConnectionsWindow& window = Window();
    auto* sounds = window.GetComponent<sy::FactoryConnectionsWindowSounds>();
    ASSERT_NE(sounds, nullptr);
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "Factory_Keys_1"}, {6, "Factory_Keys_6"}, {9, "Factory_Keys_Max"}, {-1, "Factory_Keys_Lost"}};
    for (const auto& [delta, last] : cases) {
        sounds->HandleShowingWithKeySlotDelta(delta, 0);
        EXPECT_EQ(sounds->played().back(), last) << delta;
        EXPECT_EQ(sounds->showingValue, delta);
    }
    const std::size_t heard = sounds->played().size();
    sounds->HandleShowingWithKeySlotDelta(0, 3);
    EXPECT_EQ(sounds->played().size(), heard) << "no keys gained: the loops stop, nothing plays";
}

}  // namespace
}  // namespace mapscreens_test
