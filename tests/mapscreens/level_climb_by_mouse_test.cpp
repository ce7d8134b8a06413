// A new player's climb past Mons's first level, scripted by mouse on the shipped World scene: Mons tapped,
// Play pressed, the round played well (by the careful scripted player's touches) until the first level is
// completed; back on the map the choose-a-level tutorial says the next level is open, the player reads
// it, opens Mons again, clicks where the tutorial's hand points in its window, presses Play, and the round
// played is Mons's second level. Play is clicked once each round, where the laid-out window shows it; a
// reward box the map brings back from a round is taken first. The automated player's summary line, kept over
// the run, names the levels played.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "autoplay/auto_play_summary.h"
#include "engine/object/world.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "good_round_player.h"
#include "mapscreens/location/location_summary_window.h"
#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"
#include "round/states/game_state_manager.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/data/tutorials_database.h"
#include "tutorials/hints/tutorial_level_choice_pointer.h"
#include "ui/controls/two_tone_button.h"
#include "world_scene_fixture.h"

namespace mapscreens_test {
namespace {

constexpr const char* CLIMB_TUTORIAL = "Tute_ChooseLevel";
constexpr int MOST_ROUNDS_FOR_THE_FIRST_LEVEL = 3;
constexpr const char* REWARD_BOX_STATE = "SelectRewardBox";

class LevelClimbByMouseTest : public WorldSceneTest {
  protected:
    void TearDown() override {
        summary_.reset();
        WorldSceneTest::TearDown();
    }
    static engine::Vector2 CentreOf(const engine::Component& c) {
        const auto corners = engine::ui::RectTransform::Of(c.gameObject()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    /// A mouse click at `position` on the screens as they are laid out now (nothing draws them here).
    void Click(engine::Vector2 position) {
        engine::ui::Canvas::ForceUpdateCanvases();
        Tap(position);
    }
    /// A mouse click on the middle of `c` as the screens are laid out now: laid out before its place is
    /// read, or the click lands where the control stood before the last layout (nothing draws them here).
    void ClickOn(const engine::Component& c) {
        engine::ui::Canvas::ForceUpdateCanvases();
        Tap(CentreOf(c));
    }
    static std::string TopState() {
        const sy::StateManager* states = sy::StateManager::instance();
        const sy::SimpleState* top = states ? states->GetTopState() : nullptr;
        return top ? top->name() : std::string();
    }
    /// The guided first round and the map's introductions were read before: the script is about the climb.
    static void EarlierTutorialsRead() {
        const auto tutorials =
            engine::Resources::Load<sy::TutorialsDatabase>(sy::TutorialsDatabase::kResourceName);
        ASSERT_NE(tutorials, nullptr);
        for (const std::shared_ptr<sy::TutorialData>& t : tutorials->tutorialDatas)
            if (t && t->name() != CLIMB_TUTORIAL && !t->HasTutorialBeenCompleted())
                t->MarkTutorialAsFinished();
    }
    /// From Mons's detail: Play pressed by mouse, the round played to its end by the careful player, and
    /// back on the map. Whether every star came home.
    bool PlayMonsRound() {
        // A reward box the map brings first is opened and taken, as a player would, before Mons is played.
        const auto takeRewardBoxes = [&] {
            for (int i = 0; i < 40 && TopState() == REWARD_BOX_STATE; ++i) {
                Click({WIDTH * 0.5f, HEIGHT * 0.5f});
                Step(8);
            }
        };
        sy::MapTileLocation* mons = City("Mons");
        EXPECT_NE(mons, nullptr);
        if (!mons) return false;
        // Held by handle: the window goes with the World scene once the round loads.
        const engine::Ref<sy::LocationSummaryWindow> window(
            engine::FindObjectOfType<sy::LocationSummaryWindow>(true));
        EXPECT_TRUE(window.IsAlive() && window->playButton.Get());
        if (!window.IsAlive() || !window->playButton.Get()) return false;
        // Play as soon as the window offers it.
        const auto playable = [&] {
            const sy::LocationSummaryWindow* w = window.Get();
            return w && DetailFocused() && w->IsShowing() && !w->IsFading() && w->playButton.Get() &&
                   w->playButton->IsInteractable();
        };
        for (int i = 0; i < 3 && !playable(); ++i) {
            takeRewardBoxes();
            if (!DetailFocused()) {
                Step(8);
                Tap(OnScreen(*City("Mons")));
            }
            StepUntil([&] { return playable() || TopState() == REWARD_BOX_STATE; }, 10.0f);
        }
        EXPECT_TRUE(playable()) << "Mons's window offers no Play: " << TopState();
        Step(6);
        ClickOn(*window->playButton.Get());
        const bool inRound =
            StepUntil([&] { return ActiveScene() == "Game" && sy::GameStateManager::instance(); }, 30.0f);
        EXPECT_TRUE(inRound) << "Play did not start the round: "
                             << sy::StateManager::instance()->GetActiveStateString() << " "
                             << sy::LocationSummaryWindow::RefusalText();
        if (!inRound) return false;
        sy::RoundContext* round = sy::RoundContext::Of(*sy::GameStateManager::instance());
        sy::LevelStats* stats = round ? round->levelStats() : nullptr;
        EXPECT_NE(stats, nullptr);
        if (!stats || !round->level()) return false;
        summary_->JoinRound(*round->level());
        std::optional<bool> allStars;
        const engine::Subscription completed = stats->OnLevelCompleted.Subscribe(
            [&](sy::LevelStats& s) { allStars = s.DidAchieveAllStars(true); });
        GoodRoundPlayer player;
        for (int i = 0; i < 30 * 400 && !allStars; ++i) {
            player.Frame(1.0f / 30.0f);
            eng().Frame(1.0 / 30.0);
        }
        EXPECT_TRUE(allStars.has_value()) << "the round did not end";
        // The player's fingers leave the screen with the round: the map is played with the mouse.
        for (const engine::Touch& t : std::vector<engine::Touch>(engine::Input::touches()))
            engine::Input::QueueFinger(t.fingerId, engine::TouchPhase::Ended, t.position);
        EXPECT_TRUE(StepUntil([&] { return ActiveScene() == "World" && City("Mons"); }, 240.0f))
            << "scene " << ActiveScene();
        return allStars.value_or(false);
    }

    std::unique_ptr<sy::AutoPlaySummary> summary_;
};

TEST_F(LevelClimbByMouseTest, FinishMonsFirstLevelChooseTheSecondWhereTheGameShowsAndPlayIt) {
    OpenWorld();
    EarlierTutorialsRead();
    summary_ = std::make_unique<sy::AutoPlaySummary>();
    const sy::CityLocation& mons = *City("Mons")->locationData;
    ASSERT_EQ(mons.UnlockedCityLevel(), 0);
    for (int round = 0; round < MOST_ROUNDS_FOR_THE_FIRST_LEVEL && mons.UnlockedCityLevel() == 0; ++round) {
        PlayMonsRound();
        ASSERT_FALSE(HasFatalFailure());
        // The map shows what the round brought before Mons is focused again.
        StepUntil([] { return DetailFocused() || TopState() == "MapTutorial"; }, 20.0f);
    }
    ASSERT_EQ(mons.UnlockedCityLevel(), 1) << "the careful player did not bring every star home in "
                                           << MOST_ROUNDS_FOR_THE_FIRST_LEVEL << " rounds";
    // The choice stays on the level just played, and the game shows where the next is chosen.
    EXPECT_EQ(mons.CityLevelForCurrentObjective(), 0);
    if (DetailFocused()) {
        auto* window = engine::FindObjectOfType<sy::LocationSummaryWindow>();
        ASSERT_NE(window, nullptr);
        ClickOn(*window->closeButton.Get());
    }
    ASSERT_TRUE(StepUntil([] { return TopState() == "MapTutorial"; }, 10.0f))
        << "no tutorial says the level is open: " << sy::StateManager::instance()->GetActiveStateString();
    // The player reads it (a tap on its bubble for each step), opens Mons again and clicks where the hand
    // points.
    for (int i = 0; i < 2; ++i) {
        Step(30);
        Click({WIDTH * 0.3f, HEIGHT * 0.5f});
    }
    ASSERT_TRUE(StepUntil([] { return TopState() != "MapTutorial"; }, 5.0f));
    Step(8);
    Tap(OnScreen(*City("Mons")));
    ASSERT_TRUE(StepUntil([] { return DetailFocused(); }, 5.0f)) << TopState();
    Step(8);
    engine::ui::Canvas::ForceUpdateCanvases();
    Step();
    const sy::TutorialLevelChoicePointer* pointer =
        engine::FindObjectOfType<sy::TutorialLevelChoicePointer>(true);
    ASSERT_NE(pointer, nullptr);
    engine::Vector2 tip;
    ASSERT_TRUE(pointer->Tip(tip)) << "the hand does not point into Mons's window";
    Click(tip + engine::Vector2(0.0f, 14.0f));
    Step(2);
    EXPECT_EQ(mons.CityLevelForCurrentObjective(), 1) << "the click where the hand pointed chose level 2";

    PlayMonsRound();
    const nlohmann::json line = nlohmann::json::parse(summary_->ToJson());
    const std::vector<std::string> levels = line["rounds"]["levels"].get<std::vector<std::string>>();
    ASSERT_FALSE(levels.empty()) << line.dump();
    EXPECT_EQ(levels.front(), "mons_1") << line.dump();
    EXPECT_EQ(levels.back(), "mons_2") << line.dump();
}

}  // namespace
}  // namespace mapscreens_test
