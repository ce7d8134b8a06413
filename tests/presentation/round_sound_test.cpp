// Headless rounds of shipped levels with the recording audio device: the recorded drag lays a connection
// and takes a train out by an exit, and stopped trains are run into; the device's log holds one cue for
// each of those events.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "presentation/audio_fixture.h"
#include "presentation/headless_round_play.h"
#include "support/played_round.h"
#include "track/connections/track_connection.h"
#include "track/track.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_controller.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace {

const std::filesystem::path SOUND_FIXTURES =
    std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "tests/presentation/fixtures";
const std::filesystem::path SOUND_RECORDING = SOUND_FIXTURES / "mons_2_drag.json";

/// The level as it was when its rounds here were worked out (every train a basic one), made loadable under
/// `path` so the same trains come in the same order.
std::string SoundKeptLevel(const std::string& file, const std::string& path) {
    std::ifstream in(SOUND_FIXTURES / file);
    std::stringstream text;
    text << in.rdbuf();
    engine::Resources::Add(path, engine::Resources::ParseAsset(text.str(), file));
    return path;
}

using RoundSoundTest = testing_support::AudioTest;

TEST_F(RoundSoundTest, ALaidConnectionAndAnExitAreHeard) {
    int spawned = 0, laidConnections = 0, exits = 0;
    engine::SubscriptionSet events;
    events += testing_support::PlayedRound().trains.OnTrainSpawned.Subscribe([&](sy::Train&) { ++spawned; });
    events += testing_support::PlayedRound().trains.OnFinalizedTrackConnection.Subscribe(
        [&](sy::Train&, sy::TrackConnection&) { ++laidConnections; });
    events += testing_support::PlayedRound().trains.OnTrainScoreCounted.Subscribe(
        [&](sy::Train&, bool) { ++exits; });
    const std::string line = testing_support::PlayHeadlessRound(
        eng(), SoundKeptLevel("mons_2_level.json", "round/level_data/mons_2_recorded"), SOUND_RECORDING);
    ASSERT_FALSE(line.empty());
    ASSERT_GE(laidConnections, 1);
    ASSERT_GE(exits, 1);
    const engine::RecordingAudioDevice& log = recording();
    const int laid =
        log.PlayCount("Track_Laid_Correct") + log.PlayCount("Track_Laid_Wrong") + log.PlayCount("Track_Laid");
    // One cue per event: per laid connection, per train out by an exit, a horn per train that came in.
    EXPECT_EQ(laid, laidConnections) << log.Text();
    EXPECT_EQ(log.PlayCount("Train_Exit_Correct") + log.PlayCount("Train_Exit_Wrong"), exits) << log.Text();
    int horns = 0;
    for (const char* d : {"1", "2", "3", "4", "5", "6", "7", "Any"})
        horns += log.PlayCount(std::string("Train_Horn_") + d);
    EXPECT_EQ(horns, spawned);
    EXPECT_GE(log.PlayCount("Train_Change_Start"), 1);
    EXPECT_GE(log.PlayCount("Music_Game_Intro"), 1);
}

TEST_F(RoundSoundTest, AStoppedTrainIsHitAndTheCrashIsHeard) {
    // The basic trains without their gate watchers, which would hold the trains behind out of a stopped
    // train's gate: here trains are meant to run into the stopped ones.
    {
        std::ifstream in(std::filesystem::path(SWITCHYARD_DATA_DIR) / "trains/basic.json");
        nlohmann::json basic = nlohmann::json::parse(in);
        auto& defaults = basic["trainBuilder"]["defaultComponents"];
        defaults.erase(
            std::remove(defaults.begin(), defaults.end(), nlohmann::json("trains/components/gate_watcher")),
            defaults.end());
        engine::Resources::Add("trains/basic",
                               engine::Resources::ParseAsset(basic.dump(), "trains/basic.json"));
    }
    // The shipped trains again for the tests after this one.
    const struct ShippedBasicTrainsAfter {
        ~ShippedBasicTrainsAfter() { engine::Resources::Unload("trains/basic"); }
    } shippedBasicTrainsAfter;
    // Every train is stopped as a tap would stop it once it has come in; the trains behind run into them.
    std::vector<engine::Ref<sy::Train>> trains;
    bool stopped = false;
    engine::Subscription spawned = testing_support::PlayedRound().trains.OnTrainSpawned.Subscribe(
        [&](sy::Train& t) { trains.emplace_back(&t); });
    int collisions = 0;
    engine::Subscription crashes = testing_support::PlayedRound().crashes.OnTrainCollision.Subscribe(
        [&](const sy::TrainCollisionData&) { ++collisions; });
    const std::string line = testing_support::PlayHeadlessRound(
        eng(), SoundKeptLevel("bruges_1_level.json", "round/level_data/bruges_1_basic"), {}, [&] {
            for (engine::Ref<sy::Train>& ref : trains) {
                sy::Train* t = ref.Get();
                if (!t || !t->HasBegunEntering() || t->IsExiting() || !t->engine() || !t->engine()->engineOn)
                    continue;
                t->engine()->StopEngine();
                stopped = true;
            }
        });
    ASSERT_TRUE(stopped);
    const engine::RecordingAudioDevice& log = recording();
    EXPECT_GE(log.PlayCount("Train_Brake"), 1) << log.Text();
    ASSERT_GE(collisions, 1) << line;
    EXPECT_EQ(log.PlayCount("Train_Crash"), collisions) << line;
    EXPECT_GE(log.PlayCount("Cargo_Crash_Generic"), 1);  // the coal they carried
    // A round ended by crashes hands over to the lose music.
    EXPECT_NE(line.find("CRASHED_TRAINS"), std::string::npos) << line;
    EXPECT_EQ(log.PlayCount("Music_Score_Lose_Intro"), 1);
    EXPECT_EQ(log.PlayCount("Music_Score_Win_Intro"), 0);
}

}  // namespace
