/*
 * Steers a near-miss tracker with hand-set distances, so that the frame on which a miss is
 * confirmed can be chosen exactly. Warnings go in through the round's collision event, engine
 * frames make the tracker compare distances, and results come out through the subscribed event,
 * the fake text service and the tracker's own list. The distances at the time of the warning are
 * the first ones compared, so a test sets them before it warns.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "crash_feedback_fakes.h"
#include "engine/object/game_object.h"
#include "support/engine_fixture.h"
#include "support/played_round.h"
#include "trains/components/crash/near_miss_tracker.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace {

using sy::Train;
using sy::TrainNearMissTracker;

class NearMissTrackerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        services.Install();
        a = &MakeTrain("A");
        b = &MakeTrain("B");
        c = &MakeTrain("C");
        tracker = &engine::GameObject::Create("NearMiss").AddComponent<TrainNearMissTracker>();
        // Closeness as the test sets it, one value per direction.
        tracker->measure = [this](const Train& x, const Train& y) { return distance[{&x, &y}]; };
        confirmed =
            TrainNearMissTracker::OnNearMissedConfirmed.Subscribe([this](Train& x, Train& y, int count) {
                misses.push_back({x.name + y.name, count});
            });
    }

    Train& MakeTrain(const char* name) {
        engine::GameObject& go = engine::GameObject::Create(name);
        Train& t = go.AddComponent<Train>();
        t.name = name;
        t.alive = true;
        return t;
    }
    // Sets both directions: d1 is what x measures to y, d2 what y measures to x.
    void Set(Train* x, Train* y, float d1, float d2) {
        distance[{x, y}] = d1;
        distance[{y, x}] = d2;
    }
    void Warn(Train* x, Train* y) {
        testing_support::PlayedRound().crashes.OnCollisionImminent.Invoke(*x, *y);
    }
    void Frame() { eng().Frame(1.0 / 60); }

    struct Miss {
        std::string pair;
        int count;
        bool operator==(const Miss&) const = default;
    };

    trains_testing::FakeCrashFeedbackServices services;
    Train* a = nullptr;
    Train* b = nullptr;
    Train* c = nullptr;
    TrainNearMissTracker* tracker = nullptr;
    // Keyed by ordered pair, so the two directions can differ. A pair never set reads as 0.
    std::map<std::pair<const Train*, const Train*>, float> distance;
    std::vector<Miss> misses;
    engine::Subscription confirmed;
};

TEST_F(NearMissTrackerTest, ConfirmedOnTheFirstFrameBothDistancesGrew) {
    Set(a, b, 100.0f, 101.0f);
    Warn(a, b);
    Set(a, b, 50.0f, 51.0f);  // closer
    Frame();
    Set(a, b, 50.0f, 51.0f);  // level
    Frame();
    Set(a, b, 60.0f, 51.0f);  // only one way apart
    Frame();
    EXPECT_TRUE(misses.empty());
    // Grows from 60 and 51 to 70 and 52. Each value is compared with the frame before, not with
    // the 100 and 101 of the warning, and a gain of 1 is enough.
    Set(a, b, 70.0f, 52.0f);
    Frame();
    EXPECT_EQ(misses, (std::vector<Miss>{{"AB", 1}}));
    ASSERT_EQ(services.texts.size(), 1u);
    EXPECT_EQ(services.texts[0].kind, sy::FlavourTextKind::NearMiss);
    EXPECT_EQ(services.texts[0].text, "<template>");
    EXPECT_TRUE(tracker->imminentCollisions.empty());
}

TEST_F(NearMissTrackerTest, CrashedTrainsAreNeverANearMiss) {
    Set(a, b, 10.0f, 10.0f);
    Warn(a, b);
    b->alive = false;
    // With both trains alive, going from 10 to 500 both ways would confirm a miss; here the entry
    // is dropped without an event or a text.
    Set(a, b, 500.0f, 500.0f);  // the wrecks fly apart
    Frame();
    EXPECT_TRUE(misses.empty());
    EXPECT_TRUE(services.texts.empty());
    EXPECT_TRUE(tracker->imminentCollisions.empty());
}

TEST_F(NearMissTrackerTest, BothWarningsOfOneEncounterMakeOneEntryAndTheCountRises) {
    Set(a, b, 10.0f, 10.0f);
    Set(a, c, 10.0f, 10.0f);
    Warn(a, b);
    // The same pair the other way round finds the entry already there, which keeps its first order
    // and is reported as AB. The pair of c and a is new, so two entries remain.
    Warn(b, a);
    Warn(c, a);
    EXPECT_EQ(tracker->imminentCollisions.size(), 2u);
    Set(a, b, 20.0f, 20.0f);
    Set(a, c, 20.0f, 20.0f);
    Frame();
    // Walked from the last entry to the first.
    EXPECT_EQ(misses, (std::vector<Miss>{{"CA", 1}, {"AB", 2}}));
    // Once removed, the same two trains start a new pair.
    Warn(b, a);
    EXPECT_EQ(tracker->imminentCollisions.size(), 1u);
}

TEST_F(NearMissTrackerTest, WithoutListenersTheTextShowsAndNothingIsCounted) {
    // Ends the fixture's subscription. The counter then stays at 0 although the miss is confirmed
    // and its text is shown.
    confirmed.Reset();
    Set(a, b, 10.0f, 10.0f);
    Warn(a, b);
    Set(a, b, 20.0f, 20.0f);
    Frame();
    EXPECT_EQ(services.texts.size(), 1u);
    EXPECT_EQ(tracker->numberOfConfirmedMisses, 0);
}

TEST_F(NearMissTrackerTest, DisabledTrackerIgnoresWarnings) {
    tracker->SetEnabled(false);
    Warn(a, b);
    EXPECT_TRUE(tracker->imminentCollisions.empty());
}

}  // namespace
