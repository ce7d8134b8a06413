/*
 * Checks when a player may be asked to rate the game, what a request leaves recorded, and which
 * mail or store address gets opened. The fixture starts each test in a state where asking is
 * allowed: online, unlock condition met, one round ended and a clock that stands still. Tests then
 * change one condition at a time, or call a step directly, and read the result from the review and
 * shell doubles and the log. The controller reaches its surroundings through static hooks, which
 * SetUp fills and TearDown empties.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/time/zintu_time.h"
#include "core/time/zintu_time_manual_clock.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "game/platform/rate_the_app_controller.h"
#include "playerdata/device/device_info.h"
#include "playerdata/player_progression.h"
#include "round/level/round_level.h"
#include "services/services_fixture.h"
#include "worldmap/city_location.h"

using namespace sy;
using std::chrono::hours;

namespace {

const DateTime RATE_NOW = DateTime::FromCivil(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc);

class RateTheAppTest : public services_test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        clock = std::make_shared<ManualUnbiasedClock>(RATE_NOW);
        ZintuTime::SetClock(clock);
        DeviceInfo::SetDeviceNameForTest("Test Tablet");
        engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
        RateTheAppController::Init();
        rate = RateTheAppController::instance();
        // The hook reads the member through this, so a test goes offline by clearing online alone.
        // It also means the hook must not outlive the fixture object.
        RateTheAppController::isOnline = [this] { return online; };
        RateTheAppController::unlockConditionMet = [] { return true; };
        RateTheAppController::playerId = [] { return std::string("P123"); };
        // Asking needs at least one round played in the session, so one is counted here. Tests
        // about the count set it back to 0 themselves.
        rate->OnRoundEnded();
    }
    // The hooks are static and outlast the fixture, and isOnline holds a pointer to it, so they
    // are emptied before the object goes. xpBarBusy is set by a single test but cleared here, so
    // it is reset even if that test stops early.
    void TearDown() override {
        RateTheAppController::isOnline = {};
        RateTheAppController::unlockConditionMet = {};
        RateTheAppController::playerId = {};
        RateTheAppController::xpBarBusy = {};
        DeviceInfo::SetDeviceNameForTest(std::nullopt);
        ServicesTest::TearDown();
    }
    std::shared_ptr<ManualUnbiasedClock> clock;
    RateTheAppController* rate = nullptr;
    bool online = true;
};

/// A round's level that ends when told to, as the level controller does.
class EndingLevel : public RoundLevelController {
  public:
    const RoundCity* cityLocation() const override { return nullptr; }
    const LevelData* levelData() const override { return nullptr; }
    // Raises the event on every call, with no check for an earlier end. The joining test relies on
    // this to end the same round twice.
    void EndGameRound(EndGameReason reason) override { OnLevelEnded.Invoke(reason); }
    void BoostFinalTrainIfPossible() override {}
    bool CheckIfAllTrainsExited() const override { return true; }
};

// Joining a round drops the one before. The count goes 0 to 1 when first ends, stays at 1 when
// first ends again after second has joined, and reaches 2 when second ends; a subscription left on
// first would give 3. A crash counts as a played round just as running out of time does.
TEST_F(RateTheAppTest, EachRoundItJoinsCountsOnceWhenItEnds) {
    rate->gameRoundsPlayedInThisSession = 0;
    EndingLevel first;
    EndingLevel second;
    rate->JoinRound(first);
    first.EndGameRound(EndGameReason::TIME_UP);
    EXPECT_EQ(rate->gameRoundsPlayedInThisSession, 1);
    rate->JoinRound(second);
    first.EndGameRound(EndGameReason::TIME_UP);  // the round before is no longer heard
    second.EndGameRound(EndGameReason::CRASHED_TRAINS);
    EXPECT_EQ(rate->gameRoundsPlayedInThisSession, 2);
}

TEST_F(RateTheAppTest, RatingDateTable) {
    struct Case {
        int daysAgo;
        bool mayAsk;
    };
    // The limit is exclusive: exactly 270 days after the last rating is still too soon, and 271 is
    // enough. The clock does not move, so the difference is exact to the day.
    for (const Case c : {Case{269, false}, Case{270, false}, Case{271, true}}) {
        RateTheAppController::SetLastDateAppWasRated(ZintuTime::Now() - hours(24 * c.daysAgo));
        EXPECT_EQ(rate->CanAskForAppRating(), c.mayAsk) << c.daysAgo;
    }
}

// A player who last rated 16.5.0 may be asked again, one who rated 17.0.0 or later may not, and no
// recorded version counts as allowed. The last case has two parts instead of three and must be
// read as well.
TEST_F(RateTheAppTest, VersionWithoutDateTable) {
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {std::nullopt, true}, {"16.5.0", true}, {"17.0.0", false}, {"19.1", false}};
    for (const auto& [version, mayAsk] : cases) {
        RateTheAppController::SetLastVersionOfAppRated(version);
        EXPECT_EQ(rate->CanRateFromLastVersion(), mayAsk) << version.value_or("none");
    }
}

// Each condition is put back before the next is broken, so every refusal has one cause. The first
// check shows that the starting state does allow asking.
TEST_F(RateTheAppTest, NoRequestWithoutARoundOfflineOrOnTheDesktop) {
    EXPECT_TRUE(rate->CanAskForAppRating());
    online = false;
    EXPECT_FALSE(rate->CanAskForAppRating());
    online = true;
    rate->gameRoundsPlayedInThisSession = 0;
    EXPECT_FALSE(rate->CanAskForAppRating());
    rate->gameRoundsPlayedInThisSession = 1;
    review->supported = false;  // the desktop has no in-app review
    EXPECT_FALSE(rate->CanAskForAppRating());
}

TEST_F(RateTheAppTest, LevelUpAsksOnceThenWaits270Days) {
    rate->OnEndLevelUpAnimation();
    EXPECT_EQ(review->requests, 1);
    EXPECT_TRUE(RateTheAppController::HasRecordedRatingDate());
    EXPECT_TRUE(RateTheAppController::lastVersionOfAppRated().has_value());
    // Held back by what the first call recorded: on the standing clock that rating is 0 days old.
    rate->OnEndLevelUpAnimation();
    EXPECT_EQ(review->requests, 1);
}

// The tiles arrive first and the map gains focus afterwards, which is when the request would be
// made. A busy bar drops the pending request instead of keeping it for the next focus.
TEST_F(RateTheAppTest, NewTilesWhileTheXpBarIsBusyClearTheFlagWithoutAsking) {
    rate->showAfterReceivedTiles = true;
    RateTheAppController::xpBarBusy = [] { return true; };
    rate->OnPlayerReceivedNewTiles();
    rate->OnMapStateGainedFocus();
    EXPECT_EQ(review->requests, 0);
    EXPECT_FALSE(rate->playerDidJustReceiveNewTiles);
}

// A failed review flow still counts as a request, so the date stays and the waiting period
// applies. Compare the next test, where no flow can start and nothing is recorded.
TEST_F(RateTheAppTest, ReviewErrorsAreLoggedAndTheRequestStaysRecorded) {
    review->error = "no store";
    rate->AskForRating();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error Requesting Review Flow: no store"), 1);
    EXPECT_TRUE(RateTheAppController::HasRecordedRatingDate());
}

TEST_F(RateTheAppTest, ADeviceWithoutAnInAppReviewSkipsTheStepWithoutAnError) {
    // The tutorial's rating step asks straight away, without the automatic request's checks.
    review->supported = false;
    rate->AskForRating();
    EXPECT_EQ(review->requests, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(RateTheAppController::HasRecordedRatingDate());
}

TEST_F(RateTheAppTest, FeedbackMailIsEncodedAndCarriesTheDeviceLine) {
    rate->feedbackEmail = "feedback@example.com";
    rate->OpenFeedbackEmail(RateTheAppController::EmailType::ISSUES, "save text");
    ASSERT_EQ(shell->Opened().size(), 1u);
    const std::string& url = shell->Opened()[0];
    // With position 0, rfind can match only at the start of the string, so this is a prefix check
    // that leaves the body free.
    EXPECT_EQ(
        url.rfind("mailto:feedback@example.com?subject=I%27m%20having%20issues%20with%20Ferrovel&body=", 0),
        0u)
        << url;
    // Decoded, this reads [19.1(0) Test Tablet:Linux] {P123}, an empty line, then the text passed
    // in. The device name and the player id are the values set in SetUp.
    EXPECT_NE(url.find("%5B19.1%280%29%20Test%20Tablet%3ALinux%5D%20%7BP123%7D%0A%0Asave%20text"),
              std::string::npos)
        << url;
}

// Without a link format nothing is opened, yet the rating date is recorded all the same. With one,
// {0} is replaced by the app id.
TEST_F(RateTheAppTest, StoreReviewOpensTheLinkOnlyWhenThereIsOne) {
    rate->OpenAppStoreReview();
    EXPECT_TRUE(shell->Opened().empty());
    EXPECT_TRUE(RateTheAppController::HasRecordedRatingDate());
    rate->androidReviewUrlFormat = "https://store.example.com/details?id={0}";
    rate->androidAppId = "com.switchyard.railway";
    rate->OpenAppStoreReview();
    EXPECT_EQ(shell->Opened(),
              std::vector<std::string>{"https://store.example.com/details?id=com.switchyard.railway"});
}

}  // namespace

namespace {

// The shipped progress condition: the rating is asked for only once one of the listed cities is connected.
TEST_F(RateTheAppTest, ThePlayerHasProgressedOnceAListedCityIsConnected) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    // An empty hook makes the controller use its own condition, the list of cities below, in place
    // of the fixture's constant true.
    RateTheAppController::unlockConditionMet = {};
    // The first name matches no city. It must be logged and passed over, so that the second can
    // still satisfy the condition.
    rate->orCityConnected = {"Nowhere", "Koln"};
    EXPECT_FALSE(rate->UnlockConditionMet());
    EXPECT_FALSE(rate->CanAskForAppRating());
    const std::shared_ptr<CityLocation> koln = CityLocation::LoadCity("Koln");
    ASSERT_TRUE(koln);
    koln->SetConnectedToNetwork(true);
    EXPECT_TRUE(rate->UnlockConditionMet());
    EXPECT_TRUE(rate->CanAskForAppRating());
    EXPECT_GE(log.Count(engine::LogLevel::Error, "Nowhere"), 1) << "a name that names no city is logged";
}

}  // namespace
