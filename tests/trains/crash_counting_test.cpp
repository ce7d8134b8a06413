/*
 * Raises train collisions on the round being played and checks how they are answered: a special
 * event shows a badge, a repeat shows a flavour text, and both pay a reward scaled by the current
 * multiplier. The fixture installs recording services for texts and rewards and subscribes to the
 * multiplier and crash events, so a test compares what was logged with what it raised. Badges
 * arriving at the top raise the multiplier, which affects later rewards but not those already
 * paid. The counter needs one frame to start before a crash is raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "crash_feedback_fakes.h"
#include "engine/assets/prefab.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "support/engine_fixture.h"
#include "support/played_round.h"
#include "trains/components/crash/crash_counting.h"
#include "trains/components/crash/crash_feedback.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_crash_manager.h"
#include "trains/trains_round.h"

namespace {

using sy::CrashCounting;
using sy::CrashReward;
using sy::TrainCrashType;
using Event = CrashCounting::CrashEventType;

// The amounts differ, so a recorded reward tells which of the two paths paid it.
const CrashReward SPECIAL{"Coins", 100};
const CrashReward REPEAT{"Coins", 10};

class CrashCountingTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fake is installed before the counter is created, so it is already in place when the
        // counter starts.
        services.Install();
        badge = std::make_shared<engine::Prefab>(
            "Badge", [](engine::GameObject& go) { go.AddComponent<sy::CrashFeedback>().doFlyAway = true; });
        engine::GameObject& go = engine::GameObject::Create("CrashCounting");
        counting = &go.AddComponent<CrashCounting>();
        counting->stringForCrashType = {"HeadOn", "TBone", "Sideswipe", "RearEnd", "Debris"};
        // One entry serves all crash types here, because a list that is too short repeats its last
        // entry. SIDESWIPE, index 2, still gets this reward and the single badge below.
        counting->specialEventReward = {SPECIAL};
        counting->repeatEventReward = REPEAT;
        counting->feedbackForCrashType = {badge};
        // Both subscriptions are made before the first frame; otherwise the starting multiplier of
        // 1, announced as the counter starts, would be missed.
        multipliers = testing_support::PlayedRound().crashes.OnMultiplierChanged.Subscribe(
            [this](int m) { multiplierLog.push_back(m); });
        events = counting->OnTrainCrashEvent.Subscribe(
            [this](sy::TrainCollisionData, Event e) { eventLog.push_back(e); });
        eng().Frame(1.0 / 60);  // Start
    }

    static void Crash(TrainCrashType type) {
        sy::TrainCollisionData d;
        d.trainCrashType = type;
        d.collisionPoint = {1.0f, 2.0f, 3.0f};
        testing_support::PlayedRound().crashes.OnTrainCollision.Invoke(d);
    }
    // Counts the feedback components that exist now, including any a test creates by hand, not the
    // badges ever shown.
    int Badges() { return static_cast<int>(engine::FindObjectsOfType<sy::CrashFeedback>().size()); }

    trains_testing::FakeCrashFeedbackServices services;
    std::shared_ptr<engine::Prefab> badge;
    CrashCounting* counting = nullptr;
    std::vector<int> multiplierLog;
    std::vector<Event> eventLog;
    // Members are destroyed in reverse order, so being declared last these go before the logs
    // their callbacks write to.
    engine::Subscription multipliers;
    engine::Subscription events;
};

TEST_F(CrashCountingTest, FirstCrashOfATypeIsSpecialTheNextARepeat) {
    EXPECT_EQ(multiplierLog, std::vector<int>{1});
    Crash(TrainCrashType::HEAD_ON);
    EXPECT_EQ(Badges(), 1);
    EXPECT_TRUE(services.texts.empty());
    Crash(TrainCrashType::HEAD_ON);
    // The count stays at 1 because the second crash adds no badge; the one seen is still that of
    // the first crash.
    EXPECT_EQ(Badges(), 1);
    ASSERT_EQ(services.texts.size(), 1u);
    EXPECT_EQ(services.texts[0].kind, sy::FlavourTextKind::Crash);
    EXPECT_EQ(services.texts[0].text, "HeadOn");  // rich-text tags stripped
    EXPECT_EQ(services.given, (std::vector<CrashReward>{SPECIAL, REPEAT}));
    EXPECT_EQ(eventLog, (std::vector<Event>{Event::SPECIAL, Event::NORMAL}));
    // The slot is the type's index, and special and repeat crashes are counted alike: two HEAD_ON
    // crashes give 2 in slot 0.
    EXPECT_EQ(counting->recordedEvents, (std::vector<int>{2, 0, 0, 0, 0}));
}

TEST_F(CrashCountingTest, TypeNotCountedFirstIsARepeatFromItsFirstCrash) {
    // T_BONE is left out of this list, so even its first crash skips the badge and pays the repeat
    // reward.
    counting->onlyCountFirstEvent = {CrashCounting::SpecialCrashEvents::HEAD_ON};
    Crash(TrainCrashType::T_BONE);
    EXPECT_EQ(Badges(), 0);
    EXPECT_EQ(eventLog, std::vector<Event>{Event::NORMAL});
    EXPECT_EQ(services.given, std::vector<CrashReward>{REPEAT});
}

TEST_F(CrashCountingTest, MultiplierRisesPerArrivalAndStopsAtNineStillAnnounced) {
    // The handler is called directly, so a badge that has never flown will do as its argument.
    sy::CrashFeedback& any = engine::GameObject::Create("B").AddComponent<sy::CrashFeedback>();
    for (int i = 0; i < 9; ++i)
        counting->CrashFeedback_OnFeedbackReachesTop(any);
    // Starting from 1, eight arrivals reach 9. The ninth can't raise it further but is announced
    // all the same, hence ten entries with 9 twice.
    EXPECT_EQ(multiplierLog, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9}));
    EXPECT_EQ(counting->currentMultiplier, 9);
}

TEST_F(CrashCountingTest, SpecialRewardUsesTheMultiplierBeforeItsOwnBadgeArrives) {
    sy::CrashFeedback& any = engine::GameObject::Create("B").AddComponent<sy::CrashFeedback>();
    counting->CrashFeedback_OnFeedbackReachesTop(any);  // ×2
    Crash(TrainCrashType::SIDESWIPE);
    // The reward is paid at the crash, not when the badge arrives: 100 × 2 = 200 with the
    // multiplier as it stands now.
    EXPECT_EQ(services.given, std::vector<CrashReward>{SPECIAL * 2});
    // The badge waits 1 s and flies 0.5 s; its arrival raises the multiplier to 3.
    eng().RunSeconds(1.6);
    EXPECT_EQ(counting->currentMultiplier, 3);
    Crash(TrainCrashType::SIDESWIPE);
    // The second SIDESWIPE is a repeat, paid with the multiplier its predecessor's badge has
    // raised: 10 × 3 = 30.
    EXPECT_EQ(services.given.back(), REPEAT * 3);
}

TEST_F(CrashCountingTest, ShortListsRepeatTheirLastEntryForHigherTypes) {
    counting->stringForCrashType = {"HeadOn", "TBone", "Sideswipe"};
    // With no type counted as special, the first crash already takes the repeat path, the one that
    // shows a text.
    counting->onlyCountFirstEvent = {};
    // DEBRIS has index 4 and the list ends at index 2, so the last name is used.
    Crash(TrainCrashType::DEBRIS);
    ASSERT_EQ(services.texts.size(), 1u);
    EXPECT_EQ(services.texts[0].text, "Sideswipe");
}

TEST_F(CrashCountingTest, TypeWithoutBadgeOrNameIsOnlyCounted) {
    // REAREND has index 3, past the end of both lists, so it takes their last entries: no badge
    // and an empty name. Neither a special nor a repeat event can be shown, so nothing is paid or
    // announced, yet the crash is still recorded.
    counting->feedbackForCrashType = {badge, nullptr};
    counting->stringForCrashType = {"HeadOn", ""};
    Crash(TrainCrashType::REAREND);
    EXPECT_TRUE(services.texts.empty());
    EXPECT_TRUE(services.given.empty());
    EXPECT_TRUE(eventLog.empty());
    EXPECT_EQ(counting->recordedEvents[3], 1);
}

TEST_F(CrashCountingTest, RepeatIsPaidWhenFlavourTextsAreOff) {
    // The fake now refuses to spawn a text. Payment of a repeat must not depend on that result.
    services.flavourTextsOn = false;
    counting->onlyCountFirstEvent = {};
    Crash(TrainCrashType::HEAD_ON);
    EXPECT_EQ(services.given, std::vector<CrashReward>{REPEAT});
}

TEST_F(CrashCountingTest, RemovedCarriagesPayTheBaseValueTimesTheMultiplierUnlessZero) {
    engine::Transform& wreck = engine::GameObject::Create("Wreck").transform();
    // The base value has not been set yet and is zero, so no reward is given at all, not even one
    // of amount zero.
    services.OnCarriagePopped.Invoke(wreck);
    EXPECT_TRUE(services.given.empty());
    counting->baseCarriageValue = {"Coins", 5};
    counting->currentMultiplier = 4;
    services.OnCarriagePopped.Invoke(wreck);
    // 5 × 4 = 20, paid in the currency of the base value.
    EXPECT_EQ(services.given, (std::vector<CrashReward>{{"Coins", 20}}));
}

TEST_F(CrashCountingTest, ACarriageTheCrashManagerReportsClearedIsPaidFor) {
    // The salvage's wreck cleaner reports each carriage it clears through the round's crash manager.
    sy::TrainCrashManager& manager =
        engine::GameObject::Create("Crashes").AddComponent<sy::TrainCrashManager>();
    counting->baseCarriageValue = {"Coins", 5};
    counting->currentMultiplier = 2;
    // The report has to reach the counter through the round and end in the same payment as the
    // event raised directly: 5 × 2 = 10.
    manager.ReportCarriagePopped(engine::GameObject::Create("Wreck").transform());
    EXPECT_EQ(services.given, (std::vector<CrashReward>{{"Coins", 10}}));
}

TEST_F(CrashCountingTest, NeverEnabledCountsNothing) {
    engine::GameObject& go = engine::GameObject::Create("Off");
    // The object is switched off before the component is added, so the counter is not enabled even
    // for a moment.
    go.SetActive(false);
    CrashCounting& off = go.AddComponent<CrashCounting>();
    eng().Frame(1.0 / 60);
    Crash(TrainCrashType::T_BONE);
    // A counter that has run holds one slot per crash type, as the fixture's does. An empty list
    // shows that this one neither started nor heard the crash.
    EXPECT_TRUE(off.recordedEvents.empty());
}

}  // namespace
