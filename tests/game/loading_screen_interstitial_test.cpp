#include <gtest/gtest.h>

#include "core/boot/loading_bar_display.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "game/platform/loading_screen_interstitial.h"
#include "services/ads_helper_fixture.h"

using namespace sy;
using engine::AdvertResult;
using services_test::AdsHelperTest;

namespace {

// The loading screen's interstitial: shown once a screen, only when the wrapper's gap since the last one
// of the process has passed, an advert is ready and the automated player is not running; the wrapper's
// finish ends the wait whatever the result, and a failed show still ends it through the finish.
class LoadingInterstitialTest : public AdsHelperTest {
  protected:
    void SetUp() override {
        AdsHelperTest::SetUp();
        ads->timeUnit = TimeUnit::SECONDS;
        ads->timesBetweenFirstXAds = {1, 2};
        adverts->SetReady("video", true);
    }
    LoadingScreenInterstitial& Screen() {
        auto& screen =
            engine::GameObject::Create("LoadingBarDisplay").AddComponent<LoadingScreenInterstitial>();
        eng().RunFrames(1, 1.0 / 60);
        return screen;
    }
    void Seconds(double s) { eng().RunFrames(static_cast<int>(s * 60), 1.0 / 60); }
};

TEST_F(LoadingInterstitialTest, OneAdvertAScreenAfterTheGapAndTheFinishEndsTheWait) {
    LoadingScreenInterstitial& first = Screen();
    EXPECT_FALSE(first.CheckToShowInterstitial(LoadingBarDisplay::InterstitialPlacement))
        << "the first of a process waits the gap from the first loading screen";
    Seconds(1.2);
    EXPECT_TRUE(first.CheckToShowInterstitial(LoadingBarDisplay::InterstitialPlacement));
    EXPECT_TRUE(first.IsShowingInterstitial());
    EXPECT_EQ(adverts->Shown(), std::vector<std::string>{"video"});
    EXPECT_EQ(ads->interstitialsViewedInSession, 1);
    Seconds(5);
    EXPECT_FALSE(first.CheckToShowInterstitial(LoadingBarDisplay::InterstitialPlacement)) << "one a screen";
    EXPECT_TRUE(first.IsShowingInterstitial()) << "until the wrapper reports the finish";
    listener->OnAdvertFinished("video", AdvertResult::Skipped);
    eng().RunFrames(1, 1.0 / 60);
    EXPECT_FALSE(first.IsShowingInterstitial());

    // The next screen: the gap for the second advert is 2 s, counted from the first one's start.
    LoadingScreenInterstitial& second = Screen();
    EXPECT_TRUE(second.CheckToShowInterstitial(LoadingBarDisplay::InterstitialPlacement));
    EXPECT_EQ(ads->interstitialsViewedInSession, 2);
    LoadingScreenInterstitial& third = Screen();
    EXPECT_FALSE(third.CheckToShowInterstitial(LoadingBarDisplay::InterstitialPlacement)) << "the 2 s gap";
}

TEST_F(LoadingInterstitialTest, NoAdvertWhileTheAutomatedPlayerRunsOrNoneIsReadyOrFlagsAreMissing) {
    LoadingScreenInterstitial& screen = Screen();
    Seconds(1.5);
    AdsHelper::isAutomatedPlayerRunning = [] { return true; };
    EXPECT_FALSE(screen.CheckToShowInterstitial(LoadingBarDisplay::InterstitialPlacement));
    AdsHelper::isAutomatedPlayerRunning = {};
    adverts->SetReady("video", false);
    EXPECT_FALSE(screen.CheckToShowInterstitial(LoadingBarDisplay::InterstitialPlacement));
    adverts->SetReady("video", true);
    // A player without the tutorial flag the screen asks for (no save here: no flags at all).
    FlagOperatorPair needed;
    needed.flags = TutorialCompleteFlags::ShowInterstitialAds;
    screen.showInterstitialsFlags.flagOperatorPairs = {needed};
    EXPECT_FALSE(screen.CheckToShowInterstitial(LoadingBarDisplay::InterstitialPlacement));
    EXPECT_TRUE(adverts->Shown().empty());
    screen.showInterstitialsFlags.flagOperatorPairs.clear();
    EXPECT_TRUE(screen.CheckToShowInterstitial(LoadingBarDisplay::InterstitialPlacement));
}

TEST_F(LoadingInterstitialTest, AnAdvertThatNeverReportsItsFinishEndsOnATouchAfterAResume) {
    LoadingScreenInterstitial& screen = Screen();
    Seconds(1.5);
    ASSERT_TRUE(screen.CheckToShowInterstitial(LoadingBarDisplay::InterstitialPlacement));
    engine::Input::QueueFinger(0, engine::TouchPhase::Began, {10, 10});
    eng().RunFrames(2, 1.0 / 60);
    EXPECT_TRUE(screen.IsShowingInterstitial()) << "a touch alone does not end it";
    engine::Input::QueueFinger(0, engine::TouchPhase::Ended, {10, 10});
    eng().RunFrames(1, 1.0 / 60);
    eng().SetApplicationPaused(true);
    eng().SetApplicationPaused(false);
    Seconds(1.1);
    engine::Input::QueueFinger(1, engine::TouchPhase::Began, {10, 10});
    eng().RunFrames(2, 1.0 / 60);
    EXPECT_FALSE(screen.IsShowingInterstitial());
}

}  // namespace
