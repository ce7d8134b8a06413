// A headless round of the shipped night level (tokens and starred trains) with the recording audio device:
// every token that appears, every one taken, every star brought home and every star lost is heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/math/random.h"
#include "presentation/audio_fixture.h"
#include "presentation/headless_round_play.h"
#include "round/pickups/pickup.h"
#include "round/stars/star_power_controller.h"

namespace {

using RoundEffectSoundTest = testing_support::AudioTest;

// Adds up the plays of a cue that comes in numbered variants, prefix1 to prefix5, so a test can
// count events without knowing which variant each one played.
int CountOfNumbered(const engine::RecordingAudioDevice& log, const std::string& prefix) {
    int count = 0;
    for (int n = 1; n <= 5; ++n)
        count += log.PlayCount(prefix + std::to_string(n));
    return count;
}

// The round's own events are counted beside the device's log, and the two tallies are compared at
// the end, so no fixed number of tokens or stars is written into the test.
TEST_F(RoundEffectSoundTest, TokensAndStarsOfANightRoundAreHeard) {
    engine::Random::InitState(1);
    int tokensSpawned = 0, tokensTaken = 0, starsCollected = 0, starsLost = 0;
    // Declared outside the callback that fills it, so the subscriptions last for the whole round,
    // and after the counters, so it is destroyed before the ints its handlers refer to.
    engine::SubscriptionSet events;
    const std::string line = testing_support::PlayHeadlessRound(
        eng(), "round/level_data/mons_3", {}, nullptr, [&](sy::RoundContext& round) {
            events += round.pickups().OnTokenSpawned.Subscribe([&](sy::Pickup&) { ++tokensSpawned; });
            events +=
                round.pickups().OnPickedUpToken.Subscribe([&](sy::Train&, sy::Pickup&) { ++tokensTaken; });
            events +=
                round.stars().OnStarCollected.Subscribe([&](sy::TrainStarObject*) { ++starsCollected; });
            events += round.stars().OnStarDroppedFromTrain.Subscribe([&](sy::Train&) { ++starsLost; });
        });
    ASSERT_FALSE(line.empty()) << "the round never finished";
    // Without at least one token and one star, the comparisons below could pass as 0 against 0.
    ASSERT_GE(tokensTaken, 1) << line;
    ASSERT_GE(starsCollected, 1) << line;

    const engine::RecordingAudioDevice& log = recording();
    EXPECT_EQ(log.PlayCount("Pickup_TargetSpawn"), tokensSpawned) << log.Text();
    // Each touch of a token, and once more when it is counted as taken.
    EXPECT_GE(log.PlayCount("Pickup_TargetPickup"), 2 * tokensTaken) << log.Text();
    EXPECT_EQ(CountOfNumbered(log, "LolPop_Star_"), starsCollected) << log.Text();
    EXPECT_EQ(CountOfNumbered(log, "LolPop_Success_"), starsCollected) << log.Text();
    // Whole division: seven stars fill the bar twice, and the one left over is silent.
    EXPECT_EQ(log.PlayCount("Star_Speedup"), starsCollected / 3) << "the default bar fills at three";
    // The first loss has its own cue and later ones share another: three lost stars give one
    // Star_Lost_First and two Star_Lost, and none lost gives 0 and 0.
    EXPECT_EQ(log.PlayCount("Star_Lost_First"), std::min(starsLost, 1)) << log.Text();
    EXPECT_EQ(log.PlayCount("Star_Lost"), std::max(starsLost - 1, 0)) << log.Text();
}

TEST_F(RoundEffectSoundTest, NothingIsHeardWithSoundEffectsOff) {
    // Set before the round starts, so that even its first token falls under the zero volume.
    stored.SetSfxVolume(0.0f);
    engine::Random::InitState(1);
    int tokensTaken = 0;
    engine::Subscription taken;
    const std::string line = testing_support::PlayHeadlessRound(
        eng(), "round/level_data/mons_3", {}, nullptr, [&](sy::RoundContext& round) {
            taken =
                round.pickups().OnPickedUpToken.Subscribe([&](sy::Train&, sy::Pickup&) { ++tokensTaken; });
        });
    // Proves that there was something to hear; silence in a round without tokens would show
    // nothing.
    ASSERT_GE(tokensTaken, 1) << line;
    const engine::RecordingAudioDevice& log = recording();
    EXPECT_EQ(log.PlayCount("Pickup_TargetPickup") + log.PlayCount("Pickup_TargetSpawn"), 0) << log.Text();
    EXPECT_EQ(CountOfNumbered(log, "LolPop_Star_"), 0);
}

}  // namespace
