// The location detail over the map as a player sees it, drawn by the OpenGL device on the SDL "offscreen"
// driver: the World scene of the shipped content with Mons tapped, the camera brought close to Mons. The
// picture is kept as artefacts/mapscreens/location_detail.png, and in French and German as
// location_detail_fr.png and location_detail_de.png. Mons's objective shows in the window in progress
// (location_objective_in_progress.png) and claimable (location_objective_claimable.png), and its box
// opens in the reward window (reward_box_opening.png). Skipped, with the reason, where no OpenGL 3.3
// context exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "economy/currency/currency_manager.h"
#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/ui/core/canvas.h"
#include "mapscreens/location/location_detail_overview.h"
#include "mapscreens/location/location_freight_label.h"
#include "mapscreens/location/location_level_text.h"
#include "mapscreens/location/location_objective_panel.h"
#include "mapscreens/location/location_summary_window.h"
#include "objectives/objective_progress_record.h"
#include "objectives/objective_system_manager.h"
#include "objectives/rewards/objective_reward_selector.h"
#include "objectives/rewards/reward_box_opener.h"
#include "playerdata/save/active_save.h"
#include "round/cargo/cargo.h"
#include "round/level/level_data.h"
#include "round/scoring/level_stats_progress_link.h"
#include "support/offscreen_gl.h"
#include "support/text_fit.h"
#include "ui/controls/two_tone_button.h"
#include "ui/localisation/language/localisation.h"
#include "world_scene_fixture.h"
#include "worldmap/city_location.h"
#include "worldmap/world_map.h"

namespace mapscreens_test {
namespace {

// Each test opens the shipped World scene, taps Mons, and draws the result to a named picture.
// Coarse colour checks on single pixels confirm that the right panels were drawn, while the
// wording, fit and state are read from the live window. The order is the same throughout: open the
// world, tap the city, place the camera, step some frames so the window can come in, and only then
// draw. Language, currency manager and objective system are shared by the whole run, so whatever a
// test changes in them is put back.
class LocationDetailPictureTest
    : public testing_support::OffscreenSceneTest<WorldSceneTest, WorldSceneTest::WIDTH,
                                                 WorldSceneTest::HEIGHT> {
  protected:
    // GoogleTest runs this even when a failed ASSERT has left the test body early, so a language
    // set in the French and German loop cannot reach the next test.
    void TearDown() override {
        sy::Localisation::SetLanguage(sy::LanguageId::English);  // the tables outlive the test
        OffscreenSceneTest::TearDown();
    }
    // The name goes in without an extension. Callers assert a width above zero before they read
    // pixels from the returned image.
    engine::Image Draw(const std::string& name) {
        return DrawScene(testing_support::ArtefactPath("mapscreens", name));
    }
    /// Close to Mons, a little left of the middle so the window at the right does not cover it.
    static void CameraOnMons(const sy::MapTileLocation& mons) {
        engine::Camera* camera = engine::Camera::main();
        const engine::Quaternion q = engine::Euler(55.0f, 0.0f, 0.0f);
        camera->transform().SetRotation(q);
        // The offset (0, 0, -55) is turned by the 55 degree pitch, which puts the camera about 45
        // units above the city and 31.5 units back from it, looking down at a point 6 units to its
        // right. That shift along x is what moves Mons left of the middle.
        camera->transform().SetPosition(mons.transform().position() + engine::Vector3(6.0f, 0.0f, 0.0f) +
                                        q * engine::Vector3(0.0f, 0.0f, -55.0f));
    }
};

TEST_F(LocationDetailPictureTest, MonssDetailOverTheMap) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    // The screen point of Mons is worked out and tapped at once, with the camera where the scene
    // left it. The camera may move only after this, or the point would no longer lie on the city.
    Tap(OnScreen(*mons));
    ASSERT_TRUE(DetailFocused());
    // Close to Mons, a little left of the middle so the window at the right does not cover it.
    engine::Camera* camera = engine::Camera::main();
    // The pose is the one CameraOnMons sets. A change to either needs the same change in the other
    // if the pictures are to stay comparable.
    const engine::Quaternion q = engine::Euler(55.0f, 0.0f, 0.0f);
    camera->transform().SetRotation(q);
    camera->transform().SetPosition(mons->transform().position() + engine::Vector3(6.0f, 0.0f, 0.0f) +
                                    q * engine::Vector3(0.0f, 0.0f, -55.0f));
    Step(6);  // the window's fade
    auto* window = engine::FindObjectOfType<sy::LocationSummaryWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShowing());
    const engine::Image picture = Draw("location_detail");
    ASSERT_GT(picture.width, 0);
    // The panel's dark blue at the right edge, behind its title; the map's land at the left.
    const engine::Color32 panel = picture.GetPixel(WIDTH - 40, HEIGHT / 2 + 40);
    // Bounds rather than an exact colour: red must be low and blue above it, which leaves room for
    // small differences in blending and shading.
    EXPECT_LT(panel.r, 70);
    EXPECT_GT(panel.b, panel.r);
    const engine::Vector3 at = camera->WorldToScreenPoint(mons->transform().position());
    EXPECT_LT(at.x, WIDTH - 380) << "Mons stays clear of the window";
}

TEST_F(LocationDetailPictureTest, TheHeadCountsUpTheCitysBestAndTheFreightSaysWhatItsNextRoundCarries) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    const std::shared_ptr<const sy::LevelData> first = mons->locationData->GetLevelLevelData(0);
    ASSERT_TRUE(first && first->HasLeaderboard());
    sy::PlayerProgressionHighScores scores(*sy::PlayerProgression::instance());
    // Score and waiting cargo are both set before the tap, so the window finds them when it opens.
    scores.SetHighscoreFromServer(first->leaderboard, 12345);
    mons->locationData->SetWaitingCargo({sy::WaitingPlayableCargo{sy::cargo::Make("CARGO_WOOD")}});
    Tap(OnScreen(*mons));
    ASSERT_TRUE(DetailFocused());
    CameraOnMons(*mons);
    auto* window = engine::FindObjectOfType<sy::LocationSummaryWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(Map(), nullptr);
    // The hook is a callable that may be empty, so the first half checks that it is bound before
    // the second half calls it.
    EXPECT_TRUE(Map()->factoryHooks.isAutoClearing && !Map()->factoryHooks.isAutoClearing())
        << "the map's factories ask the window's clear chain, idle now";
    // This reference is kept for the whole test, across closing and reopening the detail, so it
    // relies on the window keeping the same text object.
    const engine::ui::Text& best = *window->overview->highscore.Get();
    // Two steps in, the number must still be on its way; the eight that follow make ten, by which
    // time it must have reached the full score.
    Step(2);
    const std::string counting = best.text();
    EXPECT_NE(counting, "12,345") << "it counts up as the window comes";
    Step(8);
    EXPECT_EQ(best.text(), "12,345");
    EXPECT_EQ(window->overview->highscoreLabel->text(), "Best");
    EXPECT_EQ(window->freightLabel->deliverCargoLabel->text(), "Deliver Wood to Mons");
    EXPECT_EQ(window->freightLabel->cargoWorthLabel->text(), "2 coins a crate");
    const engine::Image picture = Draw("location_detail_freight");
    ASSERT_GT(picture.width, 0);
    // Returns the texts that do not fit their boxes. Joining them into the failure message names
    // the offenders instead of only reporting that there are some.
    const std::vector<std::string> shown = testing_support::OverflowingTexts(window->gameObject());
    EXPECT_TRUE(shown.empty()) << testing_support::JoinLines(shown);

    // Nothing waiting: the round carries the usual cargo; a second look counts the best up again.
    DetailState()->ClearFocus();
    // Gives the detail time to close, so the next tap opens it afresh rather than landing on a
    // city that is still focused.
    Step(8);
    mons->locationData->SetWaitingCargo({});
    Tap(OnScreen(*mons));
    ASSERT_TRUE(DetailFocused());
    // A single step only: the label held 12,345 at the end of the first look, so a different text
    // now shows that the count has started again.
    Step(1);
    EXPECT_NE(best.text(), "12,345");
    EXPECT_EQ(window->freightLabel->deliverCargoLabel->text(), "No cargo waiting here");
    EXPECT_EQ(window->freightLabel->cargoWorthLabel->text(), "Usual cargo");
}

TEST_F(LocationDetailPictureTest, InFrenchAndGermanEveryTextFitsTheWindow) {
    OpenWorld();
    // The mons column is the title the player reads, not the lookup name. City still finds the
    // location as \"Mons\" when the German window calls it \"Bergen\".
    const struct {
        sy::LanguageId language;
        const char* picture;
        const char* mons;
        const char* play;
    } languages[] = {{sy::LanguageId::French, "location_detail_fr", "Mons", "Jouer"},
                     {sy::LanguageId::German, "location_detail_de", "Bergen", "Spielen"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.picture);
        // The language changes while the detail is closed, so the window fills its texts in the
        // new language when the tap opens it.
        ASSERT_TRUE(sy::Localisation::SetLanguage(l.language));
        sy::MapTileLocation* mons = City("Mons");
        ASSERT_NE(mons, nullptr);
        Tap(OnScreen(*mons));
        ASSERT_TRUE(DetailFocused());
        CameraOnMons(*mons);
        Step(6);
        auto* window = engine::FindObjectOfType<sy::LocationSummaryWindow>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->IsShowing());
        const engine::Image picture = Draw(l.picture);
        ASSERT_GT(picture.width, 0);
        // The window's real texts are drawn and compared first, because the check helper below
        // overwrites the same labels.
        EXPECT_EQ(window->title.Get()->text(), l.mons);
        EXPECT_EQ(window->playButton.Get()->gameObject().GetComponentInChildren<engine::ui::Text>()->text(),
                  l.play);
        const std::vector<std::string> shown = testing_support::OverflowingTexts(window->gameObject());
        EXPECT_TRUE(shown.empty()) << testing_support::JoinLines(shown);

        // Every text the window's boxes may hold in this language: each city's name and level, each
        // reason why a round cannot start.
        std::vector<std::string> overflowing;
        // Puts a candidate text into the real label, so it is measured with that label's own box
        // and font. Misfits are collected rather than asserted one by one, so a single run lists
        // every text that is too long in this language.
        auto check = [&](engine::ui::Text& text, const std::string& value) {
            text.SetText(value);
            for (std::string& o : testing_support::OverflowingTexts(text.gameObject()))
                overflowing.push_back(std::move(o));
        };
        for (const char* city : {"Mons", "Bruges", "Amsterdam", "Paris", "Koln", "London", "Edinburgh",
                                 "Copenhagen", "Berlin", "Prague", "Lyon", "Matterhorn"}) {
            const sy::MapTileLocation* location = City(city);
            ASSERT_NE(location, nullptr) << city;
            check(*window->title.Get(), sy::LocationLevelText::Title(*location));
        }
        check(*window->level.Get(), sy::Localisation::Format("UI_Location_Level", {3, 3}));
        // The list is kept by hand: a new refusal text is measured only once its key is added
        // here.
        for (const char* reason :
             {"UI_PlayBlocked_NotConnected", "UI_PlayBlocked_Tutorial", "UI_PlayBlocked_Container",
              "UI_PlayBlocked_Objectives", "UI_PlayBlocked_Starting", "UI_PlayBlocked_Reward",
              "UI_PlayBlocked_Stars"})
            check(*window->reason.Get(), sy::Localisation::GetString(reason));
        check(*window->overview->highscoreLabel.Get(), sy::Localisation::GetString("UI_Location_HighScore"));
        // Uses a two-digit price, which is wider than the 2 coins a crate that the freight test
        // sees for wood.
        check(*window->freightLabel->cargoWorthLabel.Get(),
              sy::Localisation::Format("UI_Location_FreightWorth",
                                       {20, sy::Localisation::GetString("UI_Currency_Coins")}));
        check(*window->freightLabel->deliverCargoLabel.Get(),
              sy::Localisation::GetString("UI_Location_NoFreight"));
        EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);

        // Closing the detail lets the next language open it anew, replacing the sample texts that
        // the check helper left in the labels.
        DetailState()->ClearFocus();
        Step(8);
    }
}

TEST_F(LocationDetailPictureTest, MonssObjectiveInProgressThenClaimedAndItsBoxOpening) {
    // The objective system lives for the run; this test's completed objective must not reach the next.
    const struct DropObjectiveSystem {
        // Runs however the test body is left, a failed ASSERT included, and before the fixture's
        // TearDown. The null check covers leaving before the system was created.
        ~DropObjectiveSystem() {
            if (auto* s = sy::objectives::ObjectiveSystemManager::instance())
                engine::DestroyImmediate(&s->gameObject());
        }
    } dropObjectiveSystem;
    sy::economy::CurrencyManager::ResetInstance();
    OpenWorld();
    sy::objectives::ObjectiveSystemManager::Init();
    sy::objectives::ObjectiveSystemManager* system = sy::objectives::ObjectiveSystemManager::instance();
    ASSERT_NE(system, nullptr);
    Step(2);
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    // The city may already have an objective after the first steps; one is opened only if it has
    // none.
    if (!system->GetHighestPriorityHomeCityObjective(*mons->locationData))
        system->OpenObjectiveInLocation(mons->locationData.get());
    sy::objectives::CityObjective* objective =
        system->GetHighestPriorityHomeCityObjective(*mons->locationData);
    ASSERT_NE(objective, nullptr);
    // Boxes already waiting in the save could bring up the reward window early, and the box drawn
    // at the end would then not be the one this objective gave.
    if (sy::PlayerDataStore* save = sy::ActiveSave()) save->QueuedRewards().queuedContainerNames.clear();
    Tap(OnScreen(*mons));
    ASSERT_TRUE(DetailFocused());
    CameraOnMons(*mons);
    Step(6);
    auto* window = engine::FindObjectOfType<sy::LocationSummaryWindow>();
    ASSERT_NE(window, nullptr);
    sy::LocationObjectivePanel* panel = window->objectivePanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->look(), sy::LocationObjectivePanel::Look::InProgress);
    const engine::Image progress = Draw("location_objective_in_progress");
    ASSERT_GT(progress.width, 0);
    EXPECT_TRUE(testing_support::OverflowingTexts(window->gameObject()).empty())
        << testing_support::JoinLines(testing_support::OverflowingTexts(window->gameObject()));
    // The objective's card: its slate blue in the window's middle.
    const engine::Color32 card = progress.GetPixel(WIDTH - 40, HEIGHT / 2);
    EXPECT_GT(card.b, card.r);

    // Marks the progress record directly, so no round has to be played; the panel picks the change
    // up during the following steps.
    objective->progress()->MarkObjectiveComplete();  // the round just won it
    Step(5);
    EXPECT_EQ(panel->look(), sy::LocationObjectivePanel::Look::Completed);
    const engine::Image claimable = Draw("location_objective_claimable");
    ASSERT_GT(claimable.width, 0);
    // The same pixel as in the picture before, so the change from blue to green comes from the
    // card and not from a different place on the screen.
    const engine::Color32 green = claimable.GetPixel(WIDTH - 40, HEIGHT / 2);
    EXPECT_GT(green.g, green.r) << "the completed card is green";
    EXPECT_GT(green.g, green.b);

    // Nothing is tapped here: the completed objective must bring up the reward box state by itself
    // within the limit.
    ASSERT_TRUE(StepUntil(
        [] { return sy::StateManager::instance()->GetTopState()->name() == "SelectRewardBox"; }, 8.0f));
    const auto* screens = engine::FindObjectOfType<sy::WorldMapScreens>();
    ASSERT_NE(screens, nullptr);
    sy::objectives::RewardBoxOpener* opener = screens->rewardWindow()->boxOpener.Get();
    ASSERT_NE(opener, nullptr);
    // The state is on top before the reward is visible, so the picture waits for the opener to
    // report it.
    ASSERT_TRUE(StepUntil([&] { return opener->IsShowingReward(); }, 4.0f));
    const engine::Image opening = Draw("reward_box_opening");
    ASSERT_GT(opening.width, 0);
    // Samples close to a corner, away from the reward itself, where only the dimmed map should
    // show.
    const engine::Color32 backdrop = opening.GetPixel(20, HEIGHT - 20);
    EXPECT_LT(backdrop.r, 60) << "the map is dimmed behind the reward";
    sy::economy::CurrencyManager::ResetInstance();
}

}  // namespace
}  // namespace mapscreens_test
