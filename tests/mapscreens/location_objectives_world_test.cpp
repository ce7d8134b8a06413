// The location window's objective on the shipped World scene, with the save kept in the test's own
// folder: a completed objective of Mons is claimed when Mons is tapped, once however often the player
// taps or the lists reload; its reward box opens in the reward window and what it holds reaches the save
// file on disk. While the claim runs the map is held: no taps on cities, no camera panning, no round.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "economy/currency/currency.h"
#include "economy/currency/currency_manager.h"
#include "engine/assets/resources.h"
#include "engine/settings/settings.h"
#include "engine/ui/core/canvas.h"
#include "mapscreens/location/location_objective_panel.h"
#include "mapscreens/location/location_summary_window.h"
#include "objectives/objective_progress_record.h"
#include "objectives/objective_system_manager.h"
#include "objectives/rewards/container_queue_slot.h"
#include "objectives/rewards/objective_reward_selector.h"
#include "objectives/rewards/reward_box.h"
#include "objectives/rewards/reward_box_opener.h"
#include "playerdata/device/install_id.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "round/states/game_state_manager.h"
#include "roundscreens/scorescreen/game_reward_view.h"
#include "tutorials/data/tutorial_data.h"
#include "tutorials/data/tutorials_database.h"
#include "ui/controls/two_tone_button.h"
#include "world_scene_fixture.h"
#include "worldmap/camera/world_panning.h"

namespace {

using sy::LocationObjectivePanel;
using sy::objectives::CityObjective;
using sy::objectives::ObjectiveSystemManager;
using Look = LocationObjectivePanel::Look;
using State = sy::ObjectiveProgress::State;

class LocationObjectivesWorldTest : public mapscreens_test::WorldSceneTest {
  protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        sy::economy::CurrencyManager::ResetInstance();
        // The save goes to a settings file of the test's own, as the game's goes to the user's.
        ASSERT_TRUE(engine::Settings::Main().Load(engine::Settings::FileIn(saveDir.path())));
        // The balances file their changes under the install id, as the boot's do.
        sy::InstallID::SafeInit();
        sy::PerDeviceInt::SetInstallIDProvider(sy::InstallID::instance());
    }
    void TearDown() override {
        sy::economy::CurrencyManager::ResetInstance();
        // The objective system lives for the run; this test's objectives must not reach the next test.
        if (ObjectiveSystemManager* s = ObjectiveSystemManager::instance())
            engine::DestroyImmediate(&s->gameObject());
        WorldSceneTest::TearDown();
        engine::Settings::Main().Load(std::filesystem::path());  // memory only again
    }
    /// The World scene with the objective system the preloader's boot would have made, and Mons's
    /// first objective open.
    void OpenWithObjectives() {
        OpenWorld();
        ObjectiveSystemManager::Init();
        system = ObjectiveSystemManager::instance();
        ASSERT_NE(system, nullptr);
        eng().scenes().DontDestroyOnLoad(system->gameObject());  // it lives for the run, as the boot's
        Step(2);
        mons = City("Mons");
        ASSERT_NE(mons, nullptr);
        if (!Objective()) system->OpenObjectiveInLocation(mons->locationData.get());
        ASSERT_NE(Objective(), nullptr) << "Mons has an objective";
        if (sy::PlayerDataStore* save = sy::ActiveSave()) save->QueuedRewards().queuedContainerNames.clear();
    }
    CityObjective* Objective() const {
        return system->GetHighestPriorityHomeCityObjective(*mons->locationData);
    }
    LocationObjectivePanel* Panel() const {
        const sy::WorldMapScreens* screens = engine::FindObjectOfType<sy::WorldMapScreens>();
        return screens && screens->window() ? screens->window()->objectivePanel.Get() : nullptr;
    }
    static std::size_t QueuedBoxes() {
        sy::PlayerDataStore* save = sy::ActiveSave();
        return save ? save->QueuedRewards().queuedContainerNames.size() : 0;
    }
    static std::int64_t Coins() {
        return sy::economy::CurrencyManager::Balance(sy::economy::Currency::Coins());
    }
    /// The save as the settings file on disk holds it.
    static nlohmann::json SaveOnDisk() {
        engine::Settings disk;
        if (!disk.Load(engine::Settings::Main().Path())) return {};
        return nlohmann::json::parse(
            disk.GetString(sy::PlayerProgression::PlayerPrefsKeys::PLAYER_DATA, "{}"), nullptr, false);
    }
    static sy::LocationSummaryWindow* screensWindow() {
        const sy::WorldMapScreens* screens = engine::FindObjectOfType<sy::WorldMapScreens>();
        return screens ? screens->window() : nullptr;
    }
    std::string TopState() const { return sy::StateManager::instance()->GetTopState()->name(); }

    testing_support::TempDir saveDir;
    ObjectiveSystemManager* system = nullptr;
    sy::MapTileLocation* mons = nullptr;
};

TEST_F(LocationObjectivesWorldTest, ACompletedObjectiveIsClaimedOnceAndItsBoxOpensIntoTheSave) {
    OpenWithObjectives();
    CityObjective* objective = Objective();
    const int id = objective->data().uniqueId;
    objective->progress()->MarkObjectiveComplete();
    const std::int64_t coinsBefore = Coins();

    Tap(OnScreen(*mons));
    ASSERT_TRUE(DetailFocused());
    LocationObjectivePanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isShowing());
    EXPECT_EQ(panel->finishingObjectiveId(), id) << "the claim starts as the details load";
    EXPECT_TRUE(panel->didBlockInput());
    EXPECT_FALSE(DetailState()->CanPlay()) << "no round while the objective is finished";
    EXPECT_TRUE(mons->IsInteractionBlocked(sy::InteractionBlockReason::LOCATION_DETAIL));

    // The player taps Mons again and the lists reload while the claim runs: still one claim.
    Tap(OnScreen(*mons));
    ObjectiveSystemManager::OnObjectiveListUpdated.Invoke();
    Step(2);
    EXPECT_EQ(panel->look(), Look::Completed);
    ASSERT_TRUE(StepUntil([&] { return QueuedBoxes() > 0; }, 4.0f));
    EXPECT_EQ(QueuedBoxes(), 1u) << "the reward box waits in the save's queue";
    ASSERT_TRUE(StepUntil([&] { return !panel->didBlockInput(); }, 3.0f));
    EXPECT_TRUE(DetailState()->CanPlay());
    EXPECT_FALSE(mons->IsInteractionBlocked(sy::InteractionBlockReason::LOCATION_DETAIL));
    CityObjective* claimed = system->FindObjectiveByID(id);
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->progress()->state(), State::FINALIZED);

    // The reward window opens over the detail; taps open the box and clear the reward.
    ASSERT_TRUE(StepUntil([&] { return TopState() == "SelectRewardBox"; }, 5.0f)) << TopState();
    const sy::WorldMapScreens* screens = engine::FindObjectOfType<sy::WorldMapScreens>();
    ASSERT_NE(screens->rewardWindow(), nullptr);
    EXPECT_TRUE(screens->rewardWindow()->IsShowing());
    const engine::Vector2 centre(WIDTH / 2.0f, HEIGHT / 2.0f);
    for (int i = 0; i < 12 && TopState() == "SelectRewardBox"; ++i) {
        Step(4);
        engine::ui::Canvas::ForceUpdateCanvases();  // headless, the canvas takes the screen's size here
        Tap(centre);
    }
    ASSERT_TRUE(StepUntil([&] { return TopState() != "SelectRewardBox"; }, 4.0f));
    EXPECT_EQ(QueuedBoxes(), 0u);
    EXPECT_EQ(Coins(), coinsBefore + 250) << "one box's coins, no more";
    // Tapping Mons again after everything settled claims nothing more.
    Step(8);
    if (!DetailFocused()) Tap(OnScreen(*mons));
    Step(40);
    EXPECT_EQ(Coins(), coinsBefore + 250);
    EXPECT_EQ(QueuedBoxes(), 0u);

    // The save file: the objective finalized, no box left, the box's coins counted once.
    const nlohmann::json disk = SaveOnDisk();
    ASSERT_TRUE(disk.is_object()) << "the save file holds the save";
    const std::string key = sy::objectives::CityObjectiveData::IDToKey(id);
    EXPECT_EQ(disk["levelProgress"]["Mons"]["objs"]["objectives"][key]["state"], "FINALIZED") << disk.dump();
    EXPECT_TRUE(disk["queuedContainerRewards"]["queuedContainerNames"].empty());
    std::int64_t credits = 0;
    for (const auto& [device, entry] : disk["currencyBalance"]["Coins"]["deviceDict"].items())
        credits += entry["credits"].get<std::int64_t>() - entry["debits"].get<std::int64_t>();
    EXPECT_EQ(credits, coinsBefore + 250);
}

TEST_F(LocationObjectivesWorldTest, AClaimThatHasBegunEndsWhenThePlayerLeavesTheCity) {
    OpenWithObjectives();
    CityObjective* objective = Objective();
    const int id = objective->data().uniqueId;
    objective->progress()->MarkObjectiveComplete();
    Tap(OnScreen(*mons));
    ASSERT_TRUE(DetailFocused());
    Step(8);  // 1 s into the claim: the card is green
    const sy::WorldMapScreens* screens = engine::FindObjectOfType<sy::WorldMapScreens>();
    sy::LocationSummaryWindow* window = screens->window();
    window->closeButton.Get()->onClick.Invoke();
    Step(2);
    EXPECT_FALSE(DetailFocused());
    EXPECT_FALSE(window->IsShowing());
    ASSERT_TRUE(StepUntil([&] { return QueuedBoxes() > 0; }, 3.0f)) << "the claim went on";
    EXPECT_EQ(system->FindObjectiveByID(id)->progress()->state(), State::FINALIZED);
    ASSERT_TRUE(StepUntil([&] { return !window->gameObject().activeSelf(); }, 3.0f))
        << "the hidden window switches off once the claim has ended";
    EXPECT_TRUE(DetailState()->CanPlay());
    EXPECT_FALSE(mons->IsInteractionBlocked(sy::InteractionBlockReason::LOCATION_DETAIL));
}

TEST_F(LocationObjectivesWorldTest, MonssFirstRoundWinsItsObjectiveWhichIsClaimedBackOnTheMap) {
    // The first round's tutorial would hold the round for the player's guided drag: this test is about the
    // objective the round wins by running out its day.
    OpenWithObjectives();
    if (const auto tutorials =
            engine::Resources::Load<sy::TutorialsDatabase>(sy::TutorialsDatabase::kResourceName))
        for (const std::shared_ptr<sy::TutorialData>& t : tutorials->tutorialDatas)
            if (t && !t->HasTutorialBeenCompleted()) t->MarkTutorialAsFinished();
    CityObjective* objective = Objective();
    const int id = objective->data().uniqueId;
    const std::int64_t coinsBefore = Coins();
    Tap(OnScreen(*mons));
    ASSERT_TRUE(DetailFocused());
    Step(4);
    screensWindow()->playButton->onClick.Invoke();
    ASSERT_TRUE(
        StepUntil([&] { return ActiveScene() == "Game" && sy::GameStateManager::instance(); }, 10.0f));
    // The round ends on its score screen; the player leaves it for the map.
    ASSERT_TRUE(StepUntil(
        [&] {
            const sy::GameStateManager* round = sy::GameStateManager::instance();
            if (round && round->IsInState(sy::GameStateManager::GameState::ScoreScreen))
                if (auto* view = engine::FindObjectOfType<sy::GameRewardView>())
                    if (view->quitButton && view->quitButton->interactable()) view->HandleQuitButtonOnClick();
            return ActiveScene() == "World" && DetailFocused();
        },
        240.0f));
    mons = City("Mons");
    const CityObjective* played = system->FindObjectiveByID(id);
    ASSERT_NE(played, nullptr);
    ASSERT_TRUE(played->progress()->completed()) << played->ToString();
    // Back on the map with Mons focused, the objective is claimed and its box opened.
    ASSERT_TRUE(StepUntil([&] { return TopState() == "SelectRewardBox"; }, 8.0f)) << TopState();
    for (int i = 0; i < 12 && TopState() == "SelectRewardBox"; ++i) {
        Step(4);
        engine::ui::Canvas::ForceUpdateCanvases();
        Tap(engine::Vector2(WIDTH / 2.0f, HEIGHT / 2.0f));
    }
    ASSERT_TRUE(StepUntil([&] { return TopState() != "SelectRewardBox"; }, 4.0f));
    EXPECT_EQ(system->FindObjectiveByID(id)->progress()->state(), State::FINALIZED);
    EXPECT_GE(Coins(), coinsBefore + 250);
    const nlohmann::json disk = SaveOnDisk();
    EXPECT_EQ(disk["levelProgress"]["Mons"]["objs"]["objectives"]
                  [sy::objectives::CityObjectiveData::IDToKey(id)]["state"],
              "FINALIZED");
    EXPECT_TRUE(disk["queuedContainerRewards"]["queuedContainerNames"].empty());
}

}  // namespace
