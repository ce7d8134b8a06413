// A recorded round: a person-like drag that takes a train from its own track over to the track of its exit,
// played back into a headless round of a shipped level. The drag's delivery is scored, and the same
// recording played twice gives the same summary line.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "round/input/touch_playback.h"
#include "round/input/touch_recorder.h"
#include "round/level/headless_round.h"
#include "support/engine_fixture.h"

namespace {

constexpr const char* LEVEL = "round/level_data/mons_2";
const std::filesystem::path RECORDING =
    std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "tests/presentation/fixtures/mons_2_drag.json";

class RecordedRoundTest : public testing_support::EngineTest {
  protected:
    /// Plays the level headless from a fresh engine, with the recording replayed when `withRecording`;
    /// returns the summary line.
    std::string Play(bool withRecording) {
        RestartEngine();
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        engine::Random::InitState(1);
        std::string line;
        sy::HeadlessRound& runner = sy::HeadlessRound::Build(LEVEL, [&](const std::string& l) { line = l; });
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

TEST_F(RecordedRoundTest, TheRecordedDragIsScoredAndReplaysTheSame) {
    const std::string untouched = Play(false);
    const std::string first = Play(true);
    const std::string again = Play(true);
    ASSERT_FALSE(untouched.empty());
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, again);

    const auto a = nlohmann::json::parse(untouched);
    const auto b = nlohmann::json::parse(first);
    EXPECT_EQ(b["endReason"], "TIME_UP") << first;
    EXPECT_GT(b["score"].get<int>(), a["score"].get<int>()) << untouched << "\n" << first;
    int deliveredAlone = 0, deliveredWithDrag = 0;
    for (const auto& [destination, units] : a["deliveries"].items())
        deliveredAlone += units.get<int>();
    for (const auto& [destination, units] : b["deliveries"].items())
        deliveredWithDrag += units.get<int>();
    EXPECT_GT(deliveredWithDrag, deliveredAlone) << untouched << "\n" << first;
}

}  // namespace
