// Search-ads attribution: the reply format and its three kinds, once per save through the analytics, and
// the desktop that has no attribution source.
#include <gtest/gtest.h>

#include "core/routines/coroutine_runner.h"
#include "engine/object/game_object.h"
#include "game/platform/analytics/analytics_helper.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/device/device_info.h"
#include "playerdata/player_progression.h"
#include "playerdata/unreported_new_player.h"
#include "services/analytics/analytics_service.h"
#include "services/searchads/ios_search_ads_attribution.h"
#include "services/services_fixture.h"

namespace {

using namespace sy;
using Params = iOSSearchAdsAttributionParams;

// Puts the attribution component beside a player's progression, which holds the flag that a result
// has been reported. Tests play the platform's part by calling the handler's reply methods, and
// successful replies collect in acquired.
class SearchAdsTest : public services_test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        DeviceInfo::SetDeviceNameForTest("Test Tablet");
        progression = &engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
        attribution = &engine::GameObject::Create("SearchAds").AddComponent<iOSSearchAdsAttribution>();
        reported = iOSSearchAdsAttribution::OnAttributionAcquired.Subscribe(
            [this](const Params& p) { acquired.push_back(p); });
        eng().Frame(0.01);  // Start
    }
    void TearDown() override {
        DeviceInfo::SetDeviceNameForTest(std::nullopt);
        ServicesTest::TearDown();
    }
    /// Frames of 0.1 s (longer frames are cut to the engine's longest step).
    void RunSeconds(int seconds) {
        for (int i = 0; i < seconds * 10; ++i)
            eng().Frame(0.1);
    }
    // Gives 0 as long as the flag has never been written, so 0 means that no result has been
    // reported for this save.
    int Reported() const {
        return progression->GetInt(iOSSearchAdsAttribution::IOS_SEARCH_ADS_REPORTED_KEY, 0);
    }

    PlayerProgression* progression = nullptr;
    iOSSearchAdsAttribution* attribution = nullptr;
    std::vector<Params> acquired;
    engine::Subscription reported;
};

// The request goes out between 29 and 31 s. With no source, neither an acquired nor an unknown
// reply follows; either would have set the flag to 1, so the flag at 0 after another 120 s shows
// that the matter is still open.
TEST_F(SearchAdsTest, TheDesktopHasNoSourceAndReportsNothing) {
    ASSERT_NE(attribution->handler(), nullptr);
    EXPECT_EQ(attribution->handler()->gameObject().name, iOSSearchAdsAttributionHandler::OBJECT_NAME);
    RunSeconds(29);
    EXPECT_EQ(attribution->requestsMade(), 0);
    RunSeconds(2);
    EXPECT_EQ(attribution->requestsMade(), 1);  // asked after 30 s
    EXPECT_TRUE(log.Contains("no attribution source"));
    RunSeconds(120);
    EXPECT_TRUE(acquired.empty());
    EXPECT_EQ(Reported(), 0);
}

TEST_F(SearchAdsTest, TryAgainRepeatsTheRequestThirtySecondsLaterEachTime) {
    RunSeconds(31);
    ASSERT_EQ(attribution->requestsMade(), 1);
    // Each wait is counted from the call to TryAgainLater. In the first pass the count is still 1
    // after 29 s and becomes 2 within the next 2 s; the second pass shows that the retry can be
    // repeated.
    for (int round = 2; round <= 3; ++round) {
        attribution->handler()->TryAgainLater("{}");
        RunSeconds(29);
        EXPECT_EQ(attribution->requestsMade(), round - 1);
        RunSeconds(2);
        EXPECT_EQ(attribution->requestsMade(), round);
    }
}

TEST_F(SearchAdsTest, TheSampleReplyIsReadFieldByField) {
    attribution->TestSample();
    ASSERT_EQ(acquired.size(), 1u);
    const Params& p = acquired[0];
    EXPECT_TRUE(p.attribution);
    EXPECT_EQ(p.campaign_id, 1234567890);
    EXPECT_EQ(p.creative_id, 1234567890);
    EXPECT_EQ(p.org_name, "Org Name");
    EXPECT_EQ(p.click_date, DateTime::FromCivil(2017, 7, 21, 8, 0, 19, DateTimeKind::Utc));
    EXPECT_EQ(p.conversion_date.ToString(), "2017-07-21T08:00:19Z");
    EXPECT_EQ(Reported(), 1);
}

// A reply whose outer shape is wrong is dropped whole: two version keys, a version that holds
// text, a top-level array, or no JSON. A null in logged means that no particular message is
// expected for that case.
TEST_F(SearchAdsTest, BrokenRepliesAreLoggedAndReportNothing) {
    struct Case {
        const char* reply;
        const char* logged;
    };
    for (const Case& c :
         {Case{R"({"Version3.1": {}, "Version4": {}})", "There should be 1 key for version! Has 2"},
          Case{R"({"Version3.1": "text"})", "Attribution dictionary is null!"}, Case{R"([1])", nullptr},
          Case{"not json", nullptr}}) {
        attribution->handler()->AttributionAcquired(c.reply);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.reply;
        }
    }
    EXPECT_TRUE(acquired.empty());
    EXPECT_EQ(Reported(), 0);
    // An unknown attribution is a final answer and sets the flag, unlike the broken replies before
    // it, which leave it at 0.
    attribution->handler()->AttributionUnknown("");
    EXPECT_EQ(Reported(), 1);
}

// Once the outer shape is right, a bad field costs only that field: it takes its empty value, a
// message is logged, and the reply is still delivered and marked as reported. The version key may
// have any name, here V, as long as there is one.
TEST_F(SearchAdsTest, MissingAndBrokenFieldsAreEmptyAndStillReported) {
    attribution->handler()->AttributionAcquired(
        R"({"V": {"iad-attribution": "yes", "iad-campaign-id": "12x", "iad-click-date": "2017-13-01T00:00:00Z",
                  "iad-conversion-date": "2020-02-02T10:00:00+02:00", "iad-keyword": 5}})");
    ASSERT_EQ(acquired.size(), 1u);
    const Params& p = acquired[0];
    EXPECT_FALSE(p.attribution);
    // Text must be a number from end to end: "12x" gives 0, not 12 from its leading digits.
    EXPECT_EQ(p.campaign_id, 0);
    EXPECT_EQ(p.click_date, DateTime{});
    // The offset is applied, so 10:00 at +02:00 becomes 08:00 UTC.
    EXPECT_EQ(p.conversion_date, DateTime::FromCivil(2020, 2, 2, 8, 0, 0, DateTimeKind::Utc));
    // The JSON number 5 is not turned into the text "5"; a string field accepts strings only.
    EXPECT_EQ(p.keyword, "");
    EXPECT_TRUE(log.Contains("Failed to convert yes to a bool"));
    EXPECT_TRUE(log.Contains("Failed to convert 12x to an int"));
    EXPECT_TRUE(log.Contains("Failed to convert 2017-13-01T00:00:00Z to a DateTime"));
    EXPECT_TRUE(log.Contains("Key iad-keyword is expected to be a string!"));
    EXPECT_TRUE(log.Contains("Missing key iad-org-name"));
    EXPECT_EQ(Reported(), 1);
}

TEST_F(SearchAdsTest, TheAnalyticsSendTheAttributionOncePerSave) {
    // The build data may already be loaded, so the file is written only when it is not. The switch
    // is then set on the instance, which covers both cases.
    if (!BuildVersionsData::IsInitialised())
        data().Write("playerdata/BuildVersionsData.json",
                     R"({"type": "BuildVersionsData", "activeConfig": {"enableAnalytics": true}})");
    BuildVersionsData::instance()->activeConfig.enableAnalytics = true;
    auto twin = std::make_shared<RecordingAnalyticsService>();
    // The recording service must be current before the sample replies come in, or the call counted
    // below would go elsewhere.
    IAnalyticsService::SetCurrent(twin);
    TakeUnreportedNewPlayer();  // the fixture's new player counts as reported: only the attribution is looked
                                // at
    engine::GameObject::Create("Analytics").AddComponent<AnalyticsHelper>();
    // Two identical replies must lead to one event: the second finds the attribution already sent
    // for this save.
    attribution->TestSample();
    attribution->TestSample();
    ASSERT_EQ(twin->calls.size(), 1u);
    EXPECT_EQ(twin->calls[0].event, "ios_search_ads_attribution");
    // The date is sent as text, while the id and the attribution keep their number and bool types.
    EXPECT_EQ(twin->calls[0].parameters["iad_click_date"], "2017-07-21T08:00:19Z");
    EXPECT_EQ(twin->calls[0].parameters["iad_campaign_id"], 1234567890);
    EXPECT_EQ(twin->calls[0].parameters["iad_attribution"], true);
    // The current service is static, so it is reset here to keep later tests from sending to this
    // twin.
    IAnalyticsService::Reset();
}

}  // namespace
