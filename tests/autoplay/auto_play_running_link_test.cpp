// While the automated player runs, the services that would open something nobody answers stand aside,
// reading the controller's running switch through the hooks the game installs at boot: a rewarded advert
// counts as watched without being shown, the store review prompt is not asked for, and an alert on a button
// press is not shown. Once it stops, each of them acts again.
#include <gtest/gtest.h>

#include "../services/services_fixture.h"
#include "autoplay/auto_play_controller.h"
#include "engine/object/game_object.h"
#include "game/auto_play_running_link.h"
#include "game/platform/rate_the_app_controller.h"
#include "playerdata/player_progression.h"
#include "services/ads_helper.h"
#include "ui/buttons/simple_button_actions.h"
#include "ui/events/ui_platform_hooks.h"

namespace {

class AutoPlayRunningLinkTest : public services_test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        sy::AutoPlayRunningLink::Install();
        sy::AdsHelper::Init();
        engine::GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
        sy::RateTheAppController::Init();
        engine::GameObject& go = engine::GameObject::Create("AlertButton");
        alert = &go.AddComponent<sy::ShowAlertOnButtonPress>();
        alert->alertTitle = "Title";
        alert->alertMessage = "Message";
    }
    void TearDown() override {
        sy::AutoPlayController::IsRunning = false;
        sy::AutoPlayRunningLink::Uninstall();
        ServicesTest::TearDown();
    }
    /// Every service asked once: [advert results], adverts shown, review requests, dialogs shown.
    std::tuple<std::vector<sy::AdShowResult>, std::size_t, int, std::size_t> AskEach() {
        std::vector<sy::AdShowResult> results;
        sy::AdsHelper::ShowAdWithCallback(sy::AdPlacement::freeCoins,
                                          [&](sy::AdShowResult r) { results.push_back(r); });
        sy::RateTheAppController::instance()->AskForRating();
        alert->OnClick();
        return {results, adverts->Shown().size(), review->requests, dialogs->Requests().size()};
    }

    sy::ShowAlertOnButtonPress* alert = nullptr;
};

TEST_F(AutoPlayRunningLinkTest, WhileItRunsAdvertsReviewsAndAlertsStandAsideAndAfterwardsTheyAct) {
    sy::AutoPlayController::IsRunning = true;
    EXPECT_TRUE(sy::UIPlatformHooks::AutoPlayRunning());
    const auto [results, shown, reviews, alerts] = AskEach();
    EXPECT_EQ(results, std::vector<sy::AdShowResult>{sy::AdShowResult::Finished});
    EXPECT_EQ(shown, 0u);
    EXPECT_EQ(reviews, 0);
    EXPECT_FALSE(sy::RateTheAppController::HasRecordedRatingDate());
    EXPECT_EQ(alerts, 0u);

    sy::AutoPlayController::IsRunning = false;
    EXPECT_FALSE(sy::UIPlatformHooks::AutoPlayRunning());
    const auto [laterResults, laterShown, laterReviews, laterAlerts] = AskEach();
    EXPECT_TRUE(laterResults.empty()) << "the advert's answer comes later, from the service";
    EXPECT_EQ(laterShown, 1u);
    EXPECT_EQ(laterReviews, 1);
    EXPECT_EQ(laterAlerts, 1u);
}

}  // namespace
