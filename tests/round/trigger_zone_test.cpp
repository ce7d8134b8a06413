// Trigger zones with kinematic carriages stepping through them: speed zones by heading, counting triggers.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "round/assembly/round_context.h"
#include "round/zones/count_carriages_trigger.h"
#include "round/zones/train_speed_zone.h"
#include "support/engine_fixture.h"
#include "trains/trigger_zone_train.h"

using engine::GameObject;
using engine::Vector3;
using sy::Heading;

namespace {

// Stands in for a train with plain public fields, so a test can turn it round, crash it or take
// its engine away between two steps. The zone under test writes into the multipliers through the
// interface, and the test reads the result back from them.
class FakeZoneTrain : public sy::ITriggerZoneTrain {
  public:
    bool alive = true;
    bool engine = true;
    Heading heading = Heading::Right;
    // Keyed by the zone's id, so a second write under the same id replaces the first. A zone that
    // changes its mind from 0.5 to 2 leaves 2, not the product 1.
    std::map<std::string, float> multipliers;

    bool IsAlive() const override { return alive; }
    bool HasEngine() const override { return engine; }
    Heading CurrentHeading() const override { return heading; }
    void AddOrUpdateSpeedMultiplier(const std::string& id, float m) override { multipliers[id] = m; }
    void RemoveSpeedMultiplier(const std::string& id) override { multipliers.erase(id); }
    /// The engine's speed factor: the product of its named multipliers.
    float Speed() const {
        // Starting from 1 makes a train without multipliers run at its normal speed.
        float s = 1.0f;
        for (const auto& [id, m] : multipliers)
            s *= m;
        return s;
    }
};

class FakeCarriage : public engine::Behaviour, public sy::ITriggerZoneCarriage {
  public:
    // Stays null for a carriage that belongs to no train, a case the zones have to cope with.
    sy::ITriggerZoneTrain* train = nullptr;
    bool locomotive = false;
    int number = 0;
    sy::ITriggerZoneTrain* ZoneTrain() const override { return train; }
    bool IsLocomotive() const override { return locomotive; }
    int UniqueCarriageNumber() const override { return number; }
};

class TriggerZoneTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The same 0.02 s that Step passes to each frame, so that frames and physics steps keep
        // pace. With a different value a Step might hold no physics step, or several, and the
        // checks right after a move would shift.
        engine::Time::SetFixedDeltaTime(0.02f);
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i)
            eng().Frame(0.02);
    }
    // The collider is added before the zone, so the zone component finds it on its object. The box
    // is 4 wide and thus reaches 2 to each side of the position. It is not made a trigger here,
    // because that is the zone's job and one test checks it.
    template <typename Zone>
    Zone& MakeZone(const Vector3& at) {
        GameObject& go = GameObject::Create("Zone");
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider>().size = Vector3(4, 4, 4);
        return go.AddComponent<Zone>();
    }
    // Starts at x = 50 by default, far outside a zone at the origin, so that a later MoveTo
    // produces a real entry. Layer 12 is the layer MakeCounter listens for. The body is kinematic
    // and moves only when a test sets its position.
    FakeCarriage& MakeCarriage(FakeZoneTrain* train, bool locomotive, int number,
                               const Vector3& at = {50, 0, 0}) {
        GameObject& go = GameObject::Create("Carriage" + std::to_string(number));
        go.layer = 12;
        go.transform().SetPosition(at);
        go.AddComponent<engine::Rigidbody>().isKinematic = true;
        go.AddComponent<engine::BoxCollider>();
        FakeCarriage& c = go.AddComponent<FakeCarriage>();
        c.train = train;
        c.locomotive = locomotive;
        c.number = number;
        return c;
    }
    // Jumps there without passing through the points between. The zones learn of it in the next
    // Step.
    static void MoveTo(FakeCarriage& c, const Vector3& at) { c.transform().SetPosition(at); }
};

const Vector3 kInside{0, 0, 0};
const Vector3 kOutside{50, 0, 0};

// The child is attached after the zone was added but before the first frame, and still has to end
// up on layer 11 with its parent. The id carries the instance id, which keeps the entries of two
// zones on one train apart.
TEST_F(TriggerZoneTest, AZoneGoesOnTheTriggerLayerAndMakesItsColliderATrigger) {
    sy::TrainSpeedZone& zone = MakeZone<sy::TrainSpeedZone>(kInside);
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&zone.transform());
    Step();
    EXPECT_EQ(zone.gameObject().layer, sy::TrainTriggerZone::TRAIN_TRIGGERS_LAYER);
    EXPECT_EQ(child.layer, 11);
    EXPECT_TRUE(zone.GetComponent<engine::BoxCollider>()->isTrigger);
    EXPECT_EQ(zone.SPEED_MULTIPLIER_ID, "TrainSpeedZone" + std::to_string(zone.GetInstanceID()));
}

// Follows one train through entry, a turn inside the zone and exit. Only the locomotive may switch
// the multiplier on or off.
TEST_F(TriggerZoneTest, ASpeedZoneSlowsALeftBoundLocomotiveWhileItIsInside) {
    sy::TrainSpeedZone& zone = MakeZone<sy::TrainSpeedZone>(kInside);
    zone.headingLeftMultiplier = 0.5f;
    zone.headingRightMultiplier = 2.0f;
    FakeZoneTrain train;
    train.heading = Heading::Left;
    FakeCarriage& loco = MakeCarriage(&train, true, 1);
    FakeCarriage& wagon = MakeCarriage(&train, false, 2);
    Step();

    MoveTo(wagon, kInside);  // carriages change nothing
    Step();
    EXPECT_FLOAT_EQ(train.Speed(), 1.0f);

    MoveTo(loco, kInside);
    Step();
    EXPECT_FLOAT_EQ(train.Speed(), 0.5f);
    ASSERT_EQ(zone.trainsInZone.size(), 1u);

    train.heading = Heading::Right;  // turning round inside the zone takes the other value
    Step();
    EXPECT_FLOAT_EQ(train.Speed(), 2.0f);

    // The wagon leaves while the locomotive is still inside, and this must not take the multiplier
    // away.
    MoveTo(wagon, kOutside);
    Step();
    EXPECT_FLOAT_EQ(train.Speed(), 2.0f);
    MoveTo(loco, kOutside);
    Step();
    EXPECT_FLOAT_EQ(train.Speed(), 1.0f);
    // A speed of 1 could also come from a leftover entry of 1, so the map itself has to be empty.
    EXPECT_TRUE(train.multipliers.empty());
    EXPECT_TRUE(zone.trainsInZone.empty());
}

// Zone a spans x from -2 to 2 and b from -1 to 3, so at 0.5 the locomotive is in both: 0.5 * 0.8 =
// 0.4. Leaving a must remove a's entry alone, which leaves 0.8.
TEST_F(TriggerZoneTest, TwoSpeedZonesEachAddTheirOwnMultiplier) {
    sy::TrainSpeedZone& a = MakeZone<sy::TrainSpeedZone>({0, 0, 0});
    sy::TrainSpeedZone& b = MakeZone<sy::TrainSpeedZone>({1, 0, 0});
    a.headingRightMultiplier = 0.5f;
    b.headingRightMultiplier = 0.8f;
    FakeZoneTrain train;
    FakeCarriage& loco = MakeCarriage(&train, true, 1);
    Step();
    MoveTo(loco, {0.5f, 0, 0});
    Step();
    EXPECT_EQ(train.multipliers.size(), 2u);
    EXPECT_FLOAT_EQ(train.Speed(), 0.4f);
    MoveTo(loco, {2.6f, 0, 0});  // out of a (to x = 2), still in b (to x = 3)
    Step();
    EXPECT_FLOAT_EQ(train.Speed(), 0.8f);
}

// Three objects that must not register: a locomotive whose train has no engine, one with a null
// train, and a box with no carriage component at all. The second frame covers the time spent
// inside as well as the entry.
TEST_F(TriggerZoneTest, ATrainWithoutAnEngineOrACarriageWithoutATrainIsLeftAlone) {
    sy::TrainSpeedZone& zone = MakeZone<sy::TrainSpeedZone>(kInside);
    zone.headingRightMultiplier = 0.5f;
    FakeZoneTrain noEngine;
    noEngine.engine = false;
    FakeCarriage& loco = MakeCarriage(&noEngine, true, 1);
    FakeCarriage& wreck = MakeCarriage(nullptr, true, 2);
    GameObject& plain = GameObject::Create("Plain");
    plain.transform().SetPosition(kOutside);
    plain.AddComponent<engine::Rigidbody>().isKinematic = true;
    plain.AddComponent<engine::BoxCollider>();
    Step();
    MoveTo(loco, kInside);
    MoveTo(wreck, kInside);
    plain.transform().SetPosition(kInside);
    Step(2);
    EXPECT_TRUE(noEngine.multipliers.empty());
    EXPECT_TRUE(zone.trainsInZone.empty());
}

class CountTriggerTest : public TriggerZoneTest {
  protected:
    // Unlike MakeZone, this sets the trigger flag by hand and names the layer to count, 12, which
    // matches MakeCarriage.
    sy::CountCarriagesTrigger& MakeCounter() {
        GameObject& go = GameObject::Create("Counter");
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.size = Vector3(4, 4, 4);
        box.isTrigger = true;
        auto& counter = go.AddComponent<sy::CountCarriagesTrigger>();
        counter.collidesWithLayer = 12;
        return counter;
    }
    /// The round the counters count for (made on first use).
    sy::RoundContext& Round() {
        if (!round_.Get()) round_ = &sy::RoundContext::On(GameObject::Create("Round"));
        return *round_.Get();
    }
    // One full visit. The step outside matters: without it the counter would not see the carriage
    // leave, and a second Pass would not be a new entry.
    void Pass(FakeCarriage& c) {
        MoveTo(c, kInside);
        Step();
        MoveTo(c, kOutside);
        Step();
    }

  private:
    engine::Ref<sy::RoundContext> round_;
};

// Carriage 7 brings the total to 1, its second visit adds nothing, and carriage 8 brings it to 2.
// The event hands over the running total, not the carriage number, and stays silent on the repeat.
TEST_F(CountTriggerTest, ACarriagePassingTwiceIsCountedOnce) {
    sy::CountCarriagesTrigger& counter = MakeCounter();
    std::vector<int> counts;
    auto sub = Round().zones().OnCarriageCounted.Subscribe([&](int n) { counts.push_back(n); });
    FakeZoneTrain train;
    FakeCarriage& a = MakeCarriage(&train, true, 7);
    FakeCarriage& b = MakeCarriage(&train, false, 8);
    Step();
    Pass(a);
    Pass(a);
    Pass(b);
    EXPECT_EQ(counter.numberOfCarriages, 2);
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(counter.numberOfTrains, 0);  // trains are not counted by default
}

// The two carriages of the living train count as one train, and the crashed one is passed over,
// giving 1. Once crashed trains are allowed, the same one counts on its next visit, so having been
// passed over must not mark it as already counted.
TEST_F(CountTriggerTest, TrainsAreCountedOnceAndCrashedOnesOnlyWhenAsked) {
    sy::CountCarriagesTrigger& counter = MakeCounter();
    counter.countTrains = true;
    counter.countCrashedTrains = false;
    std::vector<int> counts;
    auto sub = Round().zones().OnTrainCounted.Subscribe([&](int n) { counts.push_back(n); });
    FakeZoneTrain alive, crashed;
    crashed.alive = false;
    FakeCarriage& a1 = MakeCarriage(&alive, true, 1);
    FakeCarriage& a2 = MakeCarriage(&alive, false, 2);
    FakeCarriage& c1 = MakeCarriage(&crashed, true, 3);
    Step();
    Pass(a1);
    Pass(a2);
    Pass(c1);
    EXPECT_EQ(counter.numberOfTrains, 1);
    counter.countCrashedTrains = true;
    Pass(c1);
    EXPECT_EQ(counter.numberOfTrains, 2);
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));

    // A train about to be destroyed is forgotten, so its place may count again.
    counter.HandleTrainWillBeDestroyed(alive);
    // The total rises from 2 to 3: forgetting a train lets it count again but does not lower what
    // was counted.
    Pass(a1);
    EXPECT_EQ(counter.numberOfTrains, 3);
}

TEST_F(CountTriggerTest, OnlyCarriagesOnTheCountedLayerCount) {
    sy::CountCarriagesTrigger& counter = MakeCounter();
    FakeZoneTrain train;
    FakeCarriage& c = MakeCarriage(&train, true, 1);
    // Replaces the 12 set by MakeCarriage before the first frame, so the carriage is never on the
    // counted layer while the world runs.
    c.gameObject().layer = 3;
    Step();
    Pass(c);
    EXPECT_EQ(counter.numberOfCarriages, 0);
}

}  // namespace
