// The location window's own buttons in the shipped World scene, pressed by mouse: Inspect opens the tile
// drawer on the focused city and brings the camera to it, once the player has laid tiles, and is refused
// while a reward box opens; the notification button is offered for factories only, and only to a player
// who has not registered yet. The leaderboard page's tabs switch its list, the player's own list badged
// until first opened; the map's menu fans its buttons out one after another and folds them on a drag.
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "engine/render/assets/image.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "linked_world_scene_fixture.h"
#include "mapscreens/buttons/event_active_promo_button.h"
#include "mapscreens/buttons/game_notifications_button.h"
#include "mapscreens/buttons/inspect_selected_location_button.h"
#include "mapscreens/buttons/map_menu_buttons.h"
#include "mapscreens/location/leaderboard_view_table.h"
#include "mapscreens/location/location_summary_window.h"
#include "objectives/rewards/objective_reward_selector.h"
#include "playerdata/player_progression.h"
#include "services/notification_controller.h"
#include "support/offscreen_gl.h"
#include "support/text_fit.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tutorials/data/tutorial_data.h"
#include "ui/controls/two_tone_button.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/camera/world_panning.h"

namespace mapscreens_test {
namespace {

// Drives the location window, its leaderboard, the event button and the map's menu the way a
// player does: the tests tap the centre of a control or call its handler, step some frames and
// read the resulting state. The World scene has to be opened first, since the helpers look their
// objects up in it. Taps on the window's controls follow a city focus, which also brings the
// canvas layout up to date so that the tapped points are right. Settings, language and the
// notification flag outlive a scene, so the tests that change them put them back at their end. The
// picture tests run on the same fixture with an offscreen device beneath it.
class LocationButtonsWorldTest : public LinkedWorldSceneTest {
  protected:
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the rectangle: (100,
    // 40) and (180, 80) give (140, 60). The result goes straight to Tap, so the layout must be
    // current when this is called.
    static engine::Vector2 CentreOf(const engine::Component& c) {
        const auto corners = engine::ui::RectTransform::Of(c.gameObject()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // Null when the scene holds no map screens, so callers check the result before using the
    // window's parts.
    static sy::LocationSummaryWindow* Window() {
        auto* screens = engine::FindObjectOfType<sy::WorldMapScreens>();
        return screens ? screens->window() : nullptr;
    }
    // Returns nothing because gtest's ASSERT macros need a void function. An open window has to be
    // closed before this is called again, as the tap must reach the city on the map.
    void FocusMons() {
        sy::MapTileLocation* mons = City("Mons");
        ASSERT_NE(mons, nullptr);
        Tap(OnScreen(*mons));
        ASSERT_TRUE(DetailFocused());
        Step(6);
        // Forces the layout now, so that CentreOf reads the corners of the window just opened and
        // not those of an earlier layout.
        engine::ui::Canvas::ForceUpdateCanvases();
    }
};

TEST_F(LocationButtonsWorldTest, InspectOpensTheDrawerOnTheCityOnceTilesWereLaid) {
    OpenWorld();
    FocusMons();
    sy::LocationSummaryWindow* window = Window();
    ASSERT_NE(window, nullptr);
    // This pointer is used again after the window was closed and reopened, so the test relies on
    // the window being hidden and shown, not rebuilt.
    sy::InspectSelectedLocationButton* inspect = window->inspectButton.Get();
    ASSERT_NE(inspect, nullptr);
    // activeSelf reads the button's own switch, which tells a hidden button from one whose parent
    // is merely hidden.
    EXPECT_FALSE(inspect->gameObject().activeSelf()) << "a new player has laid no tiles yet";
    EXPECT_FALSE(window->factoryNotificationPanel->gameObject().activeSelf()) << "a city offers no notices";

    sy::TutorialData::tutorialProgress()->AddFlag(sy::TutorialCompleteFlags::PlacedTiles);
    // The flag was added while the window stood open. Closing it and focusing the city again gives
    // the window a new opening, in which the button is expected to show.
    window->closeButton->onClick.Invoke();
    Step(6);
    FocusMons();
    // Stricter than activeSelf: the parents must be active too, or the taps below would have
    // nothing to hit.
    ASSERT_TRUE(inspect->gameObject().activeInHierarchy());

    // While a reward box opens the tap does nothing; once its window has hidden it works.
    inspect->BlockInteraction(sy::InspectSelectedLocationButton::BlockedReason::ContainerUI);
    Tap(CentreOf(*inspect));
    Step(2);
    EXPECT_FALSE(Edit().isInEditingMode());
    // The reward window's static event is raised by hand in place of a real box opening. The
    // button has to listen to it and lift its own ContainerUI block, which the next check shows
    // before the second tap.
    sy::objectives::ObjectiveRewardSelector::OnContainerRewardWindowFinishedHiding.Invoke();
    EXPECT_TRUE(inspect->IsInteractionAvailable());
    Tap(CentreOf(*inspect));
    Step(8);
    EXPECT_TRUE(Edit().isInEditingMode());
    // Searched as a substring, so the state string may hold more than this one name.
    EXPECT_NE(sy::StateManager::instance()->GetActiveStateString().find("EditLayout"), std::string::npos)
        << sy::StateManager::instance()->GetActiveStateString();
}

// SetShouldBeActive(true) is only a request, which the button weighs against its own conditions.
// The same call is made three times: refused before the second shift, granted after it, and
// refused again once notifications are enabled. No location is focused, so the test reads
// activeSelf and calls the click handler directly.
TEST_F(LocationButtonsWorldTest, TheNotificationButtonIsOfferedToAnUnregisteredPlayerOnly) {
    OpenWorld();
    sy::LocationSummaryWindow* window = Window();
    ASSERT_NE(window, nullptr);
    sy::GameNotificationsButton* notify = window->factoryNotificationPanel.Get();
    ASSERT_NE(notify, nullptr);
    // The flag is static and may carry a value from elsewhere, so it is cleared before the first
    // request and again at the end.
    sy::NotificationController::SetAndroidHasEnabledNotifications(false);
    std::vector<sy::NotificationController::NotificationType> asked;
    // Stands in for the platform's request and answers at once. The flag is therefore already set
    // when HandleClick returns, and the button can be checked as hidden without stepping a frame.
    notify->requestNotifications = [&](sy::NotificationController::NotificationType t) {
        asked.push_back(t);
        sy::NotificationController::SetAndroidHasEnabledNotifications(true);  // the player said yes
    };
    notify->SetShouldBeActive(true);
    EXPECT_FALSE(notify->gameObject().activeSelf()) << "not before the second city";
    sy::TutorialData::tutorialProgress()->AddFlag(sy::TutorialCompleteFlags::HasBegunSecondShift);
    notify->SetShouldBeActive(true);
    EXPECT_TRUE(notify->gameObject().activeSelf());
    notify->HandleClick();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), sy::NotificationController::NotificationType::PORT_NOTIFICATION);
    EXPECT_FALSE(notify->gameObject().activeSelf()) << "a registered player is not asked again";
    notify->SetShouldBeActive(true);
    EXPECT_FALSE(notify->gameObject().activeSelf());
    sy::NotificationController::SetAndroidHasEnabledNotifications(false);
}

TEST_F(LocationButtonsWorldTest, TheEventButtonTakesThePlayerToTheEventsCity) {
    OpenWorld();
    auto* screens = engine::FindObjectOfType<sy::WorldMapScreens>();
    ASSERT_NE(screens, nullptr);
    sy::EventActivePromoButton* promo = screens->eventButton();
    ASSERT_NE(promo, nullptr);
    sy::MapCoord eventCell = sy::MapCoord::Invalid();
    // The cell is captured by reference, so assigning eventCell later changes what the button is
    // told; an invalid cell means no event.
    promo->eventLocation = [&] { return eventCell; };
    Step(6);
    EXPECT_FALSE(promo->gameObject().activeSelf()) << "no event, no button";
    // Called directly because a hidden button can't be tapped; with no event it must report false
    // and leave the map unfocused.
    EXPECT_FALSE(promo->HandleClick());
    EXPECT_FALSE(DetailFocused());

    eventCell = City("Mons")->coordinate();
    // Nothing tells the button of the new cell; it has to ask again during these frames.
    Step(6);
    ASSERT_TRUE(promo->gameObject().activeInHierarchy()) << "shown on the browsing map";
    engine::ui::Canvas::ForceUpdateCanvases();
    Tap(CentreOf(*promo));
    Step(4);
    EXPECT_TRUE(DetailFocused()) << sy::StateManager::instance()->GetActiveStateString();
    EXPECT_EQ(DetailState()->focusedLocation(), City("Mons"));
    Step(6);
    EXPECT_FALSE(promo->gameObject().activeSelf()) << "hidden while a city is focused";
}

using LocationButtonsPictureTest =
    testing_support::OffscreenSceneTest<LocationButtonsWorldTest, LocationButtonsWorldTest::WIDTH,
                                        LocationButtonsWorldTest::HEIGHT>;

TEST_F(LocationButtonsPictureTest, InspectBelowTheObjectiveInEnglishAndGerman) {
    OpenWorld();
    // Set before the first focus, so Inspect shows at the first opening and no reopening is
    // needed.
    sy::TutorialData::tutorialProgress()->AddFlag(sy::TutorialCompleteFlags::PlacedTiles);
    for (const auto& [language, picture] : {std::pair{sy::LanguageId::English, "location_inspect"},
                                            std::pair{sy::LanguageId::German, "location_inspect_de"}}) {
        SCOPED_TRACE(picture);
        // The language is switched while the window is closed, so the texts measured for overflow
        // belong to a window opened in that language. SCOPED_TRACE names the picture in a failure,
        // since both languages run the same checks.
        ASSERT_TRUE(sy::Localisation::SetLanguage(language));
        FocusMons();
        sy::LocationSummaryWindow* window = Window();
        ASSERT_TRUE(window->inspectButton->gameObject().activeInHierarchy());
        const std::vector<std::string> overflowing = testing_support::OverflowingTexts(window->gameObject());
        EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);
        ASSERT_GT(DrawScene(testing_support::ArtefactPath("mapscreens", picture)).width, 0);
        // Closes the window so the next language's tap can focus the city anew.
        window->closeButton->onClick.Invoke();
        Step(6);
    }
    sy::Localisation::SetLanguage(sy::LanguageId::English);
}

TEST_F(LocationButtonsPictureTest, TheEventButtonUnderTheShopButtons) {
    OpenWorld();
    sy::EventActivePromoButton* promo = engine::FindObjectOfType<sy::WorldMapScreens>()->eventButton();
    promo->eventLocation = [] { return City("Mons")->coordinate(); };
    Step(6);
    ASSERT_TRUE(promo->gameObject().activeInHierarchy());
    const std::vector<std::string> overflowing = testing_support::OverflowingTexts(promo->gameObject());
    EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);
    ASSERT_GT(DrawScene(testing_support::ArtefactPath("mapscreens", "map_event_button")).width, 0);
}

TEST_F(LocationButtonsWorldTest, TheLeaderboardTabsSwitchTheListAndTheOwnScoresBadgeGoesOnceOpened) {
    // Cleared before the scene opens, so a list preferred in an earlier run can't decide which tab
    // starts selected. The second deletion at the end keeps this test's choice from the next one.
    engine::Settings::Main().DeleteKey(sy::LeaderboardViewTable::PreferredLeaderboardType);
    OpenWorld();
    FocusMons();
    sy::LocationSummaryWindow* window = Window();
    ASSERT_NE(window, nullptr);
    sy::LeaderboardViewTable* page = window->leaderboardPage.Get();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject().activeInHierarchy());
    engine::ui::Toggle* mine = page->tab(sy::LeaderboardViewTable::LeaderboardType::LOCAL);
    engine::ui::Toggle* world = page->tab(sy::LeaderboardViewTable::LeaderboardType::WORLD);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->isOn()) << "the world's list is shown first";
    // Found by its name in the scene, so renaming that child fails the test here.
    engine::Transform* badge = mine->transform().Find("NewBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->gameObject().activeSelf());

    Tap(CentreOf(*mine));
    EXPECT_EQ(page->lbType(), sy::LeaderboardViewTable::LeaderboardType::LOCAL);
    EXPECT_TRUE(mine->isOn());
    EXPECT_FALSE(world->isOn());
    EXPECT_FALSE(badge->gameObject().activeSelf()) << "opened once, the badge goes";
    // Going back to the world's list checks that the badge depends on having been opened, not on
    // which tab is selected.
    Tap(CentreOf(*world));
    EXPECT_EQ(page->lbType(), sy::LeaderboardViewTable::LeaderboardType::WORLD);
    EXPECT_FALSE(badge->gameObject().activeSelf()) << "and stays away";
    engine::Settings::Main().DeleteKey(sy::LeaderboardViewTable::PreferredLeaderboardType);
}

// A button counts as out when it is interactable, so the staggered opening can be read between
// steps without looking at positions.
TEST_F(LocationButtonsWorldTest, TheMapMenuFansItsButtonsOutOneAfterAnotherAndADragFoldsThem) {
    OpenWorld();
    Step(2);
    engine::ui::Canvas::ForceUpdateCanvases();
    auto* menu = engine::FindObjectOfType<sy::MapMenuButtons>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->menuButton(), nullptr);
    EXPECT_FALSE(menu->settingsButton()->interactable()) << "folded at first";
    EXPECT_FALSE(menu->helpButton()->interactable());

    Tap(CentreOf(*menu->menuButton()));
    Step(1);  // 1/8 s after the press: the first button is out, the second not yet
    EXPECT_TRUE(menu->settingsButton()->interactable());
    EXPECT_FALSE(menu->helpButton()->interactable());
    Step(2);
    EXPECT_TRUE(menu->helpButton()->interactable());
    const auto* fade = menu->helpButton()->gameObject().GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(fade, nullptr);
    // Half is enough, as the fade may still be running at this moment.
    EXPECT_GT(fade->alpha, 0.5f) << "an open button fades into sight";

    // The drag's event is raised directly, so only the menu's response is tested and the map
    // itself does not move.
    sy::WorldPanning::OnStartedDraggingMap().Invoke();
    Step(2);
    EXPECT_FALSE(menu->settingsButton()->interactable()) << "a drag of the map folds the menu";
    EXPECT_FALSE(menu->helpButton()->interactable());
    // This press must open the menu. Had the drag hidden the buttons but left the menu believing
    // itself open, the press would fold it and the check below would fail.
    Tap(CentreOf(*menu->menuButton()));
    Step(2);
    ASSERT_TRUE(menu->helpButton()->interactable());
    Tap(CentreOf(*menu->menuButton()));
    Step(2);
    EXPECT_FALSE(menu->settingsButton()->interactable()) << "a second press folds it";
}

}  // namespace
}  // namespace mapscreens_test
