// A recorded round: a person-like drag that takes a train from its own track over to the track of its exit,
// played back into a headless round of a shipped level. The drag's delivery is scored, and the same
// recording played twice gives the same summary line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "presentation/headless_round_play.h"
#include "support/engine_fixture.h"

namespace {

// The recording was made on Mons's second level as it was when every train was a basic one; the level is
// kept as it was beside the recording, so the same trains come in the same order.
constexpr const char* LEVEL = "round/level_data/mons_2_recorded";
const std::filesystem::path FIXTURES =
    std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "tests/presentation/fixtures";
const std::filesystem::path RECORDING = FIXTURES / "mons_2_drag.json";

class RecordedRoundTest : public testing_support::EngineTest {
  protected:
    /// Plays the level headless from a fresh engine, with the recording replayed when `withRecording`;
    /// returns the summary line.
    std::string Play(bool withRecording) {
        RestartEngine();
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        std::ifstream in(FIXTURES / "mons_2_level.json");
        std::stringstream text;
        text << in.rdbuf();
        engine::Resources::Add(LEVEL, engine::Resources::ParseAsset(text.str(), "mons_2_level.json"));
        engine::Random::InitState(1);
        return testing_support::PlayHeadlessRound(eng(), LEVEL,
                                                  withRecording ? RECORDING : std::filesystem::path());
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
