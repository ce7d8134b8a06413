// The trading machine's wheel: its winner formula and snap, speeds and accelerations, and how it is filled.
#include <gtest/gtest.h>

#include "engine/object/transform.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/tile_machine_tile_cog.h"
#include "tiles/trader/tile_trader_builder.h"
#include "trader_fixture.h"

namespace trader_test {
namespace {

// These tests drive a wheel by hand: a fresh wheel is built, filled or spun, and then moved on by
// Step() with fixed time steps, so that speeds and angles come out the same on each run.
// StopAndSelectTile() registers the callback that gets the winning tile, and the test watches the
// state go from RESTING to IDLE around the handover. WinnerFor() needs no wheel, so it is tested
// alone first and then serves as the yardstick for the positions a real wheel picks.
class TradingWheelTest : public TraderTest {
  protected:
    TileMachineTileCog& Wheel(int positions) {
        engine::GameObject& parent = engine::GameObject::Create("Machine");
        TileMachineTileCog& cog = TileTraderBuilder::BuildWheel(parent, positions, 4.0f, 5);
        eng().RunFrames(1);
        return cog;
    }
    // The order of the shapes matters: position p of a filled wheel is checked against entry p %
    // 5. Two calls with the same value give equal lists, which the refill test relies on.
    std::vector<TileValueDefinition> Five(TileValue value = TileValue::Iron) {
        std::vector<TileValueDefinition> out;
        for (const char* s : {"straight_ns", "curve_ne", "crossing", "t_nes", "curve_sw"})
            out.push_back({Shape(s), value});
        return out;
    }
};

TEST_F(TradingWheelTest, TheWinnerFollowsTheAngleTurned) {
    struct Case {
        float rotation;
        int positions, winningIndex;
        int winner;
        float snap;
    };
    // With 12 positions a step is 30 degrees, so the last case gives k = floor((725 + 5) / 30) =
    // 24. The winner is (11 + 24) mod 12 = 11, and the snap angle is 24 * 30 = 720, which keeps
    // the whole turns instead of wrapping to 0.
    const std::vector<Case> cases = {
        {727.0f, 15, 0, 0, 720.0f},                             // step 24: k = floor(732 / 24) = 30
        {0.0f, 15, 0, 0, 0.0f},       {18.9f, 15, 0, 0, 0.0f},  // 23.9 is still below one step
        {19.0f, 15, 0, 1, 24.0f},                               // the margin of 5 degrees tips it over
        {100.0f, 10, 3, 5, 72.0f},                              // step 36: k = 2, offset by the winning index
        {359.0f, 10, 0, 0, 360.0f},                             // a whole turn wins position 0 again
        {725.0f, 12, 11, 11, 720.0f},
    };
    for (const Case& c : cases) {
        const auto [winner, snap] =
            TileMachineTileCog::WinnerFor(c.rotation, c.positions, c.winningIndex, 5.0f);
        EXPECT_EQ(winner, c.winner) << c.rotation << " on " << c.positions;
        EXPECT_FLOAT_EQ(snap, c.snap) << c.rotation;
    }
}

TEST_F(TradingWheelTest, ABoostedWheelAcceleratesAndSlowsAtThreeTimesThePlainRate) {
    TileMachineTileCog& cog = Wheel(10);
    EXPECT_FLOAT_EQ(cog.FastRotationSpeed_boosted, 1080.0f);
    cog.SpinCrazyFast();
    cog.Step(0.1f);
    EXPECT_FLOAT_EQ(cog.currentRotationSpeed(), 54.0f);  // 540 per second squared, all the way up
    // At 54 per step the top speed is reached after 20 steps; the 31 taken here would add up to
    // 1674, so the check below also proves that the speed is capped.
    for (int i = 0; i < 30; ++i)
        cog.Step(0.1f);
    EXPECT_FLOAT_EQ(cog.currentRotationSpeed(), 1080.0f);
    cog.StopAndSelectTile([](TrackTilePiece&) {});
    cog.Step(0.1f);
    EXPECT_FLOAT_EQ(cog.currentRotationSpeed(), 1080.0f - 18.0f);  // 180 while above the plain fast speed
    while (cog.currentRotationSpeed() > 360.0f)
        cog.Step(0.1f);
    // The loop ends at the first speed that is not above 360, after about 39 steps of 18 down from
    // 1062. The value is read back instead of assumed, because repeated float subtraction may not
    // land exactly on 360.
    const float below = cog.currentRotationSpeed();
    cog.Step(0.1f);
    EXPECT_FLOAT_EQ(cog.currentRotationSpeed(), below - 6.0f);  // then 60
}

TEST_F(TradingWheelTest, AStoppedWheelComesToRestOnItsWinnerAndHandsItOver) {
    TileMachineTileCog& cog = Wheel(10);
    cog.PopulateWithTiles(Five(), false);
    cog.SpinFast();
    for (int i = 0; i < 40; ++i)
        cog.Step(1.0f / 30.0f);
    TrackTilePiece* decided = nullptr;
    auto sub = cog.OnDecidedWinner.Subscribe([&](TileMachineTileCog&, TrackTilePiece& t) { decided = &t; });
    TrackTilePiece* handed = nullptr;
    cog.StopAndSelectTile([&](TrackTilePiece& t) { handed = &t; });
    int frames = 0;
    // The limit of 2000 steps keeps a wheel that never rests from hanging the run; the assertion
    // after the loop then reports it.
    while (cog.state() != TileMachineTileCog::State::RESTING && frames++ < 2000)
        cog.Step(1.0f / 30.0f);
    ASSERT_EQ(cog.state(), TileMachineTileCog::State::RESTING);
    ASSERT_NE(decided, nullptr);
    EXPECT_EQ(decided, cog.TileAt(cog.lastWinningPosition()));
    // The angle has to be read here, while the wheel rests and before the snap moves it. The snap
    // value is kept for the last check, where the wheel must stand on it.
    const auto [winner, snap] = TileMachineTileCog::WinnerFor(cog.currentRotation(), 10, 0, 5.0f);
    EXPECT_EQ(winner, cog.lastWinningPosition());
    EXPECT_EQ(handed, nullptr);  // the snap runs first
    // Twenty steps are two thirds of a second, enough for the snap to finish, the callback to run
    // and the wheel to become IDLE.
    for (int i = 0; i < 20; ++i)
        cog.Step(1.0f / 30.0f);
    EXPECT_EQ(handed, decided);
    EXPECT_EQ(cog.state(), TileMachineTileCog::State::IDLE);
    EXPECT_NEAR(cog.currentRotation(), snap, 1e-3f);
}

TEST_F(TradingWheelTest, FiveTilesOnTwelvePositionsLeaveTheLastTwoEmpty) {
    TileMachineTileCog& cog = Wheel(12);
    cog.PopulateWithTiles(Five(), false);
    for (int p = 0; p < 10; ++p) {
        ASSERT_NE(cog.TileAt(p), nullptr) << p;
        EXPECT_EQ(cog.TileAt(p)->tileDef, Five()[static_cast<std::size_t>(p % 5)].tile) << p;
        EXPECT_TRUE(cog.TileAt(p)->IsInteractionBlocked(InteractionBlockReason::TRADE_MACHINE));
    }
    // Only whole sets of five are laid out: 12 / 5 gives two sets, positions 0 to 9. TileAt()
    // returns null for the rest, so its callers must expect that.
    EXPECT_EQ(cog.TileAt(10), nullptr);
    EXPECT_EQ(cog.TileAt(11), nullptr);
}

TEST_F(TradingWheelTest, RefillingWithTheTilesShownChangesNothingAndDoesNotInterrupt) {
    TileMachineTileCog& cog = Wheel(10);
    cog.PopulateWithTiles(Five(), false);
    TrackTilePiece* first = cog.TileAt(0);
    cog.SpinFast();
    cog.Step(0.5f);
    // This is a newly built list with equal content, so the match is made on the tiles and not on
    // the list object. Comparing the pointer at position 0 shows that the tile was not even
    // recreated.
    cog.PopulateWithTiles(Five(), true);
    EXPECT_EQ(cog.state(), TileMachineTileCog::State::FAST);
    EXPECT_EQ(cog.TileAt(0), first);
    // Other tiles refill it (animated: after the quick close) and leave it standing.
    cog.PopulateWithSpecificTile({Shape("crossing"), TileValue::Alloy}, true);
    EXPECT_EQ(cog.state(), TileMachineTileCog::State::IDLE);
    // The state is IDLE at once, but the animated refill needs frames before the new tiles are in
    // place.
    eng().RunFrames(30);
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(cog.TileAt(p)->tileDef->name, "crossing");
    EXPECT_TRUE(cog.MatchesCurrentTiles({Shape("crossing"), TileValue::Alloy}));
}

TEST_F(TradingWheelTest, AWheelStoppedAtOnceStillDecidesFromItsAngle) {
    TileMachineTileCog& cog = Wheel(10);
    cog.PopulateWithTiles(Five(), false);
    cog.SpinFast();
    for (int i = 0; i < 25; ++i)
        cog.Step(1.0f / 30.0f);
    const float turned = cog.currentRotation();
    TrackTilePiece* handed = nullptr;
    cog.StopAndSelectTile([&](TrackTilePiece& t) { handed = &t; });
    // No Step() runs between the stop request and this call, so the callback must run inside
    // StopNow() itself. The angle was saved beforehand, as the winner is expected to follow from
    // where the wheel stood at that moment.
    cog.StopNow();
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(cog.lastWinningPosition(), TileMachineTileCog::WinnerFor(turned, 10, 0, 5.0f).first);
    EXPECT_EQ(cog.state(), TileMachineTileCog::State::IDLE);
}

}  // namespace
}  // namespace trader_test
