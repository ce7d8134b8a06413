// Buttons and labels that reach the services above the UI kit: the game services' views and leaderboards,
// the shop opened for a missing currency, the container flashing, and an
// alert that stays shut while the automated player runs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/native_dialogs.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "ui/buttons/open_shop_when_cant_afford.h"
#include "ui/buttons/quality_controller.h"
#include "ui/buttons/simple_button_actions.h"
#include "ui/buttons/social_buttons.h"
#include "ui/components/container_flashing.h"
#include "ui/components/flashing_ui_element.h"
#include "ui/events/ui_map_signals.h"
#include "ui/events/ui_platform_hooks.h"
#include "ui/events/ui_shop_signals.h"
#include "ui_button_scene.h"

namespace {

using engine::GameObject;
using sy::UIPlatformHooks;

// Tests components that reach the game through replaceable hooks and signals. Each test installs
// lambdas that read fixture members or its own locals, changes those values, then invokes a
// signal, clicks or runs a frame and looks at the component. The social buttons and the shop
// opener react within the signal call, while the flashing components and the quality label pick up
// a change on the next frame. Calls that would leave the UI are recorded in vectors or variables
// instead.
class ServiceButtonsTest : public ui_test::UiButtonTest {
  protected:
    void SetUp() override {
        UiButtonTest::SetUp();
        // The hooks read the members at the time of the call, so a test signs in or out by
        // flipping a flag, without installing them again.
        UIPlatformHooks::Get().socialLoggedIn = [this] { return signedIn; };
        UIPlatformHooks::Get().socialCanLogin = [this] { return canSignIn; };
        UIPlatformHooks::Get().openLeaderboard = [this](int id, sy::SocialTimeScope) {
            opened.push_back(id);
        };
        // Achievements share the vector with the leaderboards; 1000 keeps them apart from the
        // location ids 3 and 7 used below.
        UIPlatformHooks::Get().openAchievements = [this] { opened.push_back(1000); };
    }
    // The shop hooks installed by the tests capture locals by reference, so they are dropped here
    // before anything can call them after the test body has ended.
    void TearDown() override {
        sy::UIShopSignals::Reset();
        sy::UIMapSignals::ResetSources();
        UiButtonTest::TearDown();
    }
    bool signedIn = false, canSignIn = false;
    std::vector<int> opened;
};

TEST_F(ServiceButtonsTest, TheGameServicesButtonWaitsForSignInAndFollowsTheFocus) {
    auto& b = OnButton<sy::OpenSocialButton>("Achievements");
    b.openPage = sy::OpenSocialButton::SocialPage::Achievements;
    EXPECT_FALSE(b.gameObject().activeSelf());  // neither signed in nor able to
    signedIn = true;
    UIPlatformHooks::OnSocialLoggedIn().Invoke();
    EXPECT_FALSE(b.gameObject().activeSelf());  // no location in focus: nothing to re-check
    // Signing in alone did not show the button. This event has a location in focus, so the sign-in
    // state is checked again and the button appears.
    sy::UIMapSignals::OnLocationFocused().Invoke({true, 3});
    EXPECT_TRUE(b.gameObject().activeSelf());
    Click(b);
    EXPECT_EQ(opened, std::vector<int>{1000});
    signedIn = false;
    // Signing out also takes effect with a focus event, here one that has no location.
    sy::UIMapSignals::OnLocationFocused().Invoke({false, -1});
    EXPECT_FALSE(b.gameObject().activeSelf());
}

TEST_F(ServiceButtonsTest, ACityWithoutAnActiveLevelHidesTheLocationLeaderboard) {
    signedIn = true;
    auto& b = OnButton<sy::OpenLocationLeaderboardButton>("CityBoard");
    // The first value tells a city from a factory, the second is the level. With -1 there is no
    // board to open, so the button stays hidden even though the player is signed in.
    sy::UIMapSignals::OnLocationFocused().Invoke({true, -1});
    EXPECT_FALSE(b.gameObject().activeSelf());
    sy::UIMapSignals::OnLocationFocused().Invoke({true, 7});
    EXPECT_TRUE(b.gameObject().activeSelf());
    Click(b);
    EXPECT_EQ(opened, std::vector<int>{7});
    sy::UIMapSignals::OnLocationFocused().Invoke({false, 7});  // a factory: no leaderboard
    EXPECT_FALSE(b.gameObject().activeSelf());
    sy::UIMapSignals::OnLocationFocused().Invoke({true, 7});
    sy::UIMapSignals::OnLocationUnfocused().Invoke();
    EXPECT_TRUE(b.gameObject().activeSelf());  // unfocusing only forgets the board
    // The button is still visible but has no board left, so the click opens nothing and hides it;
    // opened keeps its single 7 from the earlier click.
    Click(b);
    EXPECT_FALSE(b.gameObject().activeSelf());
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ServiceButtonsTest, TheFirstShopEntryForTheMissingCurrencyOpens) {
    std::vector<std::string> tabs;
    // Shop and tab are joined into one string, so a single comparison checks that both come from
    // the same entry.
    sy::UIShopSignals::Get().showShopTab = [&](GameObject& control, const std::string& tab) {
        tabs.push_back(control.name + "/" + tab);
    };
    GameObject& coinsShop = GameObject::Create("CoinShop");
    GameObject& otherShop = GameObject::Create("OtherShop");
    auto& opener = GameObject::Create("Opener").AddComponent<sy::OpenShopWhenCantAfford>();
    // Coins is listed twice on purpose: the first entry in list order wins, which gives
    // CoinShop/Bundles and leaves OtherShop/Offers unused.
    opener.shopsForCurrencies = {
        {"Coins", &coinsShop, "Bundles"}, {"Coins", &otherShop, "Offers"}, {"Tokens", &otherShop, ""}};
    eng().RunFrames(1);
    sy::UIShopSignals::OnAttemptSpendCurrencyFailed().Invoke("Coins");
    EXPECT_EQ(tabs, std::vector<std::string>{"CoinShop/Bundles"});
    sy::UIShopSignals::OnAttemptSpendCurrencyFailed().Invoke("Tokens");  // no tab to show
    // No entry names this currency, so nothing opens and tabs keeps its one string.
    sy::UIShopSignals::OnAttemptSpendCurrencyFailed().Invoke("RocketBoosters");
    EXPECT_EQ(tabs.size(), 1u);
}

TEST_F(ServiceButtonsTest, FlashablesAreToldOnlyWhenContainersComeAndGo) {
    sy::UIContainerBarState bar;
    bar.hasDisplay = true;
    bool quitCanShow = true;
    // The hook returns a copy of bar on each call, so a change to the local is seen the next time
    // the component asks, within the following frame.
    sy::UIShopSignals::Get().containerBar = [&] { return std::optional(bar); };
    sy::UIShopSignals::Get().quitButtonCanShow = [&](GameObject&) { return quitCanShow; };
    GameObject& go = GameObject::Create("Shop");
    auto& element = go.AddComponent<sy::FlashingUIElement>();
    auto& flash = go.AddComponent<sy::FlashWhileContainersAvailable>();
    flash.flashables = {engine::Ref<engine::Component>(&element)};
    GameObject& quit = GameObject::Create("Quit");
    flash.quitButton = &quit;
    eng().RunFrames(1);
    EXPECT_FALSE(element.isFlashing());
    bar.displayHasContainers = true;
    eng().RunFrames(1);
    EXPECT_TRUE(element.isFlashing());
    element.StopFlashing();  // told only on a change: stays as it was set
    eng().RunFrames(2);
    EXPECT_FALSE(element.isFlashing());
    // The containers are still there, but a quit button that cannot show ends the flashing. The
    // check reads the flash component, because the element was already stopped by hand above.
    quitCanShow = false;
    eng().RunFrames(1);
    EXPECT_FALSE(flash.flashing());
    flash.xpBarMustHaveContianers = true;
    // With the flag set, the boxes in the bar decide: one box is enough to start the flashing
    // while quitCanShow is still false.
    bar.boxesBeingDisplayed = 1;
    eng().RunFrames(1);
    EXPECT_TRUE(element.isFlashing());  // the quit button's rule does not apply here
}

TEST_F(ServiceButtonsTest, TheFirstContainerButtonFlashesUntilAContainerIsOnItsWay) {
    sy::UIContainerBarState bar;
    sy::UIShopSignals::Get().containerBar = [&] { return std::optional(bar); };
    bool tutorialDone = false;
    // The condition passed in is ignored, so tutorialDone answers for whichever one the button
    // asks about.
    sy::UIShopSignals::Get().tutorialConditionHolds = [&](const nlohmann::json&) { return tutorialDone; };
    GameObject& go = ui_test::Element(*canvasObject, "Buy", {0, 0}, {0, 0}, {50, 50}).gameObject();
    go.AddComponent<engine::ui::Image>();
    auto& button = go.AddComponent<sy::TwoToneButton>();
    go.AddComponent<sy::FlashButtonBeforeFirstContainer>();
    eng().RunFrames(1);
    EXPECT_FALSE(button.isFlashing);
    tutorialDone = true;
    eng().RunFrames(1);
    EXPECT_TRUE(button.isFlashing);
    // The tutorial condition still holds, so a container on its way is enough by itself to stop
    // the flashing.
    bar.willOrDoesHaveContainer = true;
    eng().RunFrames(1);
    EXPECT_FALSE(button.isFlashing);
}

TEST_F(ServiceButtonsTest, AnAlertButtonShowsNothingWhileTheAutomatedPlayerRuns) {
    // The test keeps its own handle to the recorder so that it can read the requests after handing
    // it to the platform services.
    auto dialogs = std::make_shared<engine::RecordingNativeDialogs>();
    engine::PlatformServices::SetDialogs(dialogs);
    auto& alert = OnButton<sy::ShowAlertOnButtonPress>("Alert");
    autoPlay = true;
    Click(alert);
    EXPECT_TRUE(dialogs->Requests().empty());
    autoPlay = false;
    Click(alert);
    // Exactly one request: the click made during automated play was dropped, not kept for later.
    EXPECT_EQ(dialogs->Requests().size(), 1u);
}

TEST_F(ServiceButtonsTest, QualityStepsOneLevelAtATimeWithinTheLevels) {
    int level = 1;
    UIPlatformHooks::Get().qualityLevelNames = [] {
        return std::vector<std::string>{"Low", "Medium", "High"};
    };
    UIPlatformHooks::Get().qualityLevel = [&] { return level; };
    UIPlatformHooks::Get().setQualityLevel = [&](int l) { level = l; };
    auto& up = OnButton<engine::ui::Button>("Up");  // the button itself
    auto& down = OnButton<engine::ui::Button>("Down");
    GameObject& go = ui_test::Element(*canvasObject, "Quality", {0, 0}, {0, 0}, {100, 30}).gameObject();
    auto& label = go.AddComponent<engine::ui::Text>();
    auto& q = go.AddComponent<sy::QualityController>();
    q.upButton = &up;
    q.downButton = &down;
    q.label = &label;
    eng().RunFrames(1);
    EXPECT_EQ(label.text(), "Medium");
    // The level starts at 1 and the highest of the three is 2, so the first click reaches the top
    // and the second must change nothing.
    Click(up);
    Click(up);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(label.text(), "High");
    // Two clicks take the level from 2 to 0; the other two check that it does not go below the
    // first level.
    for (int i = 0; i < 4; ++i)
        Click(down);
    EXPECT_EQ(level, 0);
    // The level is changed behind the controller's back, and the label must follow on the next
    // frame without a click.
    level = 2;  // changed elsewhere
    eng().RunFrames(1);
    EXPECT_EQ(label.text(), "High");
}

}  // namespace
