// Random item spawner: check intervals, guaranteed shares of the round, chance, and the item limits.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "round/spawning/random_spawn_data.h"
#include "round/spawning/spawn_data_round.h"
#include "round/spawning/tutorial_flagged_spawn_data.h"

using sy::RandomSpawnData;
using sy::RandomSpawner;

namespace {

// Steps the random item spawner through single checks, with the share of the round set by hand. An
// update adds its time to a timer, and once a whole interval has built up the spawner decides
// whether an item is due. A true result changes no counts by itself: the caller reports back with
// DidSpawnItem and later DidClearItem, and the concurrent and per-round limits work from those
// reports. The last test covers the choice of spawn data by tutorial flags.
struct FixedProgress : sy::IRoundProgress {
    float value = 0.0f;
    float PercentOfRoundPassed() const override { return value; }
};

std::shared_ptr<RandomSpawnData> Data(float chance, float interval = 1.0f) {
    auto d = std::make_shared<RandomSpawnData>();
    d->spawnProbabilityCurve = engine::AnimationCurve::Constant(0, 1, chance);
    // Equal ends leave nothing to chance in the interval, so with the default an update of 1
    // second makes one check.
    d->spawnCheckIntervalRange = {interval, interval};
    return d;
}

TEST(RandomSpawnData, ReadsItsFields) {
    const auto saved = engine::Resources::Root();
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    auto d = engine::Resources::Load<RandomSpawnData>("round/spawn/spawn_data_random_items");
    engine::Resources::SetRoot(saved);
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(d->GetSpawnProbabilityChance(1.0f), 0.5f);
    EXPECT_EQ(d->guaranteedSpawnPercentages, (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(d->maxConcurrentSpawned, 1);
    EXPECT_EQ(d->maxInRound, 3);
    EXPECT_FLOAT_EQ(d->spawnCheckIntervalRange.from, 2);

    // An unset round limit is the largest 32-bit int, so in practice the concurrent limit is the
    // one that holds items back.
    const RandomSpawnData defaults;
    EXPECT_EQ(defaults.maxConcurrentSpawned, 2);
    EXPECT_EQ(defaults.maxInRound, 2147483647);
}

TEST(RandomSpawner, ChecksOnceAWholeIntervalHasBuiltUp) {
    FixedProgress progress;
    RandomSpawner s(&progress, Data(1.0f, 2.0f));
    EXPECT_FLOAT_EQ(s.spawnCheckInterval, 2.0f);
    EXPECT_FALSE(s.UpdateAndCheckIfSpawned(1.5f));
    // 1.5 + 1.0 = 2.5 reaches the interval of 2, and the remaining 0.5 stays in the timer for the
    // next check.
    EXPECT_TRUE(s.UpdateAndCheckIfSpawned(1.0f));
    EXPECT_FLOAT_EQ(s.timer, 0.5f);
}

// Missing data and missing progress are both allowed: the update answers false however long the
// frame is.
TEST(RandomSpawner, WithoutDataNothingSpawns) {
    RandomSpawner s(nullptr, nullptr);
    EXPECT_FALSE(s.UpdateAndCheckIfSpawned(100.0f));
    EXPECT_EQ(s.Get<RandomSpawnData>(), nullptr);
}

TEST(RandomSpawner, TwoUncollectedItemsHoldBackTheNextUntilOneIsCleared) {
    FixedProgress progress;
    RandomSpawner s(&progress, Data(1.0f));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(s.UpdateAndCheckIfSpawned(1.0f));
        s.DidSpawnItem();
    }
    // The chance is 1, so the default limit of two active items is what stops this check.
    EXPECT_FALSE(s.UpdateAndCheckIfSpawned(1.0f));
    s.DidClearItem();
    EXPECT_TRUE(s.UpdateAndCheckIfSpawned(1.0f));
    // The last true result was not reported with DidSpawnItem, so the total stays at 2 and the
    // active count at 2 − 1 = 1.
    EXPECT_EQ(s.numSpawned, 2);
    EXPECT_EQ(s.numActive, 1);
}

TEST(RandomSpawner, NoMoreThanTheRoundAllows) {
    FixedProgress progress;
    auto d = Data(1.0f);
    d->maxInRound = 1;
    RandomSpawner s(&progress, d);
    ASSERT_TRUE(s.UpdateAndCheckIfSpawned(1.0f));
    s.DidSpawnItem();
    s.DidClearItem();
    // Clearing frees a concurrent place but does not give back the round's allowance; Reset does.
    EXPECT_FALSE(s.UpdateAndCheckIfSpawned(1.0f));
    s.Reset();
    EXPECT_TRUE(s.UpdateAndCheckIfSpawned(1.0f));
}

TEST(RandomSpawner, GuaranteedItemsComeAtTheFirstCheckAfterTheirShare) {
    engine::Random::InitState(7);
    FixedProgress progress;
    auto d = Data(0.0f);
    // A chance below zero rules out even a random draw of exactly 0, so the spawns seen here come
    // from the guaranteed shares.
    d->spawnProbabilityCurve = engine::AnimationCurve::Constant(0, 1, -1.0f);  // the curve never spawns
    d->guaranteedSpawnPercentages = {0.25f, 0.75f};
    RandomSpawner s(&progress, d);
    struct Step {
        float passed;
        bool spawns;
    };
    // A share must be passed, not just reached: 0.25 gives nothing and 0.3 spawns. At 0.5 the
    // first guarantee is used up and the second is not yet due.
    for (const Step& step : {Step{0.1f, false}, Step{0.25f, false}, Step{0.3f, true}, Step{0.5f, false},
                             Step{0.76f, true}, Step{1.0f, false}}) {
        progress.value = step.passed;
        const bool spawned = s.UpdateAndCheckIfSpawned(1.0f);
        EXPECT_EQ(spawned, step.spawns) << "at " << step.passed;
        if (spawned) {
            s.DidSpawnItem();
            // Clearing keeps the active count at 0. Otherwise two items would be active at 1.0,
            // and the limit could explain that step's false.
            s.DidClearItem();
        }
    }
}

TEST(RandomSpawner, TheChanceComesFromTheDataAtTheShareOfTheRound) {
    engine::Random::InitState(3);
    FixedProgress progress;
    auto d = Data(0.0f);
    d->spawnProbabilityCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    RandomSpawner s(&progress, d);
    int early = 0, late = 0;
    // No spawn is reported, so the limits never interfere. Chances of 0.1 and 0.9 over 400 checks
    // suggest about 40 and 360 hits; the bounds leave wide room around both.
    for (int i = 0; i < 400; ++i) {
        progress.value = 0.1f;
        early += s.UpdateAndCheckIfSpawned(1.0f);
        progress.value = 0.9f;
        late += s.UpdateAndCheckIfSpawned(1.0f);
    }
    EXPECT_GT(early, 10);
    EXPECT_LT(early, 80);
    EXPECT_GT(late, 320);
}

// Makes the data's counting hook visible, so a test can tell that the spawner calls it.
class CountingData : public RandomSpawnData {
  public:
    int counted = 0;
    void CountSpawnedItem() override { ++counted; }
};

TEST(RandomSpawner, TellsTheDataOfEverySpawnedItem) {
    auto d = std::make_shared<CountingData>();
    RandomSpawner s(nullptr, d);
    s.DidSpawnItem();
    s.DidSpawnItem();
    EXPECT_EQ(d->counted, 2);
    EXPECT_EQ(s.Get<CountingData>(), d);
}

struct Flags {
    int bits = 0;
};
struct FlagCondition {
    int needs = 0;
    // All needed bits must be set, so a need of 0 holds for any flags and serves as a catch-all
    // entry.
    bool CheckCondition(const Flags& f) const { return (f.bits & needs) == needs; }
};

TEST(TutorialFlaggedSpawnData, TheFirstEntryWhoseConditionHoldsDecides) {
    auto plain = std::make_shared<RandomSpawnData>();
    auto counting = std::make_shared<CountingData>();
    sy::TutorialFlaggedSpawnData<CountingData, FlagCondition> flagged;
    flagged.tokenSpawnData = {
        {plain, FlagCondition{4}}, {counting, FlagCondition{1}}, {counting, FlagCondition{0}}};
    // Flags 1 lack bit 4 and match the second entry; flags 0 fall through to the third, which
    // needs nothing.
    EXPECT_EQ(flagged.GetRandomSpawnData(Flags{1}), counting);
    EXPECT_EQ(flagged.GetRandomSpawnData(Flags{0}), counting);
    // The first that holds is of another kind: nothing, and later entries are not tried.
    EXPECT_EQ(flagged.GetRandomSpawnData(Flags{5}), nullptr);

    sy::TutorialFlaggedSpawnData<CountingData, FlagCondition> none;
    none.tokenSpawnData = {{counting, FlagCondition{8}}};
    // 1 & 8 is 0, so no entry holds and the result is null.
    EXPECT_EQ(none.GetRandomSpawnData(Flags{1}), nullptr);
}

}  // namespace
