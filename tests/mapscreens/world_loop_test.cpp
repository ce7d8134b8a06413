// The game as one loop on the shipped content: the World scene shows the map; a tap on Mons opens its
// detail; Play starts Mons's round; when the round is over the game comes back to the World scene with
// Mons focused, and the save holds the round.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/ui/text/text.h"
#include "mapscreens/location/location_summary_window.h"
#include "playerdata/player_progression.h"
#include "round/level/level_data.h"
#include "round/states/game_state_manager.h"
#include "tutorials/data/tutorials_database.h"
#include "ui/controls/two_tone_button.h"
#include "world_scene_fixture.h"

namespace mapscreens_test {
namespace {

class WorldLoopTest : public WorldSceneTest {};

TEST_F(WorldLoopTest, FromTheMapIntoMonssRoundAndBackWithTheRoundSaved) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    EXPECT_FALSE(DetailFocused());
    ASSERT_TRUE(sy::PlayerProgression::IsLoaded());
    const auto roundsPlayed = [] {
        const sy::PlayerDataStore& save = *sy::PlayerProgression::instance()->activePlayerData();
        return save.levelProgress.count("Mons") ? save.levelProgress.at("Mons").roundsPlayed : 0;
    };
    const int before = roundsPlayed();
    // The game's tutorials were played before (the first round's would hold it for the player's taps, the
    // map's would hold the play button): this loop is about the map and the round.
    if (const auto tutorials =
            engine::Resources::Load<sy::TutorialsDatabase>(sy::TutorialsDatabase::kResourceName))
        for (const std::shared_ptr<sy::TutorialData>& t : tutorials->tutorialDatas)
            if (t && !t->HasTutorialBeenCompleted()) t->MarkTutorialAsFinished();

    Tap(OnScreen(*mons));
    ASSERT_TRUE(DetailFocused()) << sy::StateManager::instance()->GetActiveStateString();
    EXPECT_EQ(DetailState()->focusedLocation(), mons);
    const sy::LevelLaunchConfig& config = sy::LevelController::StaticLaunchConfiguration();
    ASSERT_NE(config.CityLocation(), nullptr);
    EXPECT_EQ(config.CityLocation()->name(), "Mons");

    auto* window = engine::FindObjectOfType<sy::LocationSummaryWindow>();
    ASSERT_NE(window, nullptr);
    Step(4);  // the window fades in
    EXPECT_TRUE(window->IsShowing());
    EXPECT_EQ(window->title->text(), "Mons");
    EXPECT_EQ(window->level->text(), "Level 1 of 3");
    EXPECT_EQ(window->reason->text(), "");

    // While something keeps the round back, the window says why and Play does nothing.
    DetailState()->BlockPlaying(sy::State_LocationDetail::BlockPlayReason::StarReward);
    Step();
    EXPECT_EQ(window->reason->text(), "Collect your star rewards first");
    EXPECT_FALSE(window->playButton->interactable());
    window->playButton->onClick.Invoke();
    Step(2);
    EXPECT_EQ(ActiveScene(), "World");
    DetailState()->UnblockPlaying(sy::State_LocationDetail::BlockPlayReason::StarReward);
    Step();
    window->playButton->onClick.Invoke();

    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "Game" && sy::GameStateManager::instance(); }, 10.0f))
        << "scene " << ActiveScene();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "World" && DetailFocused(); }, 240.0f))
        << "scene " << ActiveScene();
    mons = City("Mons");
    EXPECT_EQ(DetailState()->focusedLocation(), mons);
    EXPECT_EQ(roundsPlayed(), before + 1);
    EXPECT_EQ(sy::PlayerProgression::instance()->activePlayerData()->lastPlayedLocation, mons->coordinate());
}

}  // namespace
}  // namespace mapscreens_test
