// Analytics: the event record and its queue, consent, the events of rounds and tutorials, and the JSON
// lines the desktop service writes beside the save.
#include <gtest/gtest.h>

#include <fstream>

#include "economy/currency/currency.h"
#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/screens/cosmetics/train_cosmetics_screen.h"
#include "economy/screens/tiles/tile_shop_screen.h"
#include "economy/shop/tabbed_shop_item_data_item.h"
#include "engine/object/game_object.h"
#include "game/platform/analytics/analytics_helper.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/device/device_info.h"
#include "playerdata/player_progression.h"
#include "playerdata/unreported_new_player.h"
#include "round/assembly/round_context.h"
#include "round/level/round_level.h"
#include "services/analytics/analytics_service.h"
#include "services/services_fixture.h"

namespace {

using namespace sy;
using Json = nlohmann::json;
using T = StandardAnalyticsType;

// Used just when no BuildVersionsData exists yet. The "19.1" here is the value the round-end test
// expects under "Build Version", so the two must change together.
constexpr const char* BUILD_DATA = R"({"type": "BuildVersionsData", "buildVersion": "19.1",
    "activeConfig": {"backEnd": 1, "enableAnalytics": true}})";

// The name doubles as a key: the round-end test stores its rounds played under
// levelProgress["Loc_Mons"] and expects the same text as levelName in the event.
class Mons final : public RoundCity {
  public:
    std::string name() const override { return "Loc_Mons"; }
    float daylength(const sy::RoundWorldMap*) const override { return 60.0f; }
    float maximumDayLength() const override { return 90.0f; }
};

// The smallest level a round context accepts here: a city and no level data. With levelData()
// null, the round-end event is expected to carry Objective ID -1 and Custom Objective false.
class MonsRound final : public RoundLevelController {
  public:
    const RoundCity* cityLocation() const override { return &city; }
    const LevelData* levelData() const override { return nullptr; }
    void EndGameRound(EndGameReason) override {}
    void BoostFinalTrainIfPossible() override {}
    bool CheckIfAllTrainsExited() const override { return true; }
    Mons city;
};

// Holds the global state the events draw on: the build's analytics switch, the device name, the
// player's progression and the current service. The helper is left out of SetUp on purpose, so a
// test can still change any of these before its first Helper() call.
class AnalyticsTest : public services_test::ServicesTest {
  protected:
    // The order matters: the service is installed and the new-player flag taken before any helper
    // exists, because a helper reports a pending new player as soon as it is made.
    void SetUp() override {
        ServicesTest::SetUp();
        SetAnalyticsEnabled(true);
        DeviceInfo::SetDeviceNameForTest("Test Tablet");
        progression = &engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
        IAnalyticsService::SetCurrent(twin);
        // The fixture's save owner has just made a new player: counted as reported, so that each test's
        // helper sends only its own events (the report itself has a test of its own).
        newPlayerMadeAtLoad = TakeUnreportedNewPlayer();
    }
    // The current service and the device name are static and outlive the fixture, so both are put
    // back before the base class takes its own state down.
    void TearDown() override {
        IAnalyticsService::Reset();
        DeviceInfo::SetDeviceNameForTest(std::nullopt);
        ServicesTest::TearDown();
    }
    // The file is written before the first instance() call so that there is something to load. The
    // flag is then set on the live instance, which lets a test switch analytics off midway without
    // touching the file again.
    void SetAnalyticsEnabled(bool enabled) {
        if (!BuildVersionsData::IsInitialised())
            data().Write("playerdata/BuildVersionsData.json", BUILD_DATA);
        BuildVersionsData::instance()->activeConfig.enableAnalytics = enabled;
    }
    // Made on the first call and reused afterwards. A bare Helper() statement in a test is
    // therefore not idle: it fixes the moment at which the helper starts listening, and whatever
    // must be in place by then has to come before it.
    AnalyticsHelper& Helper() {
        if (!helper) helper = &engine::GameObject::Create("Analytics").AddComponent<AnalyticsHelper>();
        return *helper;
    }
    // Builds a round in Mons that lasted gameTime seconds. Call Helper() first if the round's
    // events are to be sent: a helper made after this call has not joined the round and will not
    // hear it.
    LevelStats& Stats(float gameTime) {
        engine::GameObject& round = engine::GameObject::Create("LevelStats");
        LevelStats& s = round.AddComponent<LevelStats>();
        RoundContext& context = RoundContext::On(round);
        // The context gets its level and its stats before SetRound and JoinRound receive it, so
        // both are handed a complete round.
        context.SetLevel(&mons);  // a round in Mons
        context.SetLevelStats(s);
        s.SetRound(context);
        // The round is built without the assembly: the helper joins it as the assembly would have it.
        if (helper) helper->JoinRound(context);
        s.gameTime = gameTime;
        // The counts agree with each other: 5 delivered, 1 missed and 1 crashed make the 7 trains.
        // The round-end test expects these same numbers.
        s.trainsTotal = 7;
        s.trainsDelivered = 5;
        s.trainsMissed = 1;
        s.trainsCrashed = 1;
        return s;
    }
    // Invokes the event by hand, so its listeners run inside this call and no frame is needed.
    static void Began(LevelStats& stats) { stats.OnLevelBegan.Invoke(stats); }
    // Keeps two kinds of empty apart: no stored text gives a null Json, while a queue that was
    // written back with nothing in it gives an empty array.
    static Json Stored() {
        const std::string text = PlayerProgression::GetQueuedAnalytics();
        return text.empty() ? Json() : Json::parse(text);
    }

    // SetLevel takes this object's address, so it is a member of the fixture and not a local of
    // Stats, which returns while the round is still in use.
    MonsRound mons;
    // Records each delivery in calls, and can be told to fail through failDeliveries. Tests of the
    // JSON lines replace it as the current service, and its calls then stay empty.
    std::shared_ptr<RecordingAnalyticsService> twin = std::make_shared<RecordingAnalyticsService>();
    PlayerProgression* progression = nullptr;
    AnalyticsHelper* helper = nullptr;
    bool newPlayerMadeAtLoad = false;
};

// Each bucket includes its lower bound and excludes its upper one: 9.99 s is still Time_Before_10,
// 10 s is already Time_10_to_20. Reaching the maximum time overrides the seconds, so both 5 s and
// 25 s give Time_TimeUp with the flag set.
TEST_F(AnalyticsTest, RoundTimeBuckets) {
    struct Case {
        float seconds;
        bool maxTime;
        const char* bucket;
    };
    for (const Case& c : {Case{0, false, "Time_Before_10"}, Case{9.99f, false, "Time_Before_10"},
                          Case{10, false, "Time_10_to_20"}, Case{19.9f, false, "Time_10_to_20"},
                          Case{20, false, "Time_20_to_30"}, Case{25, false, "Time_20_to_30"},
                          Case{30, false, "Time_30_to_40"}, Case{39.9f, false, "Time_30_to_40"},
                          Case{40, false, "Time_After_40"}, Case{500, false, "Time_After_40"},
                          Case{25, true, "Time_TimeUp"}, Case{5, true, "Time_TimeUp"}}) {
        LevelStats& s = Stats(c.seconds);
        s.didAchieveMaxTime = c.maxTime;
        EXPECT_STREQ(AnalyticsHelper::ToString(AnalyticsHelper::GetTimeBucket(s)), c.bucket) << c.seconds;
        // Each case makes its own round, which is destroyed at once so that the next case does not
        // run beside the rounds before it.
        engine::DestroyImmediate(&s.gameObject());
    }
}

TEST_F(AnalyticsTest, ARoundsEndIsWrittenAsAJsonLineWithItsFields) {
    testing_support::TempDir folder;
    auto desktop = std::make_shared<JsonLinesAnalyticsService>(folder.path() / "analytics.jsonl");
    // Swapped in before the helper is made, so that everything the helper sends goes to the file.
    IAnalyticsService::SetCurrent(desktop);
    Helper();
    // One stored count feeds two fields: both Round Number and RoundsInLocation are expected to be
    // 3.
    progression->activePlayerData()->levelProgress["Loc_Mons"].roundsPlayed = 3;
    LevelStats& stats = Stats(25.0f);
    // The reason changes EndReason alone. Round Time still comes from the 25 seconds, so the event
    // says TimeUp and Time_20_to_30 together.
    stats.gameOverReason = EndGameReason::FINISHED_GOAL;  // a goal reached counts as the time running out
    stats.OnLevelCompleted.Invoke(stats);

    std::ifstream in(desktop->file());
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const Json event = Json::parse(line);
    EXPECT_EQ(event["event"], "level_complete");
    EXPECT_TRUE(event["standard"].get<bool>());
    // Compares the whole object, so an extra standard parameter fails the test as much as a wrong
    // one.
    EXPECT_EQ(event["standardParameters"], (Json{{"levelName", "Loc_Mons"}}));
    const Json& p = event["parameters"];
    EXPECT_EQ(p["Round Time"], "Time_20_to_30");
    EXPECT_EQ(p["EndReason"], "TimeUp");
    EXPECT_EQ(p["Round Number"], 3);
    EXPECT_EQ(p["Trains Spawned"], 7);
    EXPECT_EQ(p["Trains Delivered"], 5);
    EXPECT_EQ(p["Trains Missed"], 1);
    EXPECT_EQ(p["Trains Crashed"], 1);
    EXPECT_EQ(p["Coins Earned"], 0);
    EXPECT_EQ(p["numCities"], 0);
    EXPECT_EQ(p["Build Version"], "19.1");
    EXPECT_EQ(p["XP Bar Cost"], 0);
    EXPECT_EQ(p["XP Bar Remainining"], 0);
    EXPECT_EQ(p["Objective ID"], -1);
    EXPECT_EQ(p["Custom Objective"], false);
    EXPECT_EQ(p["RoundsInLocation"], 3);
    EXPECT_FALSE(std::getline(in, line));  // one event, one line
}

// A crash ends as level_fail, leaving as level_quit. For a quit the EndReason follows the finish
// reason passed with the event: the round keeps CRASHED_TRAINS throughout, yet reports Restarted
// and then QuitToMap.
TEST_F(AnalyticsTest, RoundEndReasonsMapToTheirStandardTypes) {
    Helper();
    LevelStats& crashed = Stats(12.0f);
    crashed.gameOverReason = EndGameReason::CRASHED_TRAINS;
    crashed.OnLevelCompleted.Invoke(crashed);
    crashed.OnLevelQuit.Invoke(crashed, LevelStats::FinishLevelReason::RESTART_LEVEL);
    crashed.OnLevelQuit.Invoke(crashed, LevelStats::FinishLevelReason::QUIT_TO_MENU);
    // An assertion rather than an expectation, since the lines below index into calls.
    ASSERT_EQ(twin->calls.size(), 3u);
    EXPECT_EQ(twin->calls[0].event, "level_fail");
    EXPECT_EQ(twin->calls[0].parameters["EndReason"], "CrashedTrains");
    EXPECT_EQ(twin->calls[1].event, "level_quit");
    EXPECT_EQ(twin->calls[1].parameters["EndReason"], "Restarted");
    EXPECT_EQ(twin->calls[2].parameters["EndReason"], "QuitToMap");
    EXPECT_EQ(twin->calls[2].parameters["Round Time"], "Time_10_to_20");
}

// Runs in three stages: a delivery fails and is queued, consent is revoked and the queue is
// emptied both in memory and in the save, then consent is granted and a single new event reaches
// the file.
TEST_F(AnalyticsTest, RevokedConsentWritesNothingQueuesNothingAndClearsTheQueue) {
    testing_support::TempDir folder;
    auto desktop = std::make_shared<JsonLinesAnalyticsService>(folder.path() / "missing" / "analytics.jsonl");
    IAnalyticsService::SetCurrent(desktop);  // its folder does not exist: deliveries fail and are queued
    Helper();
    Began(Stats(0.0f));
    ASSERT_EQ(Helper().analyticsEvent().queuedEvents().size(), 1u);
    // The failed event is written to the save as well as kept in memory, so the revocation has two
    // places to clear.
    EXPECT_EQ(Stored().size(), 1u);

    // Called on the progression and not on the helper: the checks that follow show that the helper
    // learns of the change and drops its queue.
    progression->RevokeConsent();
    EXPECT_EQ(Helper().analyticsMode(), AnalyticsMode::Off);
    EXPECT_TRUE(Helper().analyticsEvent().queuedEvents().empty());
    EXPECT_EQ(PlayerProgression::GetQueuedAnalytics(), "");

    // With the folder in place a write would now succeed, so a missing file shows that nothing was
    // attempted, not that another delivery failed.
    std::filesystem::create_directories(folder.path() / "missing");
    Began(Stats(0.0f));
    Helper().HandleTutorialStarted("Tute_Any");
    EXPECT_FALSE(std::filesystem::exists(desktop->file()));
    EXPECT_TRUE(Helper().analyticsEvent().queuedEvents().empty());

    // Consent given again: only what happens from now on is sent, never what was queued before.
    progression->GrantConsent();
    // The same call as the one made while consent was revoked, now expected to produce a line.
    Helper().HandleTutorialStarted("Tute_Any");
    std::ifstream in(desktop->file());
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        EXPECT_EQ(Json::parse(line)["event"], "tutorial_start");
        EXPECT_FALSE(Json::parse(line)["limitUserTracking"].get<bool>());
    }
    // Had the round start queued at the beginning survived the revocation, it would have been
    // delivered here too and the count would be higher than 1.
    EXPECT_EQ(lines, 1);
}

TEST_F(AnalyticsTest, RevokedConsentLimitsTrackingAndNoneSends) {
    Helper();
    EXPECT_EQ(Helper().analyticsMode(), AnalyticsMode::On);  // no decision yet: sending
    Helper().HandleNotificationsEnabled();
    EXPECT_EQ(twin->calls.size(), 1u);
    // Applied straight to the helper, without the progression. Besides stopping the events, it
    // sets the service's own tracking limit, which giving consent lifts again.
    Helper().ApplyConsentStatus(ConsentStatus::Revoked);
    EXPECT_TRUE(twin->limitUserTracking);
    Helper().HandleNotificationsEnabled();
    EXPECT_EQ(twin->calls.size(), 1u);
    Helper().ApplyConsentStatus(ConsentStatus::Given);
    EXPECT_FALSE(twin->limitUserTracking);
}

// The save is loaded before the platform services start: a new player made at the load is reported once,
// by the helper made after it, with the save's group.
TEST_F(AnalyticsTest, ANewPlayerMadeBeforeTheHelperIsReportedOnceItIsMade) {
    ASSERT_TRUE(newPlayerMadeAtLoad) << "a first start's load makes a new player";
    // SetUp has already taken the flag, so it is raised again here. It and the group must both be
    // set before Helper(), which sends the report while it is being made.
    SetUnreportedNewPlayer(true);
    progression->activePlayerData()->SetABGroup(ABGroup::PreventCrashes_B);
    Helper();
    ASSERT_EQ(twin->calls.size(), 1u);
    EXPECT_EQ(twin->calls[0].event, "player_created");
    EXPECT_EQ(twin->calls[0].parameters["ABGroup"], "PreventCrashes_B");
    EXPECT_FALSE(TakeUnreportedNewPlayer()) << "taken by the helper";
}

// The first event fails and waits in the queue. Sending the second delivers the waiting one first,
// so the service sees them in the order they happened: the data size, then the new player.
TEST_F(AnalyticsTest, AFailedDeliveryStaysQueuedAndGoesFirstNextTime) {
    Helper();
    twin->failDeliveries = true;
    Helper().HandleReportDataSize(1234);
    ASSERT_EQ(Helper().analyticsEvent().queuedEvents().size(), 1u);
    EXPECT_FALSE(Helper().analyticsEvent().queuedEvents()[0].isServiceSent);
    twin->failDeliveries = false;
    Helper().HandleNewPlayerCreated(ABGroup::PreventCrashes_B);
    ASSERT_EQ(twin->calls.size(), 2u);
    EXPECT_EQ(twin->calls[0].event, "Data Size Reported");
    EXPECT_EQ(twin->calls[0].parameters["Data Size"], 1234);
    EXPECT_EQ(twin->calls[1].parameters["ABGroup"], "PreventCrashes_B");
    EXPECT_TRUE(Helper().analyticsEvent().queuedEvents().empty());
    // The save is rewritten once the queue has drained, which leaves an empty array. Revoking
    // consent leaves an empty string instead.
    EXPECT_EQ(Stored(), Json::array());
}

// Not to be sent is a different outcome from a failed delivery: a failure is queued for a later
// try, whereas an unmapped type or switched-off analytics leaves nothing behind to retry.
TEST_F(AnalyticsTest, UnmappedTypesAndDisabledAnalyticsAreLoggedNotSentNotQueued) {
    AnalyticsEvent_Internal e;
    e.BeginEvent("Cutscene", "Cutscene", "Cutscene", T::cutscene_start);
    EXPECT_EQ(e.SendServiceEvent(), AnalyticsEvent_Internal::Delivery::NotToBeSent);
    EXPECT_FALSE(e.isServiceSent);
    EXPECT_TRUE(log.Contains("cutscene_start"));
    e.SendEvent(false, AnalyticsMode::On);
    EXPECT_TRUE(e.queuedEvents().empty());
    EXPECT_TRUE(twin->calls.empty());

    // Turns analytics off in the build's configuration while the mode passed to SendEvent stays
    // On, so the configuration alone is enough to stop the event.
    SetAnalyticsEnabled(false);
    e.BeginEvent("Anything");
    e.SendEvent(false, AnalyticsMode::On);
    EXPECT_TRUE(twin->calls.empty());
    EXPECT_TRUE(e.queuedEvents().empty());
}

// A repeated name returns false and the first value stands: Tute_A and count 1 are what the
// service receives, not Tute_B and 2.
TEST_F(AnalyticsTest, TheRecordRefusesASecondNameAndIsClearedBySending) {
    AnalyticsEvent_Internal e;
    e.BeginEvent("tutorial_start", "tutorial_start", "tutorial_start", T::tutorial_start);
    EXPECT_TRUE(e.AddStandardEventData(StandardEventParams::tutorialId, std::string("Tute_A")));
    EXPECT_FALSE(e.AddStandardEventData(StandardEventParams::tutorialId, std::string("Tute_B")));
    EXPECT_TRUE(e.AddEventData("count", 1));
    EXPECT_FALSE(e.AddEventData("count", 2));
    e.SendEvent(false, AnalyticsMode::On);
    ASSERT_EQ(twin->calls.size(), 1u);
    EXPECT_EQ(twin->calls[0].event, "tutorial_start");
    EXPECT_EQ(twin->calls[0].standardParameters, (Json{{"tutorialId", "Tute_A"}}));
    EXPECT_EQ(twin->calls[0].parameters, (Json{{"count", 1}}));

    // The name "count" is accepted again because sending emptied the maps. The type is back to
    // none as well, so a record that is reused needs a new BeginEvent to be a standard event.
    EXPECT_TRUE(e.AddEventData("count", 3));  // no begin: empty maps, a custom event
    EXPECT_EQ(e.standardAnalyticsType, T::none);
    EXPECT_EQ(e.serviceEventData.size(), 1u);
}

// A faulty standard event is still sent. The wrongly typed stepIndex becomes 0 and the absent
// tutorialId an empty string, each with its own log message.
TEST_F(AnalyticsTest, MissingOrWrongStandardParametersAreLoggedAndZero) {
    AnalyticsEvent_Internal e;
    e.BeginEvent("tutorial_step", "tutorial_step", "tutorial_step", T::tutorial_step);
    e.AddStandardEventData(StandardEventParams::stepIndex, std::string("three"));
    e.SendEvent(false, AnalyticsMode::On);
    ASSERT_EQ(twin->calls.size(), 1u);
    EXPECT_EQ(twin->calls[0].standardParameters, (Json{{"stepIndex", 0}, {"tutorialId", ""}}));
    EXPECT_TRUE(log.Contains("Standard Event attribute stepIndex is the incorrect type string"));
    EXPECT_TRUE(log.Contains("Standard Event attribute tutorialId is not present"));
}

// Queues one event holding strings, enum values, floats and a bool, then loads it into a second
// record, which shares nothing with the first but the save.
TEST_F(AnalyticsTest, TheStoredQueueReadsBackWithEveryValuesKind) {
    AnalyticsEvent_Internal e;
    e.BeginEvent("currency_acquired", "currency_acquired", "currency_acquired", T::currency_acquired);
    e.AddStandardEventData(StandardEventParams::name, std::string("Coins"));
    e.AddStandardEventData(StandardEventParams::type, AcquisitionType::Premium);
    e.AddStandardEventData(StandardEventParams::source, AcquisitionSource::RewardedAd);
    e.AddStandardEventData(StandardEventParams::amount, 5.0f);
    e.AddStandardEventData(StandardEventParams::balance, 12.5f);
    e.AddEventData("flag", true);
    e.SetFacebookValueToSum(2.0f);
    // In Queued mode the event goes to the queue and the save without being delivered, so the
    // single call counted further down comes from the restored record.
    e.SendEvent(false, AnalyticsMode::Queued);

    AnalyticsEvent_Internal restored;
    restored.LoadQueuedEvents();
    ASSERT_EQ(restored.queuedEvents().size(), 1u);
    const AnalyticsEvent_Internal& q = restored.queuedEvents()[0];
    EXPECT_EQ(q.standardAnalyticsType, T::currency_acquired);
    EXPECT_EQ(q.serviceStandardEventData, e.queuedEvents()[0].serviceStandardEventData);
    EXPECT_EQ(q.facebookValueToSum, 2.0f);
    restored.SendQueuedEvents();
    ASSERT_EQ(twin->calls.size(), 1u);
    // The enum values reach the service as text, "premium" and "rewardedAd", and this still holds
    // after the trip through the save.
    EXPECT_EQ(twin->calls[0].standardParameters, (Json{{"name", "Coins"},
                                                       {"type", "premium"},
                                                       {"source", "rewardedAd"},
                                                       {"amount", 5.0},
                                                       {"balance", 12.5}}));

    // Three entries, of which one is usable: 99 is not accepted as a type and "x" is not an
    // object. A broken entry is skipped and logged, and does not cost the rest of the queue.
    PlayerProgression::SetQueuedAnalytics(R"([{"standardAnalyticsType": 99}, "x", {"standardAnalyticsType": 0,
        "serviceEventData": {}, "serviceStandardEventData": {}, "facebookEventData": {}}])");
    restored.LoadQueuedEvents();
    EXPECT_EQ(restored.queuedEvents().size(), 1u);
    EXPECT_TRUE(log.Contains("a broken entry of \"QueuedAnalytics\""));
}

// Three calls give six events. The start and the first step of the first tutorial, and the success
// of the last one, each send an onboarding event ahead of the ordinary tutorial event.
TEST_F(AnalyticsTest, TheFirstOnboardingTutorialSendsTwoEventsInOrder) {
    Helper().HandleTutorialStarted(AnalyticsHelper::FIRST_TUTE_NAME);
    Helper().HandleTutorialStepFinished(AnalyticsHelper::FIRST_TUTE_NAME, 0, 4);
    Helper().HandleTutorialSucceeded(AnalyticsHelper::LAST_TUTE_OF_ONBOARDING);
    std::vector<std::string> events;
    for (const AnalyticsServiceCall& c : twin->calls)
        events.push_back(c.event);
    EXPECT_EQ(events,
              (std::vector<std::string>{"onboarding_begin", "tutorial_start", "first_interaction",
                                        "tutorial_step", "onboarding_complete", "tutorial_complete"}));
    EXPECT_EQ(twin->calls[1].standardParameters, (Json{{"tutorialId", AnalyticsHelper::FIRST_TUTE_NAME}}));
    // The call passed 0 and 4 after the name, and stepIndex is the second of the two.
    EXPECT_EQ(twin->calls[3].standardParameters["stepIndex"], 4);
    EXPECT_EQ(twin->calls[1].parameters["ABGroup"], "Unassigned");
}

// The map hands its stores over as it is put together: each opening is reported with the store's name.
TEST_F(AnalyticsTest, OpeningAStoreOfTheMapSendsStoreOpened) {
    engine::GameObject& go = engine::GameObject::Create("Stores");
    go.SetActive(false);  // the screens' own set-up is not looked at here
    auto& tiles = go.AddComponent<economy::TileShopScreen>();
    auto& cosmetics = go.AddComponent<economy::TrainCosmeticsScreen>();
    // Subscribes to both screens, after which opening either one sends store_opened. The screens
    // themselves do not know the store names, which arrive as the storeName parameter.
    Helper().ListenToStores(&tiles, &cosmetics);
    tiles.OnTileShopScreenShown.Invoke();
    cosmetics.OnTrainCosmeticsScreenShown.Invoke();
    ASSERT_EQ(twin->calls.size(), 2u);
    EXPECT_EQ(twin->calls[0].event, "store_opened");
    EXPECT_EQ(twin->calls[0].parameters["storeName"], "TileShop");
    EXPECT_EQ(twin->calls[1].parameters["storeName"], "TrainCosmetics");
    // Passing null drops the earlier subscriptions. The old screen still exists here and still
    // fires, but the count of calls stays at 2.
    Helper().ListenToStores(nullptr, nullptr);  // the next map has none
    tiles.OnTileShopScreenShown.Invoke();
    EXPECT_EQ(twin->calls.size(), 2u);
}

// The map's XP bar: a completed purchase of its item (paid or not) is a fill; another item's is not. The
// general parameters carry the bar's price.
TEST_F(AnalyticsTest, ACompletedPurchaseOfTheXPBarsItemIsAFill) {
    engine::GameObject& go = engine::GameObject::Create("XPBar");
    go.SetActive(false);
    auto& bar = go.AddComponent<economy::AutoPurchaseXPBar>();
    auto item = std::make_shared<economy::TabbedShopItemData_Item>();
    item->purchasePrice.virtualCurrency = {economy::Currency::Coins(), 300};
    bar.itemToBuy = item;
    // Has a price of its own. The purchase event is static and fires for any item, so the helper
    // has to tell the bar's item from the others.
    economy::TabbedShopItemData_Item other;
    Helper().ListenToXpBar(&bar);
    economy::PurchasePrice::OnCompletedPurchaseSequence.Invoke(other.purchasePrice, true);
    EXPECT_TRUE(twin->calls.empty()) << "another item's purchase";
    // The false marks a purchase that was not paid for, which still counts as a fill, whereas the
    // other item's true did not.
    economy::PurchasePrice::OnCompletedPurchaseSequence.Invoke(item->purchasePrice, false);
    ASSERT_EQ(twin->calls.size(), 1u);
    EXPECT_EQ(twin->calls[0].event, "level_up");
    EXPECT_EQ(twin->calls[0].parameters["XP Bar Cost"], 300);
    // The purchase event outlives the bar, so the helper must be released from it. The same item's
    // purchase afterwards adds no call.
    Helper().ListenToXpBar(nullptr);
    economy::PurchasePrice::OnCompletedPurchaseSequence.Invoke(item->purchasePrice, true);
    EXPECT_EQ(twin->calls.size(), 1u);
}

// An empty neighbour name means there is no connection to report, so the helper sends nothing.
// With a neighbour given, one event names it under "Connected to".
TEST_F(AnalyticsTest, ALocationWithoutADirectNeighbourSendsNothing) {
    Helper().SendLocationConnected("Loc_Bruges", "");
    EXPECT_TRUE(twin->calls.empty());
    Helper().SendLocationConnected("Loc_Bruges", "Loc_Mons");
    ASSERT_EQ(twin->calls.size(), 1u);
    EXPECT_EQ(twin->calls[0].event, "Location Connected");
    EXPECT_EQ(twin->calls[0].parameters["Connected to"], "Loc_Mons");
    EXPECT_EQ(twin->calls[0].parameters["Track Pieces On Map"], 0);
}

}  // namespace
