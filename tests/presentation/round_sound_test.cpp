// A headless round of a shipped level with the recording audio device: the recorded drag lays a
// connection and takes a train out by an exit, and the trains left alone crash; the device's log holds
// the cues of each.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "presentation/audio_fixture.h"
#include "round/level_controller_headless.h"
#include "round/touch_playback.h"
#include "round/touch_recording.h"
#include "trains/components/train_engine.h"
#include "trains/train.h"

namespace {

const std::filesystem::path RECORDING =
    std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "tests/presentation/fixtures/mons_2_drag.json";

class RoundSoundTest : public testing_support::AudioTest {
  protected:
    std::string Play(const char* level, bool withRecording) {
        std::string line;
        sy::HeadlessRound& runner = sy::HeadlessRound::Build(level, [&](const std::string& l) { line = l; });
        if (withRecording) {
            auto sequence = sy::RecordedTouchSequence::LoadFile(RECORDING);
            EXPECT_NE(sequence, nullptr);
            engine::GameObject& go = engine::GameObject::Create("TouchPlayback", &runner.transform());
            go.SetActive(false);
            go.AddComponent<sy::TouchPlayback>().touchSequence = std::move(sequence);
            go.SetActive(true);
        }
        for (int frame = 0; frame < 60 * 200 && line.empty(); ++frame)
            eng().Frame(1.0 / 60.0);
        return line;
    }
};

TEST_F(RoundSoundTest, ALaidConnectionAndAnExitAreHeard) {
    const std::string line = Play("round/levels/mons_2", true);
    ASSERT_FALSE(line.empty());
    const engine::RecordingAudioDevice& log = recording();
    const int laid =
        log.PlayCount("Track_Laid_Correct") + log.PlayCount("Track_Laid_Wrong") + log.PlayCount("Track_Laid");
    EXPECT_GE(laid, 1) << log.Text();
    EXPECT_GE(log.PlayCount("Train_Exit_Correct") + log.PlayCount("Train_Exit_Wrong"), 1) << log.Text();
    EXPECT_GE(log.PlayCount("Train_Horn_1") + log.PlayCount("Train_Horn_2") + log.PlayCount("Train_Horn_3"),
              1);
    EXPECT_GE(log.PlayCount("Train_Change_Start"), 1);
    EXPECT_GE(log.PlayCount("Music_Game_Intro"), 1);
}

TEST_F(RoundSoundTest, AStoppedTrainIsHitAndTheCrashIsHeard) {
    // Every train is stopped as a tap would stop it once it has come in; the trains behind run into them.
    std::vector<engine::Ref<sy::Train>> trains;
    bool stopped = false;
    engine::Subscription spawned =
        sy::Train::OnTrainSpawned.Subscribe([&](sy::Train& t) { trains.emplace_back(&t); });
    std::string line;
    sy::HeadlessRound::Build("round/levels/bruges_1", [&](const std::string& l) { line = l; });
    for (int frame = 0; frame < 60 * 200 && line.empty(); ++frame) {
        eng().Frame(1.0 / 60.0);
        for (engine::Ref<sy::Train>& ref : trains) {
            sy::Train* t = ref.Get();
            if (!t || !t->HasBegunEntering() || t->IsExiting() || !t->engine() || !t->engine()->engineOn)
                continue;
            t->engine()->StopEngine();
            stopped = true;
        }
    }
    ASSERT_TRUE(stopped);
    const engine::RecordingAudioDevice& log = recording();
    EXPECT_GE(log.PlayCount("Train_Brake"), 1) << log.Text();
    EXPECT_GE(log.PlayCount("Train_Crash"), 1) << line;
    // A round ended by crashes hands over to the lose music.
    EXPECT_NE(line.find("CRASHED_TRAINS"), std::string::npos) << line;
    EXPECT_EQ(log.PlayCount("Music_Score_Lose_Intro"), 1);
    EXPECT_EQ(log.PlayCount("Music_Score_Win_Intro"), 0);
}

}  // namespace
