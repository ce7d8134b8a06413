// Pickups on a real round: a train driving through a token collects it and its reward follows after the
// delay; a token touched twice rewards once; a carriage on a spawn point keeps tokens off it until a crash
// takes the carriage away; extra time after the day is over reopens the day.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "extras_round.h"
#include "recording_effect_sounds.h"
#include "round/pickups/pickup.h"
#include "round/pickups/pickup_kinds.h"
#include "round/pickups/pickup_provider.h"
#include "round/pickups/target_pickup_counter.h"
#include "round/pickups/token_spawn_point.h"
#include "round/scoring/level_stats.h"
#include "round/spawning/random_spawn_data.h"
#include "round/states/last_train_movement.h"
#include "support/played_round.h"
#include "trains/carriage/carriage.h"
#include "trains/components/driving/train_engine.h"
#include "trains/crash/train_crash_manager.h"
#include "trains/trains_round.h"

namespace {

// The tests expect this token to add 2 s to the day. The spawn data written in the blocked-point
// test names the same template.
constexpr const char* EXTRA_TIME = "round/pickups/extra_time_token";

// Adds a sound recorder and a count of collected tokens to the round. The count rises at the
// moment of collection, before the token's reward is given, so tests can look at the state between
// the two.
class PickupTest : public extras_testing::ExtrasRoundTest {
  protected:
    void SetUp() override {
        ExtrasRoundTest::SetUp();
        // Only stores the pointer; the base StartRound passes it to the context. The recorder is a
        // member of the fixture, so it outlives the round that uses it.
        effectSounds = &sounds;
    }
    /// The round, with its tokens taken counted.
    void StartRound() {
        ExtrasRoundTest::StartRound();
        picked =
            context->pickups().OnPickedUpToken.Subscribe([this](sy::Train&, sy::Pickup&) { ++pickedUp; });
    }
    void TearDown() override {
        // Dropped before the engine is taken down, because the callback writes to this fixture.
        picked.Reset();
        ExtrasRoundTest::TearDown();
    }
    static sy::PickupProvider& Provider() { return *sy::PickupProvider::instance(); }
    // Finds a token object in the world, or null. This differs from AreAnyPickupsWaiting, which
    // turns false at collection while the object remains until its reward is done.
    static sy::Pickup* TokenOnField() { return engine::FindObjectOfType<sy::Pickup>(); }

    extras_testing::RecordingEffectSounds sounds;
    engine::Subscription picked;
    int pickedUp = 0;
};

TEST_F(PickupTest, ATrainDrivingThroughATokenCollectsItAndTheRewardFollows) {
    StartRound();
    SpawnPoint({0.0f, 0.0f, 100.0f});  // on the upper track
    ASSERT_TRUE(Provider().CreateTokenInWorld(EXTRA_TIME));
    EXPECT_TRUE(sy::PickupProvider::AreAnyPickupsWaiting());
    // Read before the train is placed, so both later checks compare with the day's end as it was
    // without the reward.
    const float end = sy::GameTimer::instance()->levelEndTime();
    Spawn("trains/basic", "Upper", sy::Heading::Right, "2");
    ASSERT_TRUE(RunUntil([&] { return pickedUp > 0; }, 60.0)) << "the train never touched the token";
    EXPECT_FALSE(sy::PickupProvider::AreAnyPickupsWaiting()) << "a collected token leaves the field at once";
    EXPECT_FLOAT_EQ(sy::GameTimer::instance()->levelEndTime(), end) << "the reward waits for its delay";
    // Longer than the token's delay, so the reward has been given and the day ends 2 s later than
    // before.
    RunFor(0.6);
    EXPECT_FLOAT_EQ(sy::GameTimer::instance()->levelEndTime(), end + 2.0f);
    EXPECT_EQ(TokenOnField(), nullptr) << "the finished token is destroyed";
    EXPECT_EQ(Stats().numPickupsThisRound, 1);
    EXPECT_EQ(sy::TargetPickupCounter::instance()->tokensCollected, 1);
    EXPECT_EQ(pickedUp, 1);
}

TEST_F(PickupTest, TwoTouchesInOneFrameRewardOnceAndSoundTwice) {
    StartRound();
    // Away from both tracks, which lie at z 100 and z 0, so the train cannot touch the token and
    // the Collect calls below are the only touches.
    SpawnPoint({0.0f, 0.0f, -200.0f});
    ASSERT_TRUE(Provider().CreateTokenInWorld(EXTRA_TIME));
    sy::Pickup* token = TokenOnField();
    ASSERT_NE(token, nullptr);
    eng().Frame(extras_testing::FRAME);
    sy::Train& train = Spawn("trains/basic", "Upper", sy::Heading::Right, "2");
    const float end = sy::GameTimer::instance()->levelEndTime();
    // Empties the recorder, so sounds from the setup are not counted.
    sounds.Take();
    token->Collect(train);
    token->Collect(train);
    EXPECT_EQ(pickedUp, 1);
    int touchSounds = 0;
    // Compares whole strings. A sound played with a variation is recorded as "sound/variation" and
    // would not match.
    for (const std::string& s : sounds.Take())
        if (s == sy::Pickup::PICKUP_SOUND) ++touchSounds;
    // One for each touch, one from the counter for the one collection.
    EXPECT_EQ(touchSounds, 3);
    // Leaves time for a second reward to show up: the end must move by 2 s, not 4.
    RunFor(1.0);
    EXPECT_FLOAT_EQ(sy::GameTimer::instance()->levelEndTime(), end + 2.0f);
}

TEST_F(PickupTest, ACarriageOnTheOnlyPointKeepsTokensOffUntilACrashTakesItAway) {
    // The curve stays at 1 from start to end and the checks come every 0.5 s, so chance plays no
    // part: a free point gets a token at the next check, up to one at a time.
    data().Write("round/pickups/every_check.json", R"({"type": "PickupSpawnData",
        "spawnProbabilityCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 1}]},
        "maxConcurrentSpawned": 1, "spawnCheckIntervalRange": {"from": 0.5, "to": 0.5},
        "tokenTypes": ["round/pickups/extra_time_token"]})");
    // Has to be set before StartRound, which builds the round from this level.
    level->tokenSpawnDataOverride = "round/pickups/every_check";
    StartRound();
    sy::Train& train = Spawn("trains/basic", "Lower", sy::Heading::Right, "1");
    // Lets the train drive in from the left until its locomotive is past x -150, so that it stands
    // on the track when it is stopped.
    ASSERT_TRUE(RunUntil([&] { return train.Locomotive()->transform().position().x > -150.0f; }, 60.0));
    train.engine()->StopEngineImmediately();
    RunFor(0.2);
    // Placed exactly under the standing locomotive, which makes the only point a blocked one.
    SpawnPoint(train.Locomotive()->transform().position());
    // Covers about four checks at 0.5 s each, and all of them must come away without a token.
    RunFor(2.0);
    EXPECT_EQ(TokenOnField(), nullptr) << "the only point is blocked";
    ASSERT_NE(Provider().spawner(), nullptr);
    EXPECT_EQ(Provider().spawner()->numSpawned, 0) << "a spawn without a free point is not counted";
    // Announces the carriages as crashed without a real crash. The train stays where it is, so it
    // is the announcement, and not an empty track, that frees the point.
    testing_support::PlayedRound().crashes.OnNewCarriagesWaitingToBeSalvaged.Invoke(train.carriages(), {},
                                                                                    nullptr);
    RunFor(1.0);
    // The standing train may take the new token at once; either way one has come.
    EXPECT_GE(Provider().spawner()->numSpawned, 1) << "the crashed carriages no longer block the point";
}

TEST_F(PickupTest, ExtraTimeAfterTheDayIsOverReopensTheDayUpToItsMaximum) {
    StartRound();
    Spawn("trains/basic", "Upper", sy::Heading::Right, "2");  // keeps the round waiting for it
    sy::GameTimer& timer = *sy::GameTimer::instance();
    timer.DebugEndTimer();
    RunFor(0.1);
    ASSERT_TRUE(timer.dayOver());
    const float end = timer.levelEndTime();
    // Created directly, without the provider or a train, and rewarded by hand, so neither a touch
    // nor a delay is involved.
    auto& token = engine::GameObject::Create("Token").AddComponent<sy::Pickup_ExtraTime>();
    token.DoReward();
    EXPECT_FALSE(timer.dayOver());
    EXPECT_FLOAT_EQ(timer.levelEndTime(), std::min(end + 2.0f, timer.maximumLevelTime()));
    // The seconds are shown with two decimals, so 2 becomes "2.00".
    EXPECT_EQ(token.GetFlavourText(), "2.00");
}

TEST_F(PickupTest, TheLastTrainIsNotHurriedWhileATokenWaits) {
    StartRound();
    SpawnPoint({-300.0f, 0.0f, 0.0f});  // on the lower track, away from the train
    ASSERT_TRUE(Provider().CreateTokenInWorld(EXTRA_TIME));
    sy::Train& train = Spawn("trains/basic", "Upper", sy::Heading::Right, "2");
    RunFor(0.5);
    // The track joins 1 and 2 and the train is bound for 2, so it is already on its last track and
    // the waiting token is what holds the hurry back.
    ASSERT_TRUE(train.IsOnTargetTrack());
    // There may be no mover at all while no train has been hurried, so a null instance counts as
    // not hurried.
    auto hurried = [&] {
        const sy::LastTrainMovement* mover = sy::LastTrainMovement::moverInstance();
        return mover && !mover->lastTrains().empty();
    };
    sy::LevelController::instance()->BoostFinalTrainIfPossible();
    EXPECT_FALSE(hurried()) << "the token may still be taken";
    sy::Pickup* token = TokenOnField();
    ASSERT_NE(token, nullptr);
    // Takes the token off the field without collecting it, so the same call below runs with only
    // that one thing changed.
    Provider().RemovePickup(*token);
    sy::LevelController::instance()->BoostFinalTrainIfPossible();
    EXPECT_TRUE(hurried()) << "with the field clear the last train is hurried out";
}

TEST_F(PickupTest, PercentSmashedRoundsToAWholeNumber) {
    auto& counter = engine::GameObject::Create("Counter").AddComponent<sy::TargetPickupCounter>();
    // Two of three is 66.67 percent, which rounds up to 67; cutting off the decimals would give
    // 66.
    counter.tokensSpawned = 3;
    counter.tokensCollected = 2;
    EXPECT_EQ(counter.GetPercentSmashed0To100(), 67);
    // The collected count is still 2 here, so the 0 comes from the case with no tokens spawned,
    // which cannot be divided.
    counter.tokensSpawned = 0;
    EXPECT_EQ(counter.GetPercentSmashed0To100(), 0) << "no token yet: none smashed";
}

}  // namespace
