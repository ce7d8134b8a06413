// Remote configuration: fetched from the real back-end server's title data, read from a local file
// offline, every value checked against its type with the caller's default as the fallback.
#include <gtest/gtest.h>

#include <limits>

#include "backend_fixture.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "game/platform/remoteconfig/zintu_remote_config_link.h"
#include "services/remoteconfig/backend_remote_config_service.h"
#include "services/remoteconfig/recording_remote_config_service.h"
#include "services/remoteconfig/zintu_remote_config.h"
#include "ui/localisation/language/localisation.h"

namespace {

using namespace sy;
using Json = nlohmann::json;
using services_test::BackendServicesTest;
using services_test::ServicesTest;

// Runs the configuration against a recording service: requests pile up in twin->requests and are
// answered only when a test calls Complete. The service is set before any instance exists, so the
// instance finds it from its first moment.
class RemoteConfigTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ZintuRemoteConfig::SetService(twin);
    }
    // The instance is destroyed before the static state is reset, and both happen while the base
    // fixture is still up.
    void TearDown() override {
        if (ZintuRemoteConfig* c = ZintuRemoteConfig::instance()) c->DestroyInstance();
        ZintuRemoteConfig::Reset();
        ServicesTest::TearDown();
    }
    // Kept out of SetUp because some tests must act before the instance exists, and one makes it
    // as a component instead.
    ZintuRemoteConfig& Create() {
        ZintuRemoteConfig::Init();
        return *ZintuRemoteConfig::instance();
    }
    std::shared_ptr<RecordingRemoteConfigService> twin = std::make_shared<RecordingRemoteConfigService>();
};

// A getter returns the stored value only if it has the right type and fits the result; otherwise
// the caller's default comes back. Nothing is converted from text, and no number is truncated or
// wrapped.
TEST_F(RemoteConfigTest, TypedReadsCheckTypeAndRange) {
    Create();
    twin->Complete(ConfigRequestStatus::Success, Json{{"text", "on"},
                                                      {"flag", true},
                                                      {"ratio", 0.25},
                                                      {"count", 7},
                                                      {"big", 5000000000LL},
                                                      {"negative", -3},
                                                      {"fraction", 2.5},
                                                      {"huge", 1e300},
                                                      {"flagText", "true"}});
    struct Case {
        const char* key;
        std::int32_t expected;
    };
    // The default 11 occurs nowhere in the data, so seeing it proves the fallback. 5000000000 is
    // above the 32-bit maximum of 2147483647, and 2.5 is refused rather than cut to 2.
    for (const Case& c : {Case{"count", 7}, Case{"negative", -3}, Case{"big", 11}, Case{"fraction", 11},
                          Case{"text", 11}, Case{"flag", 11}, Case{"missing", 11}})
        EXPECT_EQ(ZintuRemoteConfig::GetInt(c.key, 11), c.expected) << c.key;
    EXPECT_EQ(ZintuRemoteConfig::GetLong("big", 0), 5000000000LL);  // times beyond 2038 fit
    EXPECT_EQ(ZintuRemoteConfig::GetLong("fraction", 4), 4);
    EXPECT_FLOAT_EQ(ZintuRemoteConfig::GetFloat("ratio", 1.0f), 0.25f);
    // A whole number is accepted as a float, but 1e300 is beyond the float range of about 3.4e38
    // and gives the default instead of infinity.
    EXPECT_FLOAT_EQ(ZintuRemoteConfig::GetFloat("count", 1.0f), 7.0f);
    EXPECT_FLOAT_EQ(ZintuRemoteConfig::GetFloat("huge", 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(ZintuRemoteConfig::GetFloat("text", 1.0f), 1.0f);
    EXPECT_TRUE(ZintuRemoteConfig::GetBool("flag", false));
    // The text "true" is not a bool. The refusal is logged with the key in quotes, which the log
    // check below looks for.
    EXPECT_FALSE(ZintuRemoteConfig::GetBool("flagText", false));
    EXPECT_EQ(ZintuRemoteConfig::GetString("text", "off"), "on");
    EXPECT_EQ(ZintuRemoteConfig::GetString("count", "off"), "off");
    EXPECT_TRUE(log.Contains("\"flagText\""));
    // GetJSON takes no default, so an absent key gives nullopt and a log line. A present value is
    // returned whatever its type.
    EXPECT_EQ(ZintuRemoteConfig::GetJSON("missing"), std::nullopt);
    EXPECT_TRUE(log.Contains("GetJSON(missing) is NULL"));
    EXPECT_EQ(ZintuRemoteConfig::GetJSON("count"), Json(7));
}

// The service already holds cached values here, but the static getters answer from the instance.
// Until there is one they return the default, or nullopt for GetJSON, even for a key the service
// knows.
TEST_F(RemoteConfigTest, BeforeTheInstanceEveryGetterGivesItsDefault) {
    twin->SetCached(Json{{"flag", true}, {"count", 3}});
    EXPECT_FALSE(ZintuRemoteConfig::GetBool("flag", false));
    EXPECT_EQ(ZintuRemoteConfig::GetInt("count", 9), 9);
    EXPECT_EQ(ZintuRemoteConfig::GetJSON("count"), std::nullopt);
    Create();
    EXPECT_TRUE(ZintuRemoteConfig::GetBool("flag", false));  // the service's cached values, once it exists
}

// A subscriber from before the instance waits for the first successful fetch; one that comes later
// is called at once and again on each success. So early goes 0 to 1 and late goes 1 to 2. The
// failed answer calls neither and does not undo the synced state.
TEST_F(RemoteConfigTest, ImmediateSubscriptionCallsAtOnceWhenTheInstanceExists) {
    int early = 0, late = 0;
    engine::Subscription before = ZintuRemoteConfig::OnRemoteConfigUpdated_CallbackImmediateIfReady(
        [&](ZintuRemoteConfig&) { ++early; });
    EXPECT_EQ(early, 0);
    Create();
    engine::Subscription after = ZintuRemoteConfig::OnRemoteConfigUpdated_CallbackImmediateIfReady(
        [&](ZintuRemoteConfig&) { ++late; });
    EXPECT_EQ(late, 1);  // before any fetch
    twin->Complete(ConfigRequestStatus::Success, Json{{"a", 1}});
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 2);
    twin->Complete(ConfigRequestStatus::Failed);
    EXPECT_EQ(late, 2);
    EXPECT_TRUE(ZintuRemoteConfig::HasSynced());
}

TEST_F(RemoteConfigTest, RefetchesOncePerPeriodAfterTheLastRequestOrAnswer) {
    ZintuRemoteConfig& config = Create();
    config.refreshTime = 10.0f;
    config.refreshUnit = TimeUnit::SECONDS;
    // Starts the period at this moment, so the frames below can be counted from zero.
    config.lastUpdateTime = engine::Time::realtimeSinceStartup();
    // The checks lie half a second either side of the 10 s limit, so rounding in the summed 0.1 s
    // steps cannot tip them. Nothing is due at 9.5 s and one request has gone out by 10.5 s.
    for (int i = 0; i < 95; ++i)
        eng().Frame(0.1);  // 9.5 s
    EXPECT_TRUE(twin->requests.empty());
    for (int i = 0; i < 10; ++i)
        eng().Frame(0.1);
    ASSERT_EQ(twin->requests.size(), 1u);
    for (int i = 0; i < 50; ++i)
        eng().Frame(0.1);  // outstanding: the request time holds the next one back
    EXPECT_EQ(twin->requests.size(), 1u);
    // The failure arrives at about 15.5 s. Counted from the request, the next fetch would be due
    // near 20 s; counted from this answer it is due near 25.5 s, which is why there is still one
    // request at 25 s and a second by 26 s.
    twin->Complete(ConfigRequestStatus::Failed);  // an answer restarts the period too
    for (int i = 0; i < 95; ++i)
        eng().Frame(0.1);
    EXPECT_EQ(twin->requests.size(), 1u);
    for (int i = 0; i < 10; ++i)
        eng().Frame(0.1);
    EXPECT_EQ(twin->requests.size(), 2u);
}

TEST_F(RemoteConfigTest, ANewLocationFetchesOneSecondOfGameTimeLater) {
    ZintuRemoteConfig& config = Create();
    // Puts the periodic refetch off, so the request seen at the end comes from the new location.
    config.lastUpdateTime = engine::Time::realtimeSinceStartup();
    config.HandleNewLocationAddedToNetwork();
    // Frames still pass while the time scale is 0, 3 s of them, but the delay does not advance.
    // After the scale returns, 0.9 s is too short and 1.2 s is enough, so the wait starts from
    // nothing rather than from the paused time.
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i)
        eng().Frame(0.1);
    EXPECT_TRUE(twin->requests.empty());  // game time stopped: the fetch waits
    engine::Time::SetTimeScale(1.0f);
    for (int i = 0; i < 9; ++i)
        eng().Frame(0.1);
    EXPECT_TRUE(twin->requests.empty());
    for (int i = 0; i < 3; ++i)
        eng().Frame(0.1);
    EXPECT_EQ(twin->requests.size(), 1u);
}

TEST_F(RemoteConfigTest, TheGamesLinkMadeFirstGivesEveryFetchTheGamesAttributes) {
    // As the game makes them: the link first, so even a fetch from the configuration's start carries them.
    engine::GameObject& go = engine::GameObject::Create("PlatformServices");
    go.AddComponent<ZintuRemoteConfigLink>();
    ZintuRemoteConfig& config = go.AddComponent<ZintuRemoteConfig>();
    // Adding the component registers it as the instance, without a call to Init.
    ASSERT_EQ(ZintuRemoteConfig::instance(), &config);
    ZintuRemoteConfig::UpdateConfigs();
    ASSERT_EQ(twin->requests.size(), 1u);
    EXPECT_EQ(twin->requests[0].app.lang, Localisation::GetLanguageCode());
    // Two empty strings would also compare equal, so the code is checked for content as well.
    EXPECT_FALSE(twin->requests[0].app.lang.empty());
    EXPECT_EQ(twin->requests[0].user.numCities, 0);  // no map: nothing connected
}

// With a local file the fetch finishes inside UpdateConfigs, so values are read straight after it
// with no frames run. Each call reads the file anew.
TEST_F(RemoteConfigTest, OfflineFileIsReadAndABrokenOneKeepsTheDefaults) {
    testing_support::TempDir folder;
    const auto file = folder.Write("remote_config.json", R"({"eventActive": true, "endTime": 4102444800})");
    auto desktop = std::make_shared<BackendRemoteConfigService>(BackEndOptions{}, file);
    ZintuRemoteConfig::SetService(desktop);
    Create();
    ZintuRemoteConfig::UpdateConfigs();
    EXPECT_TRUE(ZintuRemoteConfig::GetBool("eventActive", false));
    EXPECT_EQ(ZintuRemoteConfig::GetLong("endTime", 0), 4102444800LL);
    EXPECT_TRUE(ZintuRemoteConfig::HasSynced());

    folder.Write("remote_config.json", R"({"eventActive": fal)");
    ZintuRemoteConfig::UpdateConfigs();
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_TRUE(ZintuRemoteConfig::GetBool("eventActive", false));  // the last good file's values stay

    // This text parses, but its top level is an array, so it is refused by a separate check with
    // its own message.
    folder.Write("remote_config.json", R"([1, 2])");
    ZintuRemoteConfig::UpdateConfigs();
    EXPECT_TRUE(log.Contains("is not a JSON object"));
}

// Uses the test server in place of the recording service. Each test builds its own service, and
// replies arrive later, so the tests run frames until they see the effect.
class RemoteConfigServer : public BackendServicesTest {
  protected:
    void TearDown() override {
        if (ZintuRemoteConfig* c = ZintuRemoteConfig::instance()) c->DestroyInstance();
        ZintuRemoteConfig::Reset();
        BackendServicesTest::TearDown();
    }
};

TEST_F(RemoteConfigServer, AChangedValueReachesTheGameAtTheNextFetch) {
    SetTitleData("RemoteConfig", R"({"eventActive": true, "discountCsv": "a,b"})");
    int heard = 0;
    engine::Subscription s =
        ZintuRemoteConfig::OnRemoteConfigUpdated.Subscribe([&](ZintuRemoteConfig&) { ++heard; });
    auto service = std::make_shared<BackendRemoteConfigService>(Player("config-player"), "");
    ZintuRemoteConfig::SetService(service);
    ZintuRemoteConfig::Init();

    ZintuRemoteConfig::UpdateConfigs();
    ASSERT_TRUE(RunUntil([&] { return heard > 0; }));
    // The wait above ends at the first notification. These further frames give a repeated one time
    // to show up.
    for (int i = 0; i < 10; ++i)
        eng().Frame(1.0 / 30.0);
    EXPECT_EQ(heard, 1);  // once
    EXPECT_TRUE(ZintuRemoteConfig::GetBool("eventActive", false));
    EXPECT_EQ(ZintuRemoteConfig::GetString("discountCsv", ""), "a,b");
    EXPECT_EQ(service->EnvironmentId(), TITLE);

    SetTitleData("RemoteConfig", R"({"eventActive": false})");
    EXPECT_TRUE(ZintuRemoteConfig::GetBool("eventActive", false));  // not before the next fetch
    ZintuRemoteConfig::UpdateConfigs();
    ASSERT_TRUE(RunUntil([&] { return heard == 2; }));
    EXPECT_FALSE(ZintuRemoteConfig::GetBool("eventActive", true));
    // A fetch replaces the whole set of values instead of merging: discountCsv is absent from the
    // new data, so the old "a,b" is gone.
    EXPECT_EQ(ZintuRemoteConfig::GetString("discountCsv", "none"), "none");
}

TEST_F(RemoteConfigServer, AnEmptyFetchRaisesNothingAndABrokenOneKeepsTheValues) {
    int heard = 0;
    engine::Subscription s =
        ZintuRemoteConfig::OnRemoteConfigUpdated.Subscribe([&](ZintuRemoteConfig&) { ++heard; });
    // The empty fetch raises no update, so heard cannot tell when it is over. Completed fetches
    // are counted at the service instead.
    int completed = 0;
    auto service = std::make_shared<BackendRemoteConfigService>(Player("config-player"), "");
    engine::Subscription done =
        service->FetchCompleted.Subscribe([&](const ConfigResponse&) { ++completed; });
    ZintuRemoteConfig::SetService(service);
    ZintuRemoteConfig::Init();
    // Set to true beforehand so that finding it false later shows that the empty fetch cleared it,
    // not that it was never set.
    ZintuRemoteConfig::hasSynced = true;

    ZintuRemoteConfig::UpdateConfigs();
    ASSERT_TRUE(RunUntil([&] { return completed == 1; }));
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(ZintuRemoteConfig::hasSynced);
    EXPECT_FALSE(ZintuRemoteConfig::HasSynced());

    SetTitleData("RemoteConfig", R"({"count": 5})");
    ZintuRemoteConfig::UpdateConfigs();
    ASSERT_TRUE(RunUntil([&] { return completed == 2; }));
    EXPECT_EQ(ZintuRemoteConfig::GetInt("count", 0), 5);

    // Valid JSON of the wrong shape. The fetch completes, but no update is raised, count stays 5
    // and the synced state remains, unlike after the empty fetch.
    SetTitleData("RemoteConfig", R"(["not", "an", "object"])");
    ZintuRemoteConfig::UpdateConfigs();
    ASSERT_TRUE(RunUntil([&] { return completed == 3; }));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(ZintuRemoteConfig::GetInt("count", 0), 5);
    EXPECT_TRUE(ZintuRemoteConfig::HasSynced());
}

}  // namespace
