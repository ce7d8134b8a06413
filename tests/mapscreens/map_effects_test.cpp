// The timed map steps on a running engine with a stepped clock: a step's life (skip, start delay, start,
// timed or polled wait, end, end delay) and the level-up steps that wait on the screen or the player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/routine/routine.h"
#include "engine/time/time.h"
#include "mapscreens/effects/hurry_shipment_effect_speed_up_until_full.h"
#include "mapscreens/effects/map_effect_context.h"
#include "mapscreens/effects/map_effect_utils.h"
#include "mapscreens/effects/shipment_effect_draw_route_to_port.h"
#include "mapscreens/levelup/location_level_up_map_steps.h"
#include "support/engine_fixture.h"

namespace mapscreens_test {
namespace {

/// A step that writes down when each of its calls came (in frames).
class RecordingStep : public sy::LocationLevelUpEffect {
  public:
    bool skip = false;
    bool finishedAtOnce = true;
    int finishAfterPolls = 0;
    std::vector<std::pair<std::string, std::int64_t>> calls;

    bool ShouldSkip(sy::MapEffectContext&, sy::MapTileLocation*) override { return skip; }
    void StartEffect(sy::MapEffectContext&, sy::MapTileLocation*) override { Note("start"); }
    void EndEffect() override { Note("end"); }
    bool HasEffectFinished() override {
        Note("poll");
        return finishedAtOnce || --finishAfterPolls < 0;
    }

  private:
    void Note(const char* what) { calls.emplace_back(what, engine::Time::frameCount()); }
};

class MapEffectsTest : public testing_support::EngineTest {
  protected:
    /// Runs the step's routine on an object of the scene; true once the routine has ended.
    void Start(std::shared_ptr<RecordingStep> step) {
        engine::GameObject& go = engine::GameObject::Create("Runner");
        runner_ = &go.AddComponent<Runner>();
        done_ = false;
        engine::StartRoutine(*runner_, Wrap(std::move(step)));
    }
    void Run(float seconds) { eng().RunFrames(static_cast<int>(seconds * 8.0f + 0.5f), 0.125); }
    bool done() const { return done_; }
    std::int64_t startFrame = 0;

  private:
    class Runner : public engine::Behaviour {};
    engine::Routine Wrap(std::shared_ptr<RecordingStep> step) {
        startFrame = engine::Time::frameCount();
        co_await sy::MapEffectUtils::RunEffect(step, ctx_, nullptr);
        done_ = true;
    }
    sy::MapEffectContext ctx_;
    Runner* runner_ = nullptr;
    bool done_ = false;
};

std::vector<std::string> Names(const RecordingStep& s) {
    std::vector<std::string> out;
    for (const auto& c : s.calls)
        out.push_back(c.first);
    return out;
}

TEST_F(MapEffectsTest, ASkippedStepStartsNothingAndWaitsForNothing) {
    auto step = std::make_shared<RecordingStep>();
    step->skip = true;
    step->startingDelay = 2.0f;
    step->duration = 3.0f;
    step->endingDelay = 1.0f;
    Start(step);
    EXPECT_TRUE(done()) << "ended at once";
    EXPECT_TRUE(step->calls.empty());
}

TEST_F(MapEffectsTest, DelaysAndDurationsAreWaitedInOrder) {
    struct Case {
        const char* what;
        float startDelay, duration, endDelay;
        bool custom;
        int polls;
        std::vector<std::string> calls;
        float endsAfter;  // seconds
    };
    const std::vector<Case> cases = {
        {"no waits: end right after start", 0, 0, 0, false, 0, {"start", "end"}, 0.0f},
        {"negative delays count as none", -1, 0, -2, false, 0, {"start", "end"}, 0.0f},
        {"start delay, duration, end delay", 0.5f, 1.0f, 0.25f, false, 0, {"start", "end"}, 1.75f},
        {"custom: finished at once, the duration not waited",
         0,
         10,
         0.5f,
         true,
         0,
         {"start", "poll", "end"},
         0.5f},
        {"custom: polled each frame", 0, 10, 0, true, 2, {"start", "poll", "poll", "poll", "end"}, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto step = std::make_shared<RecordingStep>();
        step->startingDelay = c.startDelay;
        step->duration = c.duration;
        step->endingDelay = c.endDelay;
        step->useCustomControlledDuration = c.custom;
        step->finishedAtOnce = c.polls == 0;
        step->finishAfterPolls = c.polls;
        Start(step);
        const int frames = static_cast<int>(c.endsAfter * 8.0f + 0.5f);
        if (frames > 0) {
            eng().RunFrames(frames - 1, 0.125);
            EXPECT_FALSE(done()) << "ended a frame early";
            eng().RunFrames(1, 0.125);
        }
        EXPECT_TRUE(done());
        EXPECT_EQ(Names(*step), c.calls);
    }
}

TEST_F(MapEffectsTest, TheCargoUnlockedStepWaitsOneRealSecondAndThenForItsScreen) {
    sy::LocationLevelUpUnlockCargo step;
    step.cargoUnlockedState = "CargoUnlocked";
    bool screenOpen = true;
    sy::MapEffectContext ctx;
    ctx.stateIsActive = [&](const std::string& s) { return s == "CargoUnlocked" && screenOpen; };
    step.StartEffect(ctx, nullptr);
    screenOpen = false;
    Run(0.875f);
    EXPECT_FALSE(step.HasEffectFinished()) << "not before a second";
    Run(0.25f);
    EXPECT_TRUE(step.HasEffectFinished()) << "the screen was never shown";
    step.StartEffect(ctx, nullptr);
    screenOpen = true;
    Run(2.0f);
    EXPECT_FALSE(step.HasEffectFinished()) << "the screen is still open";
    screenOpen = false;
    EXPECT_TRUE(step.HasEffectFinished());
}

TEST_F(MapEffectsTest, StepsWithoutTheirSceneDoNothingAndFinish) {
    sy::MapEffectContext ctx;  // no camera, no map, no registry
    sy::LocationLevelUpHighlightPath path;
    path.StartEffect(ctx, nullptr);
    EXPECT_TRUE(path.HasEffectFinished()) << "no path particles: finished at once";
    sy::LocationLevelUpExitEditMode exit;
    EXPECT_TRUE(exit.ShouldSkip(ctx, nullptr)) << "outside the edit mode";
    EXPECT_EQ(ctx.PlaySound("LevelUp_City"), -1) << "no sound manager: nothing plays";
}

// The new route's line runs a set number of tiles ahead of its train: the tiles behind it are full, the
// train's tile is filled to the head, the next one takes what runs past the tile's end, the rest are empty.
TEST(RouteRevealLine, FillsTheTilesUpToTheHeadAheadOfTheTrain) {
    using Step = sy::ShipmentEffectDrawRouteToPort;
    struct Case {
        int segments, trainOn;
        float fraction, ahead;
        std::vector<float> fills;
        int headSegment;
        float headFill;
    };
    const std::vector<Case> cases = {
        {4, 1, 0.5f, 1.0f, {1, 1, 0.5f, 0}, 2, 0.5f},  // halfway, one tile ahead: next tile half drawn
        {4, 0, 0.2f, 0.5f, {0.7f, 0, 0, 0}, 0, 0.7f},  // the head still on the train's tile
        {3, 2, 0.5f, 1.0f, {1, 1, 1}, 2, 1.0f},        // the last tile: the head stops at its end
        {3, -1, 0.0f, 1.0f, {1, 1, 1}, 2, 1.0f},       // the train on no tile (at the factory): all drawn
        {2, 0, 0.5f, 3.0f, {1, 1}, 1, 1.0f},           // far ahead: never past the next tile's end
    };
    for (const Case& c : cases) {
        const Step::LineFill fill = Step::FillFor(c.segments, c.trainOn, c.fraction, c.ahead);
        ASSERT_EQ(fill.fills.size(), c.fills.size());
        for (std::size_t i = 0; i < c.fills.size(); ++i)
            EXPECT_FLOAT_EQ(fill.fills[i], c.fills[i]) << "train on " << c.trainOn << ", tile " << i;
        EXPECT_EQ(fill.headSegment, c.headSegment) << "train on " << c.trainOn;
        EXPECT_FLOAT_EQ(fill.headFill, c.headFill) << "train on " << c.trainOn;
    }
    EXPECT_EQ(Step::FillFor(0, 0, 0.5f, 1.0f).headSegment, -1) << "a path without tiles draws nothing";
}

// A step whose timing routine has nothing to wait for ends it at once: the hurry with no time set waits
// only for its next delivery, and a new route's line without a tile to draw is finished at once.
TEST_F(MapEffectsTest, StepsWhoseRoutineEndsAtOnceAreNotLeftRunning) {
    sy::MapEffectContext ctx;
    sy::HurryShipmentEffectSpeedUpUntilFull hurry;
    hurry.deliveryDuration = 0.0f;
    hurry.StartEffect(ctx, {}, {});
    EXPECT_FALSE(hurry.timingRunning()) << "no time to hurry: the timing ends at once";
    EXPECT_TRUE(hurry.isHurryingDelivery()) << "the hurry waits for one more delivery";
    hurry.EndEffect();

    sy::HurryShipmentEffectSpeedUpUntilFull timed;
    timed.deliveryDuration = 2.0f;
    timed.StartEffect(ctx, {}, {});
    EXPECT_TRUE(timed.timingRunning());
    Run(0.25f);
    EXPECT_FALSE(timed.timingRunning()) << "no route left to fill: the timing ends at its first check";
    EXPECT_TRUE(timed.HasEffectFinished());
    timed.EndEffect();

    sy::ShipmentEffectDrawRouteToPort line;
    line.StartEffect(ctx, nullptr);
    EXPECT_TRUE(line.HasEffectFinished()) << "no route: nothing to draw";
    line.EndEffect();
}

}  // namespace
}  // namespace mapscreens_test
