// Spawn tuning assets: fields and defaults, the difficulty scale and what follows it, load errors.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "round/spawning/controlled_spawn_data.h"
#include "round/spawning/spawn_data.h"
#include "round/spawning/spawn_data_round.h"
#include "support/engine_fixture.h"

using sy::FloatRange;
using sy::SpawnData;

namespace {

// Covers spawn tuning assets from the file to the values used in play. The first fixture reads the
// shipped test data and installs a hand-set difficulty and round share as the current round, from
// which the spawn data works out its difficulty scale. Ranges and train counts are then
// interpolated by that scale at the moment they are asked for. The second fixture writes small
// JSON files to a temporary root and checks which bad values are mended, which are left out, and
// which make the level's load fail.
struct FixedDifficulty : sy::IRoundDifficulty {
    float value = 0.0f;
    float ActiveDifficulty() const override { return value; }
};
struct SpawnFixedProgress : sy::IRoundProgress {
    float value = 0.0f;
    float PercentOfRoundPassed() const override { return value; }
};

class SpawnDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = engine::Resources::Root();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        // The current round is held by pointer and read at each use, so changing a fixture's value
        // takes effect at the next call.
        sy::IRoundDifficulty::SetCurrent(&difficulty);
        sy::IRoundProgress::SetCurrent(&progress);
    }
    // The fixture's own objects are registered, so they must be cleared before they are destroyed
    // or the next reader would follow a dangling pointer. One test clears them itself, so a second
    // Clear has to be harmless.
    void TearDown() override {
        sy::IRoundDifficulty::Clear(&difficulty);
        sy::IRoundProgress::Clear(&progress);
        engine::Resources::SetRoot(saved);
    }
    // The scale follows the difficulty curve alone while the minimum curve is flat at 0.
    static SpawnData LinearScale() {
        SpawnData d;
        d.difficultyCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        // The default minimum curve climbs to 0.1 and could lift a low scale late in the round; a
        // flat 0 rules that out.
        d.minimumDifficultyCurve = engine::AnimationCurve::Constant(0, 1, 0);
        return d;
    }

    std::filesystem::path saved;
    FixedDifficulty difficulty;
    SpawnFixedProgress progress;
};

// A failure is reported at the lines in here, not at the caller's, so wrap calls in SCOPED_TRACE
// where the range would be unclear.
void ExpectRange(const FloatRange& r, float from, float to) {
    EXPECT_FLOAT_EQ(r.from, from);
    EXPECT_FLOAT_EQ(r.to, to);
}

TEST_F(SpawnDataTest, AnEmptyAssetHasEveryDefault) {
    auto d = engine::Resources::Load<SpawnData>("round/spawn/spawn_data_defaults");
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->overrideSpawning.empty());
    EXPECT_FLOAT_EQ(d->startingEfficiencyValue, 0.25f);
    EXPECT_EQ(d->startingEfficiencyVolume, 12);
    EXPECT_EQ(d->efficiencyListSize, 30);
    EXPECT_FLOAT_EQ(d->stoppedTrainWeight, 0.5f);
    ExpectRange(d->distanceEfficiencyRange, 0.91f, 1.05f);
    ExpectRange(d->stoppedTimeRange, 0, 1);
    EXPECT_FLOAT_EQ(d->costOfMissingTrain, 0.1f);
    EXPECT_FLOAT_EQ(d->costOfCrashingTrain, 0.1f);
    ExpectRange(d->acceptedEfficiencyRange, 0, 1);
    EXPECT_EQ(d->difficultyCurve, engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
    EXPECT_EQ(d->minimumDifficultyCurve, engine::AnimationCurve::EaseInOut(0, 0, 0.1f, 0.1f));
    EXPECT_FLOAT_EQ(d->maxDifficultyIncreasePerSecond, 0.5f);
    EXPECT_FLOAT_EQ(d->maxDifficultyDecreasePerSecond, 1.0f);
    EXPECT_TRUE(d->useEfficiencyRating);
    EXPECT_EQ(d->startingNumTrains, 0);
    EXPECT_EQ(d->finalNumTrains, 0);
    ExpectRange(d->minSpawnTime, 0, 0);
    ExpectRange(d->maxSpawnTime, 0, 0);
    ExpectRange(d->trainWarningTime, 0, 0);
    ExpectRange(d->trainSpeedMultiplier, 1, 1.2f);
    // These ranges run from scale 0 to scale 1, not from small to large, so 3 to 2 means that the
    // lock time shrinks as the difficulty rises.
    ExpectRange(d->exitLockLimits.currentTrackTime, 3, 2);
    ExpectRange(d->exitLockLimits.desiredTime, 3, 2);
    ExpectRange(d->exitLockLimits.successTrackTime, 3, 2);
    ExpectRange(d->exitLockLimits.stoppedModifier, 0.5f, 0.5f);
    EXPECT_FALSE(d->blockOpposingSpawns);
    EXPECT_TRUE(d->boostedTrainsDontChangeEfficiency);
    EXPECT_FLOAT_EQ(d->levelTimeToCutoffSpawning, 0);

    const sy::ExitLockLimits direct;
    EXPECT_FLOAT_EQ(direct.currentTrackTime, 1);
    EXPECT_FLOAT_EQ(direct.desiredTime, 1);
    EXPECT_FLOAT_EQ(direct.successTrackTime, 1);
    EXPECT_FLOAT_EQ(direct.stoppedModifier, 0.5f);
}

TEST_F(SpawnDataTest, ReadsEveryAuthoredField) {
    auto d = engine::Resources::Load<SpawnData>("round/spawn/spawn_data_every_field");
    ASSERT_TRUE(d);
    ASSERT_EQ(d->overrideSpawning.size(), 2u);
    // This compares pointers: a list named by its path must be the same object that a separate
    // load of that path returns, not an equal copy.
    EXPECT_EQ(d->overrideSpawning[0],
              engine::Resources::Load<sy::ControlledSpawnData>("round/spawn/spawn_data_scripted_intro"));
    ASSERT_EQ(d->overrideSpawning[1]->spawnData.size(), 1u);
    EXPECT_EQ(d->overrideSpawning[1]->spawnData[0].trackName, "East");
    EXPECT_FLOAT_EQ(d->startingEfficiencyValue, 0.4f);
    EXPECT_EQ(d->startingEfficiencyVolume, 8);
    EXPECT_EQ(d->efficiencyListSize, 20);
    EXPECT_FLOAT_EQ(d->stoppedTrainWeight, 0.25f);
    ExpectRange(d->distanceEfficiencyRange, 0.8f, 1.1f);
    ExpectRange(d->stoppedTimeRange, 0.5f, 4);
    EXPECT_FLOAT_EQ(d->costOfMissingTrain, 0.2f);
    EXPECT_FLOAT_EQ(d->costOfCrashingTrain, 0.05f);
    ExpectRange(d->acceptedEfficiencyRange, 0.1f, 0.9f);
    // An ease-in-out curve lies below the straight line at 0.3, so this value tells the authored
    // curve from the default. At 0.5 the two would agree.
    EXPECT_FLOAT_EQ(d->difficultyCurve.Evaluate(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(d->minimumDifficultyCurve.Evaluate(0), 0.2f);
    EXPECT_FLOAT_EQ(d->maxDifficultyIncreasePerSecond, 2);
    EXPECT_FLOAT_EQ(d->maxDifficultyDecreasePerSecond, 3);
    EXPECT_FALSE(d->useEfficiencyRating);
    EXPECT_EQ(d->startingNumTrains, 2);
    EXPECT_EQ(d->finalNumTrains, 7);
    // A range with its larger end first is kept as authored here. The accepted efficiency range is
    // different: its ends get put in order on load.
    ExpectRange(d->minSpawnTime, 4, 1);
    ExpectRange(d->maxSpawnTime, 8, 3);
    ExpectRange(d->trainWarningTime, 1.5f, 0.5f);
    ExpectRange(d->trainSpeedMultiplier, 0.9f, 1.4f);
    ExpectRange(d->exitLockLimits.currentTrackTime, 4, 1);
    ExpectRange(d->exitLockLimits.desiredTime, 5, 2);
    ExpectRange(d->exitLockLimits.successTrackTime, 6, 3);
    ExpectRange(d->exitLockLimits.stoppedModifier, 0.7f, 0.3f);
    EXPECT_TRUE(d->blockOpposingSpawns);
    EXPECT_FALSE(d->boostedTrainsDontChangeEfficiency);
    EXPECT_FLOAT_EQ(d->levelTimeToCutoffSpawning, 6);
}

// The two curves have different inputs: the main one is read at the active difficulty, the minimum
// one at the share of the round passed.
TEST_F(SpawnDataTest, TheScaleIsTheLargerOfTheTwoCurves) {
    SpawnData d;
    d.difficultyCurve = engine::AnimationCurve::Constant(0, 1, 0.2f);
    d.minimumDifficultyCurve = engine::AnimationCurve::Constant(0, 1, 0.5f);
    EXPECT_FLOAT_EQ(d.GetDifficultyScale(), 0.5f);

    d.difficultyCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    d.minimumDifficultyCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.5f);
    difficulty.value = 0.3f;
    progress.value = 0.8f;
    // The main curve gives 0.3 and the minimum gives 0.8 × 0.5 = 0.4, so the minimum decides.
    EXPECT_FLOAT_EQ(d.GetDifficultyScale(), 0.4f);  // the round's time has passed the player's level
    difficulty.value = 0.7f;
    EXPECT_FLOAT_EQ(d.GetDifficultyScale(), 0.7f);  // read afresh at each use
}

// With no current difficulty the starting efficiency value stands in for it, and with no current
// progress the load of the round's time adds nothing to the flat minimum curve.
TEST_F(SpawnDataTest, WithoutARoundTheScaleStartsAtTheStartingDifficulty) {
    sy::IRoundDifficulty::Clear(&difficulty);
    sy::IRoundProgress::Clear(&progress);
    SpawnData d = LinearScale();
    d.startingEfficiencyValue = 0.25f;
    EXPECT_FLOAT_EQ(d.GetDifficultyScale(), 0.25f);
    d.acceptedEfficiencyRange = {0.4f, 1.0f};
    // The starting value 0.25 lies below the accepted range, so it is raised to the lower end,
    // 0.4.
    EXPECT_FLOAT_EQ(d.GetDifficultyScale(), 0.4f);
}

TEST_F(SpawnDataTest, RangesAndExitLocksFollowTheScaleUnclamped) {
    SpawnData d = LinearScale();
    d.trainWarningTime = {2, 1};
    d.trainSpeedMultiplier = {1, 1.2f};
    struct Case {
        float scale, exitLock, warning, speed;
    };
    // At scale 0.5 the default lock range gives 3 + 0.5 × (2 − 3) = 2.5, the warning 2 + 0.5 × (1
    // − 2) = 1.5 and the speed 1 + 0.5 × 0.2 = 1.1.
    for (const Case& c : {Case{0, 3, 2, 1}, Case{0.5f, 2.5f, 1.5f, 1.1f}, Case{1, 2, 1, 1.2f}}) {
        SCOPED_TRACE(c.scale);
        difficulty.value = c.scale;
        const sy::ExitLockLimits l = d.exitLocks();
        EXPECT_FLOAT_EQ(l.currentTrackTime, c.exitLock);
        EXPECT_FLOAT_EQ(l.desiredTime, c.exitLock);
        EXPECT_FLOAT_EQ(l.successTrackTime, c.exitLock);
        // Both ends of the default range are 0.5, so the scale has no effect on this one.
        EXPECT_FLOAT_EQ(l.stoppedModifier, 0.5f);
        EXPECT_FLOAT_EQ(d.warningTimeMultiplier(), c.warning);
        EXPECT_FLOAT_EQ(d.speedMultiplier(), c.speed);
    }
    // A curve may exceed 1, and the interpolation then runs past the end of the range: 0 + 1.5 × 2
    // = 3.
    d.difficultyCurve = engine::AnimationCurve::Constant(0, 1, 1.5f);
    EXPECT_FLOAT_EQ(d.GetForDifficulty({0, 2}), 3.0f);
}

TEST_F(SpawnDataTest, DifficultyBasedCountsRoundHalvesToEven) {
    struct Case {
        int min, max;
        float scale;
        int expected;
    };
    // 0 to 5 at 0.5 is 2.5 and goes down to 2, while 0 to 7 is 3.5 and goes up to 4; rounding
    // halves upwards would give 3 for the first. A range may also fall: 3 to 1 at 0.5 is 2.
    for (const Case& c : {Case{0, 5, 0.5f, 2}, Case{0, 7, 0.5f, 4}, Case{2, 7, 0, 2}, Case{2, 7, 1, 7},
                          Case{2, 8, 0.25f, 4}, Case{3, 1, 0.5f, 2}}) {
        EXPECT_EQ(SpawnData::GetDifficultyBasedValue(c.min, c.max, c.scale), c.expected)
            << c.min << ".." << c.max << " at " << c.scale;
    }
    SpawnData d = LinearScale();
    difficulty.value = 0.5f;
    // The member version takes the scale from the current round: 1 + 0.5 × 3 = 2.5, which rounds
    // to 2.
    EXPECT_EQ(d.GetDifficultyBasedValue(1, 4), 2);
}

// Gives a test an empty asset root of its own and captures the log. The old root returns in
// TearDown, while the temporary directory still exists.
class SpawnDataFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = engine::Resources::Root();
        engine::Resources::SetRoot(dir.path());
    }
    void TearDown() override { engine::Resources::SetRoot(saved); }

    std::filesystem::path saved;
    testing_support::TempDir dir;
    engine::LogCapture log;
};

// The result is null for an empty path, a missing file and a malformed one alike, so callers must
// check it; the log says which level failed.
TEST_F(SpawnDataFileTest, ALevelWithoutSpawnDataIsALoadError) {
    EXPECT_EQ(SpawnData::LoadForLevel("", "Mons 1"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Level 'Mons 1' has no spawn data"), 1);

    EXPECT_EQ(SpawnData::LoadForLevel("round/spawn/missing", "Mons 2"), nullptr);
    EXPECT_TRUE(log.Contains("Level 'Mons 2': spawn data 'round/spawn/missing' could not be loaded"));

    // The wrong type leaves two traces: one message about the field and one about the level. The
    // parsing error does not reach the caller as an exception.
    dir.Write("round/spawn/broken.json", R"({"type": "SpawnData", "minSpawnTime": "soon"})");
    EXPECT_EQ(SpawnData::LoadForLevel("round/spawn/broken", "Mons 3"), nullptr);
    EXPECT_TRUE(log.Contains("minSpawnTime"));
    EXPECT_TRUE(log.Contains("Level 'Mons 3': spawn data 'round/spawn/broken' could not be loaded"));

    dir.Write("round/spawn/good.json", R"({"type": "SpawnData", "finalNumTrains": 4})");
    auto d = SpawnData::LoadForLevel("round/spawn/good", "Mons 4");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->finalNumTrains, 4);
}

// These two faults do not stop the load. A list size of 0 falls back to the default 30, while the
// reversed range keeps its numbers and has its ends swapped. Both are logged once.
TEST_F(SpawnDataFileTest, ValuesThatWouldBreakTheDifficultyAreMended) {
    dir.Write(
        "round/spawn/bad.json",
        R"({"type": "SpawnData", "efficiencyListSize": 0, "acceptedEfficiencyRange": {"from": 0.8, "to": 0.2}})");
    auto d = engine::Resources::Load<SpawnData>("round/spawn/bad");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->efficiencyListSize, 30);
    ExpectRange(d->acceptedEfficiencyRange, 0.2f, 0.8f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "efficiencyListSize"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "acceptedEfficiencyRange"), 1);
}

// Train counts are refused, not mended. The accepted values run from 0 to 1000 inclusive, and -1
// and 1001 lie just outside.
TEST_F(SpawnDataFileTest, TrainCountsOutOfRangeMakeTheLevelALoadError) {
    struct Case {
        const char* field;
        const char* value;
    };
    // 2147483647 still fits a 32-bit int but is far above the limit. 2147483648 does not fit, so
    // it must be caught before a conversion could turn it into another number.
    const Case cases[] = {{"startingNumTrains", "2147483647"},
                          {"finalNumTrains", "-1"},
                          {"finalNumTrains", "1001"},
                          {"startingNumTrains", "2147483648"}};
    int n = 0;
    for (const Case& c : cases) {
        // The log keeps the messages of earlier cases, and finalNumTrains occurs twice, so a file
        // name of its own ties a message to its case.
        const std::string name = "round/spawn/counts_" + std::to_string(n++);
        dir.Write(name + ".json",
                  std::string(R"({"type": "SpawnData", ")") + c.field + "\": " + c.value + "}");
        EXPECT_EQ(SpawnData::LoadForLevel(name, "Mons 9"), nullptr) << c.field << " " << c.value;
        EXPECT_TRUE(log.Contains(name + ".json: field '" + c.field + "'")) << c.field << " " << c.value;
    }
    // Both ends of the accepted range load, which shows that the bounds are inclusive.
    dir.Write("round/spawn/counts_ok.json",
              R"({"type": "SpawnData", "startingNumTrains": 0, "finalNumTrains": 1000})");
    EXPECT_NE(SpawnData::LoadForLevel("round/spawn/counts_ok", "Mons 9"), nullptr);
}

// One bad entry does not cost the asset its other lists. The entries may be paths or inline
// objects, and the inline one here needs no type field.
TEST_F(SpawnDataFileTest, AScriptedListThatCannotBeLoadedIsLeftOut) {
    dir.Write("round/spawn/lists.json",
              R"({"type": "SpawnData", "overrideSpawning": ["round/spawn/nowhere", {"spawnData": []}]})");
    auto d = engine::Resources::Load<SpawnData>("round/spawn/lists");
    ASSERT_TRUE(d);
    // The list that remains is the inline one; having no points is no reason to drop it.
    EXPECT_EQ(d->overrideSpawning.size(), 1u);
    EXPECT_TRUE(log.Contains("spawn list 'round/spawn/nowhere' could not be loaded"));
}

}  // namespace
