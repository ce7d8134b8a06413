/*
 * Drives the advert wrapper from both ends: requests go in through AdsHelper's static calls, and
 * the tests answer through the listener as the advert service would. Reports are queued and take
 * effect in the next frame, so the usual pattern is to report, run one frame and compare what the
 * handlers collected. One rewarded request can wait at a time, and its finish or an error frees
 * the place. The suite at the end builds the wrapper together with a component that replaces its
 * gaps according to the player's group.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads_helper_fixture.h"
#include "core/time/zintu_time.h"
#include "core/time/zintu_time_manual_clock.h"
#include "engine/assets/field_reader.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/platform/scripted_advert_service.h"
#include "playerdata/ab/ab_testing_controller.h"
#include "playerdata/player_progression.h"
#include "services/ab/ab_modified_ads_helper.h"
#include "services/ads_helper.h"

using namespace sy;
using engine::AdvertResult;

namespace {

using services_test::AdsHelperTest;

// The handlers append to a plain vector without a lock, which is sound because they run in the
// main thread's frame and not on the reporting threads.
TEST_F(AdsHelperTest, ReportsFromTwoThreadsRunNextFrameInArrivalOrder) {
    std::vector<std::string> seen;
    auto s1 = AdsHelper::OnRewardedVideoBecameAvailable.Subscribe(
        [&](AdPlacement p) { seen.push_back("ready " + std::string(PlacementId(p))); });
    auto s2 = AdsHelper::OnRewardedVideoDidPlay.Subscribe(
        [&](AdPlacement p) { seen.push_back("started " + std::string(PlacementId(p))); });
    std::thread a([&] { listener->OnAdvertReady("freeCoins"); });
    // Joining the first thread before the second starts fixes the order of arrival. With both
    // running at once the expected order would be left to chance.
    a.join();
    std::thread b([&] { listener->OnAdvertStarted("dailyTile"); });
    b.join();
    EXPECT_TRUE(seen.empty()) << "nothing runs on the service's threads";
    eng().RunFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"ready freeCoins", "started dailyTile"}));
}

TEST_F(AdsHelperTest, AnErrorAfterARequestFreesTheNextRequest) {
    std::vector<AdShowResult> results;
    ASSERT_TRUE(
        AdsHelper::ShowAdWithCallback(AdPlacement::freeCoins, [&](AdShowResult r) { results.push_back(r); }));
    // The refused request returns false and logs a warning, and its callback is dropped for good:
    // the results below hold one Failed, from the first request.
    EXPECT_FALSE(
        AdsHelper::ShowAdWithCallback(AdPlacement::dailyTile, [&](AdShowResult r) { results.push_back(r); }));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "we're currently waiting on an ad result"), 1);
    // An error names no placement, so it is given to the request that is waiting.
    std::thread([&] { listener->OnAdvertError("no fill"); }).join();
    eng().RunFrames(1);
    EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Failed});
    EXPECT_FALSE(ads->IsWaitingForResult());
    ASSERT_TRUE(
        AdsHelper::ShowAdWithCallback(AdPlacement::dailyTile, [&](AdShowResult r) { results.push_back(r); }));
    listener->OnAdvertFinished("dailyTile", AdvertResult::Finished);
    eng().RunFrames(1);
    EXPECT_EQ(results, (std::vector<AdShowResult>{AdShowResult::Failed, AdShowResult::Finished}));
    // Two entries for three requests: the refused one did not reach the service.
    EXPECT_EQ(adverts->Shown(), (std::vector<std::string>{"freeCoins", "dailyTile"}));
}

TEST_F(AdsHelperTest, OnTheDesktopARewardedAdvertFailsNextFrameAndFreesTheSlot) {
    engine::PlatformServices::SetAdverts(nullptr);  // the desktop: no advertising service
    // The wrapper made in SetUp belongs to the scripted service, so it is replaced after the
    // service is removed. From here on `ads` points to a destroyed object, hence instance() below.
    DestroyImmediate(&ads->gameObject());
    AdsHelper::Init();
    EXPECT_FALSE(AdsHelper::IsReady(AdPlacement::rewardedVideo));
    std::vector<AdShowResult> results;
    // The request is accepted although IsReady said no. The failure comes through the callback a
    // frame later, so a caller handles it in the same place as any other result.
    EXPECT_TRUE(AdsHelper::ShowAdWithCallback(AdPlacement::crash_undo,
                                              [&](AdShowResult r) { results.push_back(r); }));
    eng().RunFrames(1);
    EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Failed});
    EXPECT_FALSE(AdsHelper::instance()->IsWaitingForResult());
}

TEST_F(AdsHelperTest, ScriptedAdvertsAnswerOnTheMainThreadsQueueWithTheSoundPausedMeanwhile) {
    // As a run with --adverts steps its frames: the game's frame, then the services' frame time.
    auto step = [this] {
        eng().RunFrames(1);
        engine::PlatformServices::Advance(0.05);
    };
    for (const AdvertResult answer : {AdvertResult::Finished, AdvertResult::Skipped, AdvertResult::Failed}) {
        // The loop below allows up to six steps of 0.05, which is 0.3 in all and leaves a margin
        // over the 0.2 given here.
        auto scripted = std::make_shared<engine::ScriptedAdvertService>(answer, 0.2);
        engine::PlatformServices::SetAdverts(scripted);
        // Init must make a new wrapper for each answer, one that listens to the service just
        // installed.
        if (AdsHelper* old = AdsHelper::instance()) DestroyImmediate(&old->gameObject());
        AdsHelper::Init();
        std::vector<std::string> seen;
        auto s1 = AdsHelper::OnRewardedVideoDidPlay.Subscribe(
            [&](AdPlacement p) { seen.push_back("started " + std::string(PlacementId(p))); });
        auto s2 = AdsHelper::OnRewardedVideoFinished.Subscribe(
            [&](AdPlacement p, AdShowResult) { seen.push_back("finished " + std::string(PlacementId(p))); });
        std::vector<bool> pauses;
        AdsHelper::pauseAllSound = [&](bool p) { pauses.push_back(p); };
        std::vector<AdShowResult> results;
        EXPECT_TRUE(AdsHelper::IsReady(AdPlacement::crash_undo));
        ASSERT_TRUE(AdsHelper::ShowAdWithCallback(AdPlacement::crash_undo,
                                                  [&](AdShowResult r) { results.push_back(r); }));
        // The frame runs before the service's time advances, so a start reported in this step
        // misses its frame and is seen in the second step.
        step();
        EXPECT_TRUE(seen.empty()) << "the start waits in the queue for the next frame";
        step();
        EXPECT_EQ(seen, std::vector<std::string>{"started crash_undo"});
        EXPECT_EQ(pauses, std::vector<bool>{true});
        for (int i = 0; i < 6 && results.empty(); ++i)
            step();
        EXPECT_EQ(seen, (std::vector<std::string>{"started crash_undo", "finished crash_undo"}));
        // The cast works because both enums give Finished, Skipped and Failed the same numbers.
        // Reordering one of them breaks this.
        EXPECT_EQ(results, std::vector<AdShowResult>{static_cast<AdShowResult>(answer)});
        EXPECT_EQ(pauses, (std::vector<bool>{true, false})) << "the sound is back however it ended";
        EXPECT_FALSE(AdsHelper::instance()->IsWaitingForResult());
        // The hook refers to `pauses`, which ends with this pass of the loop, so it is cleared
        // here and not left for TearDown.
        AdsHelper::pauseAllSound = {};
    }
}

// Both reports wait in the same frame's queue. The exception from the first is caught and logged,
// and the second still reaches its handler.
TEST_F(AdsHelperTest, AFailingReportDropsNoOtherReport) {
    int finished = 0;
    auto s1 = AdsHelper::OnRewardedVideoBecameAvailable.Subscribe(
        [&](AdPlacement) { throw std::runtime_error("boom"); });
    auto s2 = AdsHelper::OnRewardedVideoFinished.Subscribe([&](AdPlacement, AdShowResult) { ++finished; });
    listener->OnAdvertReady("freeCoins");
    listener->OnAdvertFinished("freeCoins", AdvertResult::Skipped);
    eng().RunFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "boom"), 1);
}

// A rewarded request is waiting when the interstitial's finish arrives. The placement's id decides
// where a finish goes, so this one must neither call the rewarded callback nor free the place.
TEST_F(AdsHelperTest, InterstitialAndRewardedFinishesStayApart) {
    std::vector<bool> interstitials;
    std::vector<AdShowResult> rewarded;
    auto s1 =
        AdsHelper::DidFinishShowingInterstitial.Subscribe([&](bool ok) { interstitials.push_back(ok); });
    AdsHelper::ShowAdWithCallback(AdPlacement::skipObjective, [&](AdShowResult r) { rewarded.push_back(r); });
    listener->OnAdvertFinished("video", AdvertResult::Finished);
    eng().RunFrames(1);
    EXPECT_EQ(interstitials, std::vector<bool>{true});
    EXPECT_TRUE(rewarded.empty());
    EXPECT_TRUE(ads->IsWaitingForResult());
    listener->OnAdvertFinished("skipObjective", AdvertResult::Finished);
    eng().RunFrames(1);
    // The count is still 1: the rewarded finish raised no second interstitial event.
    EXPECT_EQ(interstitials.size(), 1u);
    EXPECT_EQ(rewarded, std::vector<AdShowResult>{AdShowResult::Finished});
}

TEST_F(AdsHelperTest, AnInterstitialNotReadyFinishesFailedInALaterFrame) {
    std::vector<bool> interstitials;
    auto s = AdsHelper::DidFinishShowingInterstitial.Subscribe([&](bool ok) { interstitials.push_back(ok); });
    EXPECT_FALSE(AdsHelper::ShowInterstitialAd(AdPlacement::video));
    // The event has not run inside the call. A caller that reacts to it is therefore not
    // re-entered while still asking for the advert.
    EXPECT_TRUE(interstitials.empty());
    eng().RunFrames(1);
    EXPECT_EQ(interstitials, std::vector<bool>{false});
    adverts->SetReady("video", true);
    EXPECT_TRUE(AdsHelper::ShowInterstitialAd(AdPlacement::video));
    EXPECT_EQ(adverts->Shown(), std::vector<std::string>{"video"});
}

// The wrapper's gaps are 5, 5 and 10 minutes, chosen by the number of adverts shown: 0 and 1 give
// 300 seconds, 2 gives 600. Past the end the last gap holds, so 50 also gives 600, and -1 falls
// back to the first.
TEST_F(AdsHelperTest, MinimumGapsBetweenInterstitials) {
    const std::pair<int, float> cases[] = {{0, 300}, {1, 300}, {2, 600}, {3, 600}, {50, 600}, {-1, 300}};
    for (const auto& [shown, seconds] : cases)
        EXPECT_EQ(ads->GetMinSecondsBetweenAds(shown), seconds) << shown;
}

TEST_F(AdsHelperTest, SalvageBlocksInterstitialsUntilPastTheMoment) {
    adverts->SetReady("video", true);
    EXPECT_TRUE(AdsHelper::IsInterstitialAdAvailable(AdPlacement::video));
    // The block is static and outlives the wrapper, which is why the fixture resets it before each
    // test.
    AdsHelper::BlockAdsAfterSalvageForXSeconds(60);
    // The manual clock lands exactly on the end of the block, which a real clock could not do
    // reliably. The end counts as blocked, so one more millisecond opens it.
    clock->Advance(std::chrono::seconds(60));
    EXPECT_FALSE(AdsHelper::IsInterstitialAdAvailable(AdPlacement::video)) << "the moment itself is blocked";
    clock->Advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(AdsHelper::IsInterstitialAdAvailable(AdPlacement::video));
}

// No frame is run here: for the automated player the callback is called inside the request itself,
// unlike the answers of a service.
TEST_F(AdsHelperTest, TheAutomatedPlayerGetsFinishedWithoutTheService) {
    AdsHelper::isAutomatedPlayerRunning = [] { return true; };
    std::vector<AdShowResult> results;
    EXPECT_TRUE(
        AdsHelper::ShowAdWithCallback(AdPlacement::freeCoins, [&](AdShowResult r) { results.push_back(r); }));
    EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Finished});
    EXPECT_TRUE(adverts->Shown().empty());
}

TEST_F(AdsHelperTest, SoundPausesWhileAnAdvertPlays) {
    std::vector<bool> pauses;
    AdsHelper::pauseAllSound = [&](bool p) { pauses.push_back(p); };
    // The id matches no placement, yet the sound still pauses and returns. Pausing must not depend
    // on recognising the id, or an unknown advert would leave the game silent.
    listener->OnAdvertStarted("notAPlacement");
    listener->OnAdvertFinished("notAPlacement", AdvertResult::Finished);
    listener->OnAdvertError("gone");
    eng().RunFrames(1);
    // The start gives true, and the finish and the error each give false. A repeated false is
    // accepted, so an error can restore the sound without knowing whether an advert was playing.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, false}));
}

TEST_F(AdsHelperTest, PlacementIdsParseByExactName) {
    AdPlacement p = AdPlacement::video;
    EXPECT_TRUE(AdsHelper::GetPlacement("crash_undo", p));
    EXPECT_EQ(p, AdPlacement::crash_undo);
    // The comparison is case-sensitive, and a failed lookup leaves the output as it was: p keeps
    // the value from the successful call.
    EXPECT_FALSE(AdsHelper::GetPlacement("Crash_undo", p));
    EXPECT_EQ(p, AdPlacement::crash_undo);
}

// The service may report from its own threads, so the helper has to remove itself as listener when
// destroyed, or a late report would reach freed memory. Neither `ads` nor `listener` may be used
// after this.
TEST_F(AdsHelperTest, NoReportReachesADestroyedHelper) {
    DestroyImmediate(&ads->gameObject());
    EXPECT_EQ(adverts->Listener(), nullptr);
}

}  // namespace

// Looks at the event's placement argument, which listeners other than the requester depend on; the
// callbacks are empty for that reason.
TEST_F(AdsHelperTest, AFinishedRewardedAdvertReportsThePlacementShown) {
    std::vector<AdPlacement> reported;
    auto s = AdsHelper::OnRewardedVideoFinished.Subscribe(
        [&](AdPlacement p, AdShowResult) { reported.push_back(p); });
    AdsHelper::ShowAdWithCallback(AdPlacement::crash_undo, [](AdShowResult) {});
    listener->OnAdvertFinished("crash_undo", AdvertResult::Finished);
    eng().RunFrames(1);
    // A failure the service reports without a placement is the one being shown.
    AdsHelper::ShowAdWithCallback(AdPlacement::skipObjective, [](AdShowResult) {});
    listener->OnAdvertError("no fill");
    eng().RunFrames(1);
    EXPECT_EQ(reported, (std::vector<AdPlacement>{AdPlacement::crash_undo, AdPlacement::skipObjective}));
}

namespace {

// The advert-gap variant: on the wrapper's object it replaces the gaps for its group's players only, and a
// list with a negative gap is refused with the file and field named.
class ABModifiedAdsHelperTest : public services_test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        owner = &engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
        controller = &engine::GameObject::Create("ABTesting").AddComponent<ABTestingController>();
        // Group B is the one enabled group, so a player in A or in no group must keep the
        // wrapper's own gaps.
        controller->enabledGroups = {ABGroup::IntersitialAdFrequency_B};
    }
    /// The advert wrapper's object as the Preloader scene authors it, with the variant.
    AdsHelper& MakeWrapper(const char* variantJson) {
        engine::GameObject& go = engine::GameObject::Create("AdsHelper");
        // The object stays inactive until the variant has read its fields. Activating it then
        // wakes both components with the data in place; on an active object the variant would wake
        // before its group and gaps were known.
        go.SetActive(false);
        go.AddComponent<AdsHelper>();
        auto& variant = go.AddComponent<ABModifiedAdsHelper>();
        // The second argument is the file name used in error messages, which the negative gap test
        // looks for in the log.
        variant.Read(engine::FieldReader(nlohmann::json::parse(variantJson), "Preloader.json"));
        go.SetActive(true);
        return *go.GetComponent<AdsHelper>();
    }
    PlayerProgression* owner = nullptr;
    ABTestingController* controller = nullptr;
};

TEST_F(ABModifiedAdsHelperTest, PlayersOfTheGroupGetTheNewGapsOthersTheWrappersOwn) {
    const char* variant =
        R"({"enableWhenInGroup": "IntersitialAdFrequency_B", "newTimesBetweenFirstXAds": [10, 15]})";
    const std::pair<ABGroup, std::vector<float>> cases[] = {
        {ABGroup::IntersitialAdFrequency_B, {10, 15}},
        {ABGroup::IntersitialAdFrequency_A, {5, 5, 10}},
        {ABGroup::Unassigned, {5, 5, 10}},
    };
    for (const auto& [group, gaps] : cases) {
        SCOPED_TRACE(EnumName(group));
        // The group is set before the wrapper is made, because the variant decides when it wakes
        // and the gaps are compared straight afterwards.
        owner->activePlayerData()->abGroup = group;
        AdsHelper& ads = MakeWrapper(variant);
        EXPECT_EQ(ads.timesBetweenFirstXAds, gaps);
        // The wrapper is a single instance, so each one is destroyed before the next case makes
        // its own.
        engine::DestroyImmediate(&ads.gameObject());
    }
    owner->activePlayerData()->abGroup = ABGroup::IntersitialAdFrequency_B;
    AdsHelper& ads = MakeWrapper(variant);
    // Five adverts shown is past the end of the two new gaps, so the last one applies: 15 minutes,
    // or 900 seconds.
    EXPECT_FLOAT_EQ(ads.GetMinSecondsBetweenAds(5), 15.0f * 60.0f) << "the last gap holds for later adverts";
    engine::DestroyImmediate(&ads.gameObject());
}

// The player is in the enabled group, so the refusal is the one reason for the old gaps to remain.
// The whole list is dropped, including its valid 3, so no mixture of old and new gaps can arise.
TEST_F(ABModifiedAdsHelperTest, ANegativeGapLeavesTheWrappersGaps) {
    owner->activePlayerData()->abGroup = ABGroup::IntersitialAdFrequency_B;
    AdsHelper& ads = MakeWrapper(
        R"({"enableWhenInGroup": "IntersitialAdFrequency_B", "newTimesBetweenFirstXAds": [3, -1]})");
    EXPECT_EQ(ads.timesBetweenFirstXAds, (std::vector<float>{5, 5, 10}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Preloader.json: field newTimesBetweenFirstXAds"), 1);
}

}  // namespace
