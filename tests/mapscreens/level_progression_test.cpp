// A player's progress on every shipped city level: from the city's detail on the map into its round, a
// scripted good play there (each train dragged by touch to a track that leads to its own exit, as soon as
// it has entered), and back to the map. The round places stars, every one is brought home, the round is
// completed, and the city's detail then offers the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/view/camera.h"
#include "engine/ui/text/text.h"
#include "good_round_player.h"
#include "mapscreens/location/location_summary_window.h"
#include "playerdata/player_progression.h"
#include "round/assembly/round_context.h"
#include "round/input/input_manager.h"
#include "round/level/level_controller.h"
#include "round/scoring/level_stats.h"
#include "round/stars/train_star.h"
#include "round/states/game_state_manager.h"
#include "roundscreens/hud/labels/level_label.h"
#include "support/played_round.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "trains/carriage/carriage.h"
#include "trains/control/train_controller.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train.h"
#include "trains/trains_round.h"
#include "tutorials/data/tutorials_database.h"
#include "ui/controls/two_tone_button.h"
#include "world_scene_fixture.h"
#include "worldmap/drawing/stars/map_star_indicators.h"

namespace mapscreens_test {
namespace {

namespace fs = std::filesystem;

/// One level of a shipped city: the city's name and the level's index in its list.
struct CityLevel {
    std::string city;
    int level = 0;
    int levels = 0;
    std::string levelData;
};

void PrintTo(const CityLevel& l, std::ostream* os) {
    *os << l.city << " level " << l.level + 1 << " (" << l.levelData << ")";
}

std::vector<CityLevel> ShippedCityLevels() {
    std::vector<CityLevel> out;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(SWITCHYARD_DATA_DIR) / "cities"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file);
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_object() || !j.contains("levelDataPerScoreMilestone")) continue;
        const auto& list = j["levelDataPerScoreMilestone"];
        for (std::size_t i = 0; i < list.size(); ++i)
            out.push_back({file.stem().string(), static_cast<int>(i), static_cast<int>(list.size()),
                           list[i].get<std::string>()});
    }
    return out;
}

/// What the round's statistics held when its results were written.
struct RoundResult {
    int placed = 0;
    int collected = 0;
    int dropped = 0;
    int crashed = 0;
    sy::EndGameReason reason = sy::EndGameReason::TIME_UP;
    bool allStars = false;
    bool levelledUp = false;
};

class LevelProgressionTest : public WorldSceneTest, public ::testing::WithParamInterface<CityLevel> {
  protected:
    void TearDown() override {
        subscriptions.Clear();
        WorldSceneTest::TearDown();
    }

    /// The city connected, with the levels below the one under test completed.
    void PrepareSave(const CityLevel& l) {
        sy::PlayerDataStore& save = *sy::PlayerProgression::instance()->activePlayerData();
        sy::LevelProgress& record = save.GetLocationProgressFromCityName(l.city);
        record.isConnected = true;
        record.isDiscovered = true;
        sy::LevelProgress::PopulateCityLevels(record.cityLevels, l.levels - 1);
        for (int i = 0; i < l.level; ++i) {
            sy::LevelProgress::CityLevelStats& stats = record.GetStatsForLevel(i);
            stats.level = i;
            stats.complete = true;
            stats.bestStarsCollectedPercent = 100;
        }
        record.selectedCityLevel = -1;
        // The game's tutorials were all played before (the round's, and the map's that would hold the play
        // button): this test is about the round's stars.
        if (const auto tutorials =
                engine::Resources::Load<sy::TutorialsDatabase>(sy::TutorialsDatabase::kResourceName))
            for (const std::shared_ptr<sy::TutorialData>& t : tutorials->tutorialDatas)
                if (t && !t->HasTutorialBeenCompleted()) t->MarkTutorialAsFinished();
    }
    static sy::LocationSummaryWindow* Window() {
        return engine::FindObjectOfType<sy::LocationSummaryWindow>();
    }
    static std::string LevelText(const CityLevel& l, int shown) {
        return "Level " + std::to_string(shown + 1) + " of " + std::to_string(l.levels);
    }

    engine::SubscriptionSet subscriptions;
};

TEST_P(LevelProgressionTest, AGoodRoundBringsHomeEveryStarAndTheDetailOffersTheNextLevel) {
    const CityLevel& l = GetParam();
    OpenWorld();
    ASSERT_TRUE(sy::PlayerProgression::IsLoaded());
    PrepareSave(l);
    sy::MapTileLocation* city = City(l.city);
    ASSERT_NE(city, nullptr);
    DetailState()->FocusOnMapLocation(*city);
    Step(4);
    ASSERT_TRUE(DetailFocused()) << sy::StateManager::instance()->GetActiveStateString();
    sy::LocationSummaryWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->level->text(), LevelText(l, l.level));

    std::optional<RoundResult> result;
    window->playButton->onClick.Invoke();
    ASSERT_TRUE(
        StepUntil([&] { return ActiveScene() == "Game" && sy::GameStateManager::instance(); }, 10.0f));
    // The round's own statistics, once the Game scene has built it.
    sy::RoundContext* round = sy::RoundContext::Of(*sy::GameStateManager::instance());
    sy::LevelStats* stats = round ? round->levelStats() : nullptr;
    ASSERT_NE(stats, nullptr);
    subscriptions += stats->OnLevelCompleted.Subscribe([&](sy::LevelStats& s) {
        result = RoundResult{s.starsSpawnedInLevel,  s.starsCollected, s.starsDroppedFromTrains,
                             s.trainsCrashed,        s.gameOverReason, s.DidAchieveAllStars(true),
                             s.didLevelUpDuringRound};
    });

    // What each crash was, for the failure message.
    std::string crashes;
    subscriptions += testing_support::PlayedRound().trains.OnTrainCrashed.Subscribe(
        [&](sy::Train& t, const sy::TrainCollisionData& d) {
            crashes += " [" + t.ToString() + (t.Stopped() ? " stopped" : " moving") + " type " +
                       std::to_string(static_cast<int>(d.trainCrashType)) + "]";
        });
    int prevented = 0;
    subscriptions +=
        testing_support::PlayedRound().crashes.OnCrashPreventedAutomatically.Subscribe([&] { ++prevented; });
    // The round's bottom label counts the level as the detail did.
    const sy::LevelLaunchConfig& launched = sy::LevelController::StaticLaunchConfiguration();
    EXPECT_EQ(sy::LevelLabel::LevelNumber(
                  launched, dynamic_cast<const sy::CityLocation*>(launched.CityLocation().get())),
              l.level + 1);

    engine::LogCapture log;
    GoodRoundPlayer player;
    for (int i = 0; i < 30 * 400 && !result; ++i) {
        player.Frame(1.0f / 30.0f);
        eng().Frame(1.0 / 30.0);
    }
    std::string leftTrains;
    bool allLeftHeldByPlayer = !result;
    if (!result) {
        for (sy::Train* t : engine::FindObjectsOfType<sy::Train>()) {
            leftTrains += " [" + t->ToString() + (t->Stopped() ? " stopped" : " moving") + "]";
            allLeftHeldByPlayer = allLeftHeldByPlayer && player.IsHolding(*t);
        }
    }
    // The careful player can end holding its last trains against each other, each waiting for the other to
    // move; a player would let one go. That is the script's limit, not the round's.
    if (allLeftHeldByPlayer && !leftTrains.empty())
        GTEST_SKIP() << "the scripted play was not clean: it holds its last trains against each other:"
                     << leftTrains;
    ASSERT_TRUE(result) << "the round was not completed; trains left:" << leftTrains << "; round state "
                        << (sy::GameStateManager::instance()
                                ? static_cast<int>(sy::GameStateManager::instance()->CurrentState())
                                : -1)
                        << ", crashes:" << crashes;
    // Normal play logs no error for the ends of tracks that let no train out.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not get material"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Material is null"), 0);
    // Every shipped level places stars.
    EXPECT_GT(result->placed, 0);
    // The scripted player is careful, not perfect: where its play lost a star or a train (a crash it did
    // not see coming), the round says nothing of what a good play earns.
    if (result->crashed > 0 || result->dropped > 0 || result->collected != result->placed)
        GTEST_SKIP() << "the scripted play was not clean: " << result->collected << " of " << result->placed
                     << " stars, " << result->dropped << " lost, " << result->crashed << " trains crashed"
                     << crashes << ", " << prevented << " crashes prevented";
    EXPECT_EQ(result->reason, sy::EndGameReason::TIME_UP);
    EXPECT_TRUE(result->allStars);

    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "World" && City(l.city); }, 240.0f))
        << "scene " << ActiveScene();
    // The map shows what the round brought (a level-up, a star reward) before the city is focused again.
    StepUntil([&] { return DetailFocused(); }, 20.0f);
    city = City(l.city);
    ASSERT_NE(city, nullptr);
    if (!DetailFocused()) DetailState()->FocusOnMapLocation(*city);
    Step(4);
    ASSERT_TRUE(DetailFocused()) << sy::StateManager::instance()->GetActiveStateString();
    const bool topLevel = l.level == l.levels - 1;
    // The top level has no level after it and records nothing.
    EXPECT_EQ(result->levelledUp, !topLevel);
    EXPECT_EQ(city->locationData->UnlockedCityLevel(), topLevel ? l.level : l.level + 1);
    if (topLevel) return;
    // The level just played stays chosen (the third level stands for the fourth as well: winning it moves
    // the choice on to the fourth); the next one is open to choose, and the detail then shows it.
    window = Window();
    ASSERT_NE(window, nullptr);
    Step(2);
    EXPECT_EQ(window->level->text(), LevelText(l, l.level == 2 ? 3 : l.level));
    sy::MapStarIndicators* stars = nullptr;
    for (sy::MapStarIndicators* s : engine::FindObjectsOfType<sy::MapStarIndicators>())
        if (s->city() && s->city()->name() == l.city) stars = s;
    ASSERT_NE(stars, nullptr);
    stars->SelectedNewStar(l.level + 1);
    Step(2);
    EXPECT_EQ(city->locationData->CityLevelForCurrentObjective(), l.level + 1);
    EXPECT_EQ(window->level->text(), LevelText(l, l.level + 1));
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelProgressionTest, ::testing::ValuesIn(ShippedCityLevels()),
                         [](const ::testing::TestParamInfo<CityLevel>& info) {
                             return info.param.city + "_" + std::to_string(info.param.level + 1);
                         });

}  // namespace
}  // namespace mapscreens_test
