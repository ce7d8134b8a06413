// The trader's tiles of the day: drawn once per day of the game clock from the date alone, kept across
// restarts, a won tile replaced, and never an empty place on the wheel.
#include <gtest/gtest.h>

#include <chrono>

#include "core/time/date_utils.h"
#include "core/time/zintu_time.h"
#include "engine/app/screen.h"
#include "engine/math/random.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "playerdata/merge/merging.h"
#include "playerdata/merge/save_record_merges.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/todays_tile_trade_panel.h"
#include "trader_fixture.h"
#include "ui/controls/two_tone_button.h"

namespace trader_test {
namespace {

// The day's sets live in the save record as connection lists, and the trader data asset draws
// them, stores them there and turns them back into catalogue shapes. Most tests therefore follow
// the same path: generate or plant a saved set, move the clock, restart or wipe the record, then
// read the tiles again through GetTiles. The panel tests run that data through delay, display and
// hiding by counting frames. The asset and the save record are the state shared by the steps of a
// test.
class DailyTraderTilesTest : public TraderTest {
  protected:
    // A fatal assertion in SetUp keeps the test body from running, so the tests can use the asset
    // without checking it for null.
    void SetUp() override {
        TraderTest::SetUp();
        daily = engine::Resources::Load<TileTraderData>("tiles/TileTraderData");
        ASSERT_NE(daily, nullptr);
    }
    // A missing definition becomes the word "none", so a hole in a set shows up as a failed
    // comparison instead of a null access.
    std::vector<std::string> Names(TileValue value) {
        std::vector<std::string> out;
        for (const auto& def : daily->GetTiles(value))
            out.push_back(def ? def->name : "none");
        return out;
    }
    // Moves the game clock, which is the one that Today() follows.
    void NextDay() { env->clock->Advance(std::chrono::hours(24)); }
    std::shared_ptr<TileTraderData> daily;
};

TEST_F(DailyTraderTilesTest, TheDayIsTheGameClocksLocalDate) {
    // The game clock runs a day ahead of the device: the trader follows the game clock.
    env->clock->SetOffsetSeconds(24 * 3600.0);
    EXPECT_EQ(TileTraderData::Today(), DateUtils::GetYYYYMMDD(ZintuTime::Now()));
    // The offset is 24 * 3600 = 86400 seconds, one full day, so the two dates differ at whatever
    // hour the test runs.
    EXPECT_NE(TileTraderData::Today(), DateUtils::GetYYYYMMDD(env->clock->DeviceUtcNow().ToLocalTime()));
}

TEST_F(DailyTraderTilesTest, OneDayKeepsItsSetsAcrossUsesAndRestartsAndTheNextDayDrawsNewOnes) {
    daily->CheckToGenerateNewTiles();
    const auto iron = Names(TileValue::Iron);
    const auto alloy = Names(TileValue::Alloy);
    ASSERT_EQ(iron.size(), 5u);
    ASSERT_EQ(alloy.size(), 5u);
    EXPECT_EQ(save().tileTraderSaveData.generatedData, TileTraderData::Today());
    // Random draws in between change nothing.
    for (int i = 0; i < 10; ++i)
        engine::Random::Range(0, 100);
    // The saved day still equals today, so the stored sets are kept and nothing is drawn.
    daily->CheckToGenerateNewTiles();
    EXPECT_EQ(Names(TileValue::Iron), iron);
    Restart();
    daily->CheckToGenerateNewTiles();
    EXPECT_EQ(Names(TileValue::Iron), iron);
    EXPECT_EQ(Names(TileValue::Alloy), alloy);
    // The sets depend on the date alone: drawing them again for the same day gives the same tiles.
    save().tileTraderSaveData = {};
    // The wiped record has lost its day as well as its sets, so this really draws again. The ten
    // random numbers taken above have moved the shared generator on, and equal sets show that the
    // draw does not depend on its state.
    daily->CheckToGenerateNewTiles();
    EXPECT_EQ(Names(TileValue::Iron), iron);
    NextDay();
    daily->CheckToGenerateNewTiles();
    // Only the stored day is compared, not the shapes: two different dates may happen to draw
    // equal sets.
    EXPECT_EQ(save().tileTraderSaveData.generatedData, TileTraderData::Today());
}

TEST_F(DailyTraderTilesTest, ASetOfAnotherLengthIsRebuiltWithFive) {
    TileTraderSaveData& data = save().tileTraderSaveData;
    // Three blank entries: a set of the wrong length that also holds nothing usable. Afterwards
    // there must be five entries and no blank one among them.
    data.ironTiles.emplace(3);
    TileTraderData::FillFromBag(data.ironTiles, daily->ironTiles.get());
    EXPECT_EQ(data.ironTiles->size(), 5u);
    for (const auto& entry : *data.ironTiles)
        EXPECT_FALSE(entry.cx.empty());
}

TEST_F(DailyTraderTilesTest, WinningTheSecondOfTwoEqualShapesRerollsTheFirst) {
    TileTraderData::TileSet set = std::vector<SimpleTileDefinition>(5);
    const auto crossing = Shape("crossing")->connections;
    for (auto& e : *set)
        e.cx = Shape("straight_ns")->connections;
    (*set)[1].cx = crossing;
    (*set)[3].cx = crossing;
    // A bag that only gives curves, so the re-rolled entry is plain to see.
    TrackTileWeightings curves;
    // A single bag with a single shape leaves the draw no choice, so the result is known without
    // fixing the random numbers.
    TrackTileWeightings::TileBag sub;
    sub.bagName = "c";
    sub.tiles.emplace_back(Shape("curve_wn"), 1);
    curves.tileBags.push_back(sub);
    // The two connections are passed in swapped order, so a match must not depend on their order.
    // The set does not record which entry was won: the search takes the first equal one, so index
    // 1 becomes the curve and index 3 stays a crossing.
    TileTraderData::RerollTileInBag(set, {crossing[1], crossing[0]}, &curves);
    EXPECT_EQ((*set)[1].cx, Shape("curve_wn")->connections);
    EXPECT_EQ((*set)[3].cx, crossing);
    // No entry of the shape: nothing changes.
    const auto before = *set;
    // The T shape is in none of the five entries. The whole set is compared with its copy, so a
    // re-roll of a wrong entry would be noticed.
    TileTraderData::RerollTileInBag(set, Shape("t_esw")->connections, &curves);
    EXPECT_EQ(*set, before);
}

TEST_F(DailyTraderTilesTest, AShapeTheCatalogueLacksIsDrawnAgainNotLeftEmpty) {
    daily->CheckToGenerateNewTiles();
    // A saved set from an older catalogue: a shape (north to east plus east to south) it does not hold.
    auto& iron = *save().tileTraderSaveData.ironTiles;
    // The reference points into the save record itself, so the planted shape is what GetTiles
    // reads, and the repair can be seen through the same reference afterwards.
    iron[2].cx = {{CompassDirection::NORTH, CompassDirection::EAST},
                  {CompassDirection::EAST, CompassDirection::SOUTH}};
    const auto tiles = daily->GetTiles(TileValue::Iron);
    ASSERT_EQ(tiles.size(), 5u);
    for (const auto& def : tiles) {
        ASSERT_NE(def, nullptr);
        EXPECT_NE(Catalogue()->FindByName(def->name), nullptr);
    }
    // The replacement is written back to the record as well as returned. Without that, the unknown
    // shape would still be in the save at the next reading.
    EXPECT_EQ(iron[2].cx, tiles[2]->connections);
    EXPECT_TRUE(log.Contains("not in the catalogue"));
}

TEST_F(DailyTraderTilesTest, WhenTheDaysTilesCountAsSeen) {
    daily->whenToShowDailyTiles = TileTraderData::WhenToShowDailyTiles::OncePerMap;
    EXPECT_FALSE(daily->HasSeenTodayTiles());
    // One call marks the tiles as seen for both the visit and the day. That is why, after
    // OnEnterWorldMap has cleared the visit, switching to Daily reports them as seen with no
    // second call.
    daily->MarkAsSeen();
    EXPECT_TRUE(daily->HasSeenTodayTiles());
    TileTraderData::OnEnterWorldMap();  // back from a round
    EXPECT_FALSE(daily->HasSeenTodayTiles());
    daily->whenToShowDailyTiles = TileTraderData::WhenToShowDailyTiles::Daily;
    EXPECT_TRUE(daily->HasSeenTodayTiles());
    NextDay();
    EXPECT_FALSE(daily->HasSeenTodayTiles());
    daily->whenToShowDailyTiles = TileTraderData::WhenToShowDailyTiles::Always;
    // Even directly after being marked, the tiles count as unseen in this mode, so they can be
    // shown each time.
    daily->MarkAsSeen();
    EXPECT_FALSE(daily->HasSeenTodayTiles());
}

TEST_F(DailyTraderTilesTest, ThePanelShowsTheDaysTilesAfterItsDelayAndHidesAfterItsDuration) {
    engine::GameObject& go = engine::GameObject::Create("TodaysTiles");
    auto& panel = go.AddComponent<TodaysTileTradePanel>();
    auto& iron = engine::GameObject::Create("Iron", &go.transform()).AddComponent<TodaysTileTradeRow>();
    auto& alloy = engine::GameObject::Create("Alloy", &go.transform()).AddComponent<TodaysTileTradeRow>();
    iron.tiles.resize(5);
    alloy.tiles.resize(4);  // a row with fewer pictures shows as many as it has
    panel.ironRow = &iron;
    panel.alloyRow = &alloy;
    panel.tileTraderData = daily;
    eng().RunFrames(1);
    ASSERT_TRUE(panel.CanShow());
    panel.Show();
    eng().RunFrames(30);  // half the delay
    EXPECT_FALSE(panel.isShowing());
    // Together with the 30 frames before, this makes 70, just past a delay of about 60 frames.
    eng().RunFrames(40);
    ASSERT_TRUE(panel.isShowing());
    EXPECT_FALSE(panel.CanShow());  // seen this visit
    const auto tiles = daily->GetTiles(TileValue::Iron);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(iron.tiles[i], tiles[i]);
    // Index 3 is the last picture of the shorter row. It is filled, and the fifth tile of the day
    // is left out rather than written past the end.
    EXPECT_NE(alloy.tiles[3], nullptr);
    eng().RunFrames(6 * 60);
    EXPECT_FALSE(panel.isShowing());
}

TEST_F(DailyTraderTilesTest, ThePicturesDrawTheShapesAndTheTradeButtonsTintCoversThemOnce) {
    engine::GameObject& go = engine::GameObject::Create("TodaysTiles");
    engine::ui::RectTransform::Of(go);
    auto& panel = go.AddComponent<TodaysTileTradePanel>();
    panel.ironRow = &TodaysTileTradeRow::Create(go.transform(), "Iron", 5, engine::Color::White(), 30.0f);
    panel.alloyRow = &TodaysTileTradeRow::Create(go.transform(), "Alloy", 5, engine::Color::White(), 30.0f);
    panel.tileTraderData = daily;
    engine::GameObject& buttonObject = engine::GameObject::Create("Trade");
    engine::ui::RectTransform::Of(buttonObject);
    auto& face = buttonObject.AddComponent<engine::ui::Image>();
    auto& button = buttonObject.AddComponent<TwoToneButton>();
    button.buttonGraphics.emplace_back(&face);
    button.buttonGraphics.emplace_back();  // an empty entry is dropped
    panel.tileTradeButton = &button;
    eng().RunFrames(1);
    panel.Show();
    eng().RunFrames(70);
    ASSERT_TRUE(panel.isShowing());
    // Per picture: a plate, four arms and a hub; the button's own face comes first.
    const std::size_t expected = 1 + 2 * 5 * 6;
    EXPECT_EQ(button.buttonGraphics.size(), expected);
    EXPECT_EQ(button.buttonGraphics.front().Get(), &face);
    // Run a second time on a list that already holds the pictures' images. The count stays at 61,
    // so images already listed are not added again; otherwise the list would grow with each
    // showing.
    panel.CleanupButtonImages(button);
    EXPECT_EQ(button.buttonGraphics.size(), expected) << "a second showing adds nothing";

    // A straight north-south shape shows its two arms and no others.
    const auto straight = Shape("straight_ns");
    panel.ironRow->ShowTiles({straight});
    const TodaysTileTradeRow::Picture& p = panel.ironRow->pictures[0];
    // Arms 0 and 2 are the north and south ones and must be on; arms 1 and 3 belong to the other
    // two sides and must be off.
    EXPECT_TRUE(p.arms[0]->gameObject().activeSelf());
    EXPECT_FALSE(p.arms[1]->gameObject().activeSelf());
    EXPECT_TRUE(p.arms[2]->gameObject().activeSelf());
    EXPECT_FALSE(p.arms[3]->gameObject().activeSelf());
}

TEST_F(DailyTraderTilesTest, ThePanelReadsTheScreensShapeAFrameAfterItChanges) {
    engine::Screen::SetSize(1280, 720);
    engine::GameObject& go = engine::GameObject::Create("TodaysTiles");
    auto& panel = go.AddComponent<TodaysTileTradePanel>();
    panel.tileTraderData = daily;
    // This frame lets the panel take in the wide shape first, so that the later change to 720 by
    // 1280 is a real change and the one frame lag can be seen.
    eng().RunFrames(1);
    EXPECT_FALSE(panel.isPortrait());
    engine::Screen::SetSize(720, 1280);
    eng().RunFrames(1);
    EXPECT_FALSE(panel.isPortrait()) << "not in the frame of the change";
    eng().RunFrames(1);
    EXPECT_TRUE(panel.isPortrait());
}

TEST_F(DailyTraderTilesTest, AMergeTakesAllOfTheDaysSetsFromTheCopyWhoseMapIsKept) {
    // Fills both sets, which are optional values, so the server copy below has a first iron entry
    // to alter.
    daily->GenerateNewTiles();
    const TileTraderSaveData local = TileTraderData::playerSaveData();
    TileTraderSaveData server = local;
    server.generatedData = local.generatedData - 1;
    server.lastSeenDay = 7;
    server.ironTiles->front().cx = {{CompassDirection::EAST, CompassDirection::WEST}};
    // The server copy now differs in its day, its last seen day, its iron set and the absence of
    // its alloy set. A merge that chose field by field would match neither copy, and an absent set
    // must stay absent instead of being filled from the local one.
    server.alloyTiles.reset();
    for (const auto& [from, expected] :
         {std::pair{MergingSource::SERVER, server}, {MergingSource::LOCAL, local}}) {
        TileTraderSaveData merged;
        MergeValueInto(merged, local, server, MergingInfo{from});
        EXPECT_EQ(merged, expected) << "never a mix of the two";
    }
}

}  // namespace
}  // namespace trader_test
