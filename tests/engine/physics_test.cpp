// Triggers, layers, ray casts and the lifetime rules of colliders in the physics world.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/contact_pairs.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

using Calls = std::vector<std::string>;

// Takes its list by value, so the caller's stays as it was. Duplicates survive the sort, so two
// equal calls must still be expected twice.
Calls SortedCalls(Calls c) {
    std::sort(c.begin(), c.end());
    return c;
}

// Writes "<object>.<Event>(<other object>)" for every trigger callback it hears.
class TriggerLog : public Behaviour {
  public:
    // Must be set before the first step that brings a callback, since Write uses it without a null
    // check. The helpers below set it as they add the component.
    Calls* out = nullptr;
    void OnTriggerEnter(Collider& other) override { Write("Enter", other); }
    void OnTriggerStay(Collider& other) override { Write("Stay", other); }
    void OnTriggerExit(Collider& other) override { Write("Exit", other); }

  private:
    // The names are copied into the text at the time of the call, so an entry stays readable after
    // either object is destroyed or renamed.
    void Write(const char* what, Collider& other) {
        out->push_back(gameObject().name + "." + what + "(" + other.gameObject().name + ")");
    }
};

// Hears Enter and Exit only: its class leaves OnTriggerStay as Behaviour has it.
class EnterExitLog : public Behaviour {
  public:
    Calls* out = nullptr;
    // Leaves the other object's name out, so "B.Enter" from this class can be told from
    // "B.Enter(A)" written by a TriggerLog on the same object.
    void OnTriggerEnter(Collider&) override { out->push_back(gameObject().name + ".Enter"); }
    void OnTriggerExit(Collider&) override { out->push_back(gameObject().name + ".Exit"); }
};

// Handles Stay through the class it derives from.
class DerivedLog : public TriggerLog {};

// The logs on the objects a test builds write into one shared list. A test changes the scene, runs
// steps, then takes the list and compares it, so each comparison covers what happened since the
// one before.
class PhysicsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must equal the frame length used in Step. With another value a frame could hold no step
        // or several, and the expected counts of Enter and Stay would shift.
        Time::SetFixedDeltaTime(0.02f);
    }
    // One frame holding exactly one fixed step.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i)
            eng().Frame(0.02);
    }
    // The exchange hands over the recorded calls and leaves the list empty, which is how a later
    // check avoids seeing old events.
    Calls Take() { return std::exchange(calls, {}); }
    // Pair order follows collider ids, which need not follow creation order; most tests compare sets.
    Calls TakeSorted() {
        Calls c = Take();
        std::sort(c.begin(), c.end());
        return c;
    }

    // The position is set before the collider exists, so the first step already finds the box in
    // place. The tests count on a default box being one unit wide: centres 0.5 apart overlap, and
    // 1.1 apart do not.
    GameObject& KinematicBox(const std::string& name, const Vector3& at, bool trigger = true) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<Rigidbody>().isKinematic = true;
        go.AddComponent<BoxCollider>().isTrigger = trigger;
        go.AddComponent<TriggerLog>().out = &calls;
        return go;
    }
    // Has no Rigidbody, so two of these do not report each other even when one is a trigger. The
    // log is there for the pairs it forms with a box that has a body.
    GameObject& StaticBox(const std::string& name, const Vector3& at, const Vector3& size = vec3::one,
                          bool trigger = false) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        auto& box = go.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        go.AddComponent<TriggerLog>().out = &calls;
        return go;
    }

    // Every log holds a plain pointer to this list. The framework builds a new fixture for each
    // test, so a test starts with an empty one.
    Calls calls;
};

TEST_F(PhysicsTest, KinematicTriggersEnterOnceStayAndExitOnce) {
    GameObject& a = KinematicBox("A", {0, 0, 0});
    GameObject& b = KinematicBox("B", {5, 0, 0});
    // The boxes are 5 apart and one wide, so this step sets a baseline with no contact.
    Step();
    EXPECT_EQ(Take(), Calls{});

    // B now spans 0 to 1 and A spans -0.5 to 0.5, an overlap of half a unit.
    b.transform().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"A.Enter(B)", "B.Enter(A)"}));
    // The step that reports Enter reports no Stay. Stay starts one step later and repeats while
    // the boxes touch.
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"A.Stay(B)", "B.Stay(A)"}));
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"A.Stay(B)", "B.Stay(A)"}));

    b.transform().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"A.Exit(B)", "B.Exit(A)"}));
    // Several steps after the exit show that the pair has been forgotten, not merely quiet for one
    // step.
    Step(3);
    EXPECT_EQ(Take(), Calls{});
    (void)a;
}

// The step skips the pairs' Stay for classes known not to handle it; every class that handles it, however
// it came to the object, still hears it.
TEST_F(PhysicsTest, AStayReachesEveryClassThatHandlesItHoweverTheObjectGotIt) {
    KinematicBox("A", {0, 0, 0});
    GameObject& b = GameObject::Create("B");
    b.AddComponent<Rigidbody>().isKinematic = true;
    b.AddComponent<BoxCollider>().isTrigger = true;
    auto& derived = b.AddComponent<DerivedLog>();
    derived.out = &calls;
    auto& quiet = b.AddComponent<EnterExitLog>();
    quiet.out = &calls;
    // Made elsewhere and handed over: its class is not known, so it is always called.
    auto handed = std::make_unique<TriggerLog>();
    // Has to be set up before the move, which empties the local pointer. From then on the
    // component is reached through the reference that AddComponentInstance returns.
    handed->out = &calls;
    auto& unknown = static_cast<TriggerLog&>(b.AddComponentInstance(std::move(handed)));
    // DerivedLog declares no handler itself, so a true here shows that an inherited override
    // counts as handling Stay.
    EXPECT_TRUE(derived.handlesTriggerStay());
    EXPECT_FALSE(quiet.handlesTriggerStay());
    EXPECT_TRUE(unknown.handlesTriggerStay());
    const ComponentTypes::Entry* pool = ComponentTypes::Find("Pool");
    // Stops the test on a failed lookup, because the next check goes through the pointer.
    ASSERT_NE(pool, nullptr);
    EXPECT_FALSE(static_cast<Behaviour&>(*pool->create()).handlesTriggerStay()) << "made by the registry";

    // B was built on top of A, but no step has run yet. Moving it away first makes the next step a
    // clean start without contact.
    b.transform().SetPosition({5, 0, 0});
    Step();
    b.transform().SetPosition({0.5f, 0, 0});
    Step();
    // One pair of colliders, five listeners in two objects: A's single log writes once, while on B
    // both the derived and the handed-over log write "B.Enter(A)" and the quiet one writes
    // "B.Enter".
    EXPECT_EQ(TakeSorted(), SortedCalls({"A.Enter(B)", "B.Enter(A)", "B.Enter(A)", "B.Enter"}));
    Step();
    // The quiet component adds nothing here, so three calls remain of the four made on Enter.
    EXPECT_EQ(TakeSorted(), SortedCalls({"A.Stay(B)", "B.Stay(A)", "B.Stay(A)"}));
    b.transform().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"A.Exit(B)", "B.Exit(A)", "B.Exit(A)", "B.Exit"}));
}

TEST_F(PhysicsTest, AnObjectWithManyBehavioursHearsWithEachOfThem) {
    KinematicBox("A", {5, 0, 0});
    GameObject& b = GameObject::Create("B");
    b.AddComponent<Rigidbody>().isKinematic = true;
    b.AddComponent<BoxCollider>().isTrigger = true;
    for (int i = 0; i < 11; ++i)
        b.AddComponent<EnterExitLog>().out = &calls;
    // Added last, behind eleven others, so it goes unheard if delivery stops after the first few
    // behaviours of an object.
    b.AddComponent<TriggerLog>().out = &calls;
    Step();
    // Half a unit from A at 5, so the two overlap from this step on.
    b.transform().SetPosition({5.5f, 0, 0});
    Step();
    Calls entered = Take();
    EXPECT_EQ(std::count(entered.begin(), entered.end(), "B.Enter"), 11);
    EXPECT_EQ(std::count(entered.begin(), entered.end(), "B.Enter(A)"), 1);
    // Of the twelve behaviours on B, the one TriggerLog handles Stay, which leaves one line for
    // each side.
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"A.Stay(B)", "B.Stay(A)"}));
}

TEST_F(PhysicsTest, ABoxThatLeavesAZoneThroughItsFarSideHearsItsExitAtOnce) {
    // Contact points kept from step to step once let a box that had sat inside a zone go on touching it
    // after it had left, until the broadphase next looked at the pair: steps later, in a busy scene.
    StaticBox("Zone", {1, 0, 0}, {4, 4, 4}, true);
    // The zone spans -1 to 3 in x and the probe 0 to 1, so the probe starts wholly inside, away
    // from every face.
    GameObject& probe = KinematicBox("Probe", {0.5f, 0, 0});
    // Other pairs touching meanwhile, as in any busy scene.
    for (int i = 0; i < 3; ++i) {
        // Centres at 50, 60 and 70 with a width of 4 leave gaps of 6 between these zones, so each
        // visitor touches its own zone and no other.
        StaticBox("Other", {50.0f + 10.0f * static_cast<float>(i), 0, 0}, {4, 4, 4}, true);
        KinematicBox("Visitor", {50.0f + 10.0f * static_cast<float>(i), 0, 0});
    }
    // The first step brings the Enter and the second lets the contact persist. Those calls are
    // thrown away.
    Step(2);
    Take();
    // The probe now spans 4 to 5, a full unit beyond the zone's face at 3, so the very next step
    // must report the exit.
    probe.transform().SetPosition({4.5f, 0, 0});
    Step();
    Calls heard = Take();
    // The visitors are still inside their zones and go on writing Stay. Calls without the probe's
    // name on either side are dropped before the comparison.
    std::erase_if(heard, [](const std::string& c) { return c.find("Probe") == std::string::npos; });
    EXPECT_EQ(SortedCalls(heard), SortedCalls({"Probe.Exit(Zone)", "Zone.Exit(Probe)"}));
}

TEST_F(PhysicsTest, EventsComeInColliderIdOrder) {
    // Free id slots are reused, so make some holes first: ids then differ from creation order.
    for (int i = 0; i < 4; ++i)
        DestroyImmediate(&GameObject::Create("Hole"));
    GameObject& a = KinematicBox("A", {0, 0, 0});
    GameObject& b = KinematicBox("B", {0.5f, 0, 0});
    // C overlaps A by 0.4 but lies 1.1 from B, so there are exactly two pairs, A with B and A with
    // C.
    GameObject& c = KinematicBox("C", {-0.6f, 0, 0});
    Step();
    const auto id = [](GameObject& go) { return go.GetComponent<BoxCollider>()->id(); };
    // Within a pair, the side with the lower collider id is called first. The lambda returns both
    // calls in that order.
    const auto pair = [&](GameObject& x, GameObject& y) {
        return IdLess(id(x), id(y)) ? std::vector<std::string>{x.name + ".Enter(" + y.name + ")",
                                                               y.name + ".Enter(" + x.name + ")"}
                                    : std::vector<std::string>{y.name + ".Enter(" + x.name + ")",
                                                               x.name + ".Enter(" + y.name + ")"};
    };
    // Pairs by their lower id, then their higher id.
    const auto low = [&](GameObject& x, GameObject& y) { return IdLess(id(x), id(y)) ? id(x) : id(y); };
    const auto high = [&](GameObject& x, GameObject& y) { return IdLess(id(x), id(y)) ? id(y) : id(x); };
    // With ids ranked A, B, C, both pairs have A as their lower id, so the higher ids decide and
    // B's pair comes first. With C ranked lowest, its pair wins on the lower id alone.
    const bool abFirst =
        IdLess(low(a, b), low(a, c)) || (low(a, b) == low(a, c) && IdLess(high(a, b), high(a, c)));
    Calls expected;
    for (const auto& p :
         abFirst ? std::vector{pair(a, b), pair(a, c)} : std::vector{pair(a, c), pair(a, b)}) {
        expected.insert(expected.end(), p.begin(), p.end());
    }
    // Compares the unsorted list, because the order of the calls is the point of this test.
    EXPECT_EQ(Take(), expected);
}

TEST_F(PhysicsTest, TriggerPairsNeedABodyOnOneSide) {
    // Two static colliders never report: neither can move; a kinematic body makes the pair count.
    StaticBox("Zone", {0, 0, 0}, vec3::one, true);
    GameObject& ground = StaticBox("Ground", {0.5f, 0, 0});
    Step(2);
    EXPECT_EQ(Take(), Calls{});
    // Nothing moves here: gaining a body is enough for the overlap that was already there to be
    // reported as an Enter on the next step.
    ground.AddComponent<Rigidbody>().isKinematic = true;
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"Zone.Enter(Ground)", "Ground.Enter(Zone)"}));
}

TEST_F(PhysicsTest, SolidKinematicCollidersDoNotTriggerEachOther) {
    // Both boxes have bodies and overlap, so the missing trigger flag is the one thing that keeps
    // them silent.
    KinematicBox("A", {0, 0, 0}, false);
    KinematicBox("B", {0.5f, 0, 0}, false);
    Step(2);
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(PhysicsTest, LayersTheMatrixIgnoresNeverReport) {
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, since the rule holds for the pair in either order. The pair 8
    // and 8 must stay untouched, as A and C meet on that layer below.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));

    GameObject& a = KinematicBox("A", {0, 0, 0});
    GameObject& b = KinematicBox("B", {0.5f, 0, 0});
    GameObject& c = KinematicBox("C", {-0.6f, 0, 0});
    a.layer = 8;
    b.layer = 9;
    c.layer = 8;
    // One step of Enter and two of Stay for A and C, which share layer 8. A and B overlap as well,
    // but their layers are ignored.
    Step(3);
    EXPECT_EQ(TakeSorted(),
              SortedCalls({"A.Enter(C)", "C.Enter(A)", "A.Stay(C)", "C.Stay(A)", "A.Stay(C)", "C.Stay(A)"}));

    // Moving C onto the ignored layer while it touches A ends the pair; B joins once allowed again.
    c.layer = 9;
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"A.Exit(C)", "C.Exit(A)"}));
    // A is on layer 8 and both others are on 9, so one change frees two pairs. C gets a new Enter,
    // not a Stay, because its earlier pair ended with an exit.
    Physics::IgnoreLayerCollision(8, 9, false);
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"A.Enter(B)", "B.Enter(A)", "A.Enter(C)", "C.Enter(A)"}));
}

TEST_F(PhysicsTest, BadLayersAreRefusedWithAnError) {
    LogCapture log;
    // 32 is the first number past the end of the range. The call logs an error, and the query for
    // the same pair answers false.
    Physics::IgnoreLayerCollision(3, 32);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 32));
    EXPECT_TRUE(log.Contains("layers must be 0 to 31"));
}

TEST_F(PhysicsTest, DisabledColliderStopsReportingAfterOneExit) {
    GameObject& a = KinematicBox("A", {0, 0, 0});
    KinematicBox("B", {0.5f, 0, 0});
    Step();
    Take();
    // Switches off the collider but not the log beside it, so A still hears its own exit.
    a.GetComponent<BoxCollider>()->SetEnabled(false);
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"A.Exit(B)", "B.Exit(A)"}));
    Step(3);
    EXPECT_EQ(Take(), Calls{});
    // Neither box has moved, yet the contact counts as new and starts with Enter.
    a.GetComponent<BoxCollider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"A.Enter(B)", "B.Enter(A)"}));
}

TEST_F(PhysicsTest, DeactivatedObjectGivesTheOtherSideAnExit) {
    GameObject& a = KinematicBox("A", {0, 0, 0});
    KinematicBox("B", {0.5f, 0, 0});
    Step();
    Take();
    a.SetActive(false);
    Step();
    // A's behaviours are disabled with it; only B hears.
    EXPECT_EQ(TakeSorted(), SortedCalls({"B.Exit(A)"}));
    // The exit is given once. Later steps say nothing of the inactive object.
    Step();
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(PhysicsTest, DestroyedObjectMidContactReportsNothing) {
    KinematicBox("A", {0, 0, 0});
    GameObject& b = KinematicBox("B", {0.5f, 0, 0});
    GameObject& c = KinematicBox("C", {-0.6f, 0, 0});
    Step();
    Take();
    // Takes effect before the next step runs, so A gets no exit for B, unlike when a collider is
    // merely disabled.
    DestroyImmediate(&b);
    Destroy(&c);  // deferred: gone at the end of this frame, before the next step
    // C is still alive while this step runs and so reports Stay once more. By the following step
    // it is gone, and A hears no exit for it either.
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"A.Stay(C)", "C.Stay(A)"}));
    Step();
    EXPECT_EQ(Take(), Calls{});
}

// Destroys the object named "B" as soon as it enters (C, the bystander, is left alone whatever the order).
class Smasher : public Behaviour {
  public:
    // The object is destroyed inside the callback, while the step is still handing out this round
    // of events.
    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject().name == "B") DestroyImmediate(&other.gameObject());
    }
};

TEST_F(PhysicsTest, HandlerDestroyingTheOtherSideStopsItsCallbacks) {
    GameObject& a = KinematicBox("A", {0, 0, 0});
    // KinematicBox has already added A's TriggerLog, so the log hears B enter before this
    // component destroys it. The expected "A.Enter(B)" rests on that order.
    a.AddComponent<Smasher>();
    GameObject& b = KinematicBox("B", {0.5f, 0, 0});
    KinematicBox("C", {-0.6f, 0, 0});
    // The plain reference b is not to be used after the step destroys the object. This handle can
    // still be asked whether it is alive.
    Ref<GameObject> bRef(b);
    // Worked out before the step, because B's collider no longer exists afterwards.
    const bool bFirst = IdLess(b.GetComponent<BoxCollider>()->id(), a.GetComponent<BoxCollider>()->id());
    Step();
    // A hears B enter and destroys it. B hears its enter only if its side came first (lower id); after the
    // destruction nothing reaches B or hands B to anyone.
    EXPECT_FALSE(bRef.IsAlive());
    Calls expected{"A.Enter(B)", "A.Enter(C)", "C.Enter(A)"};
    if (bFirst) expected.push_back("B.Enter(A)");
    EXPECT_EQ(TakeSorted(), SortedCalls(expected));
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"A.Stay(C)", "C.Stay(A)"})) << "only the bystander is left";
}

// Disables its own collider on entering.
class SelfDisabler : public Behaviour {
  public:
    // Disables the collider and leaves the behaviours enabled, so the exit on the next step can
    // still reach this object's log.
    void OnTriggerEnter(Collider&) override { GetComponent<Collider>()->SetEnabled(false); }
};

TEST_F(PhysicsTest, ColliderDisabledInsideEnterGetsExitOnlyWhereEnterWasHeard) {
    GameObject& a = KinematicBox("A", {0, 0, 0});
    a.AddComponent<SelfDisabler>();
    GameObject& b = KinematicBox("B", {0.5f, 0, 0});
    // When B's side comes first it hears enter before A switches off, and so hears the exit too.
    const bool bFirst = IdLess(b.GetComponent<BoxCollider>()->id(), a.GetComponent<BoxCollider>()->id());
    Step();
    // A's log was added before the SelfDisabler and so writes its line first. If A's side is
    // called first, B's Enter is dropped, and the next step gives B no exit either.
    EXPECT_EQ(TakeSorted(), bFirst ? SortedCalls({"A.Enter(B)", "B.Enter(A)"}) : Calls{"A.Enter(B)"});
    Step();
    EXPECT_EQ(TakeSorted(), bFirst ? SortedCalls({"A.Exit(B)", "B.Exit(A)"}) : Calls{"A.Exit(B)"});
    Step();
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(PhysicsTest, ChildColliderOfADynamicBodyReportsAsItself) {
    GameObject& body = GameObject::Create("Body");
    auto& rb = body.AddComponent<Rigidbody>();
    // Keeps the dynamic body from falling, so the part stays level with the zone.
    rb.useGravity = false;
    body.AddComponent<SphereCollider>();
    // The part has no Rigidbody of its own and moves with the one on its parent, yet events must
    // carry its own name, not "Body".
    GameObject& part = GameObject::Create("Part", &body.transform());
    // Puts the part at the centre of the zone, which spans 2 to 4 in x, while the body's own
    // sphere stays back at the origin.
    part.transform().localPosition = {3, 0, 0};
    part.AddComponent<BoxCollider>();
    part.AddComponent<TriggerLog>().out = &calls;
    StaticBox("Zone", {3, 0, 0}, {2, 2, 2}, true);
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"Part.Enter(Zone)", "Zone.Enter(Part)"}));
}

// An overlap test of two boxes that shares nothing with the physics world's: a corner of one inside the
// other, or an edge of one through the other.
struct TestBox {
    Vector3 center;
    Quaternion rotation;
    // Half the length of each side, so it is doubled when it becomes a collider's size.
    Vector3 half;
};

// Undoes the box's position and then its rotation. In that frame the box is centred on the origin
// with its sides along the axes, so a point is inside when each coordinate lies within plus or
// minus half.
Vector3 IntoBox(const TestBox& b, const Vector3& p) {
    return glm::inverse(b.rotation) * (p - b.center);
}

// Each bit of the index picks the sign on one axis: bit 1 for x, 2 for y, 4 for z. Corner 5 is
// thus at +x, -y, +z. Indices that differ in one bit share an edge, which EdgesMeet depends on.
std::array<Vector3, 8> Corners(const TestBox& b) {
    std::array<Vector3, 8> out;
    for (int i = 0; i < 8; ++i) {
        const Vector3 local((i & 1 ? 1 : -1) * b.half.x, (i & 2 ? 1 : -1) * b.half.y,
                            (i & 4 ? 1 : -1) * b.half.z);
        out[static_cast<std::size_t>(i)] = b.center + b.rotation * local;
    }
    return out;
}

// The segment clipped against the box's slabs, in the box's frame.
bool SegmentMeetsBox(const TestBox& b, const Vector3& from, const Vector3& to) {
    const Vector3 p = IntoBox(b, from);
    const Vector3 d = IntoBox(b, to) - p;
    // The part of the segment still inside every slab seen so far, as fractions from 0 at its
    // start to 1 at its end.
    float enter = 0.0f;
    float leave = 1.0f;
    for (int k = 0; k < 3; ++k) {
        // The segment runs parallel to this pair of faces, and dividing by d would blow up. It is
        // either outside the slab along its whole length or not limited by this axis.
        if (std::abs(d[k]) < 1e-9f) {
            if (std::abs(p[k]) > b.half[k]) return false;
            continue;
        }
        // From -2 to 2 against a half size of 1, p is -2 and d is 4, which gives 0.25 for entering
        // and 0.75 for leaving.
        float t0 = (-b.half[k] - p[k]) / d[k];
        float t1 = (b.half[k] - p[k]) / d[k];
        // A segment running in the negative direction meets the far face first, so the two
        // fractions come out reversed.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    // Also reached by a segment wholly inside the box, whose range is still 0 to 1.
    return true;
}

bool EdgesMeet(const TestBox& a, const TestBox& b) {
    const std::array<Vector3, 8> c = Corners(a);
    for (int i = 0; i < 8; ++i) {
        for (int bit : {1, 2, 4}) {
            // Each edge is taken from the end whose bit is clear, so the twelve edges are tested
            // once each. Corner 3, for example, gives just the edge to 7.
            if (i & bit) continue;
            if (SegmentMeetsBox(b, c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(i | bit)]))
                return true;
        }
    }
    return false;
}

bool ReferenceOverlap(const TestBox& a, const TestBox& b) {
    // Both directions are needed: when a small box sits inside a large one, the small one's edges
    // are inside but the large one's edges miss it.
    return EdgesMeet(a, b) || EdgesMeet(b, a);  // a corner inside lies on edges inside
}

TestBox Scaled(TestBox b, float factor) {
    b.half *= factor;
    return b;
}

TEST_F(PhysicsTest, TriggerBoxesAtAnyAngleEnterExactlyWhenTheyOverlap) {
    // A fixed seed repeats the same boxes on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> size(0.1f, 1.0f);
    const auto box = [&] {
        // Four free numbers do not have unit length, and a quaternion must have it to stand for a
        // pure rotation.
        const Quaternion q =
            glm::normalize(Quaternion(unit(random), unit(random), unit(random), unit(random)));
        return TestBox{Vector3(unit(random), unit(random), unit(random)) * 1.6f, q,
                       Vector3(size(random), size(random), size(random))};
    };
    std::set<std::string> expected;
    int overlapping = 0;
    int apart = 0;
    // k counts the tries, including pairs left out, and names and places each pair. The loop ends
    // after 300 pairs have been kept.
    for (int k = 0; overlapping + apart < 300; ++k) {
        const TestBox a = box();
        const TestBox b = box();
        // Pairs within a hair of touching could go either way: left out.
        const bool sure = ReferenceOverlap(Scaled(a, 0.99f), Scaled(b, 0.99f));
        const bool possible = ReferenceOverlap(Scaled(a, 1.01f), Scaled(b, 1.01f));
        // Shrunk boxes that overlap still do so when grown. The answers differ only when the pair
        // is close to touching.
        if (sure != possible) continue;
        (sure ? overlapping : apart) += 1;
        // A corner lies at most 1.6 plus about 1.73 from its pair's own origin in x, so pairs set
        // 20 apart cannot reach each other.
        const Vector3 at(static_cast<float>(k) * 20.0f, 0.0f, 0.0f);
        const std::string n = std::to_string(k);
        for (const auto& [name, shape, body] :
             {std::tuple{"A" + n, a, true}, std::tuple{"B" + n, b, false}}) {
            GameObject& go = GameObject::Create(name);
            go.transform().SetPositionAndRotation(at + shape.center, shape.rotation);
            // One body is enough for the pair to report. Only the A boxes carry a log, so each
            // overlapping pair adds a single line to the expected set.
            if (body) go.AddComponent<Rigidbody>().isKinematic = true;
            auto& collider = go.AddComponent<BoxCollider>();
            collider.size = shape.half * 2.0f;
            collider.isTrigger = true;
            if (body) go.AddComponent<TriggerLog>().out = &calls;
        }
        if (sure) expected.insert("A" + n + ".Enter(B" + n + ")");
    }
    Step();
    const Calls heard = Take();
    // Comparing whole sets catches both an overlap that went unheard and an Enter for boxes that
    // are apart.
    EXPECT_EQ(std::set<std::string>(heard.begin(), heard.end()), expected);
    // Both kinds are well represented, many of them only by an edge or a corner.
    EXPECT_GT(overlapping, 60);
    EXPECT_GT(apart, 60);
}

// --- ray casts -----------------------------------------------------------------------------------------

TEST_F(PhysicsTest, RaycastReturnsTheNearestHitOnTheMask) {
    GameObject& near = StaticBox("Near", {0, 0, 5});
    GameObject& mid = StaticBox("Mid", {0, 0, 10});
    GameObject& far = StaticBox("Far", {0, 0, 15}, vec3::one, true);
    near.layer = 0;
    mid.layer = 3;
    far.layer = 4;
    const Ray ray({0, 0, 0}, {0, 0, 1});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider.Get(), near.GetComponent<BoxCollider>());
    // The box is centred at 5 and one deep, so its front face is at 4.5. The normal points back
    // toward the ray's origin.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform(), &near.transform());

    // The masks are bits joined with OR. Near, on layer 0, is left out, so the ray passes through
    // it to Mid.
    const int mask = LayerMask::FromLayer(3) | LayerMask::FromLayer(4);
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100.0f, mask));
    EXPECT_EQ(hit.collider.Get(), mid.GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);

    // Triggers are hit too; the range cuts the ray short.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100.0f, LayerMask::FromLayer(4)));
    EXPECT_EQ(hit.collider.Get(), far.GetComponent<BoxCollider>());
    // Far's front face is at 14.5, half a unit beyond this range.
    EXPECT_FALSE(Physics::Raycast(ray, 14.0f, LayerMask::FromLayer(4)));
    EXPECT_FALSE(Physics::Raycast(ray, hit, 100.0f, LayerMask::FromLayer(5)));

    const std::vector<RaycastHit> all = Physics::RaycastAll(ray, 100.0f, Physics::ALL_LAYERS);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider.Get(), near.GetComponent<BoxCollider>());
    EXPECT_EQ(all[1].collider.Get(), mid.GetComponent<BoxCollider>());
    EXPECT_EQ(all[2].collider.Get(), far.GetComponent<BoxCollider>());
}

TEST_F(PhysicsTest, RaycastIntoAKeptBufferGivesTheSameHitsNearestFirst) {
    // Two boxes side by side at one distance: the tie goes by collider id, the same in either form.
    GameObject& left = StaticBox("Left", {-0.25f, 0, 5});
    // Left covers -0.75 to 0.25 and Right -0.25 to 0.75, so the ray at x = 0 hits both, each at
    // 4.5.
    GameObject& right = StaticBox("Right", {0.25f, 0, 5});
    GameObject& near = StaticBox("Near", {0, 0, 2}, {0.5f, 0.5f, 0.5f});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    std::vector<RaycastHit> kept(7);  // stale contents are cleared
    Physics::RaycastAll(ray, kept, 100.0f, Physics::ALL_LAYERS);
    const std::vector<RaycastHit> all = Physics::RaycastAll(ray, 100.0f, Physics::ALL_LAYERS);
    ASSERT_EQ(kept.size(), 3u);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(kept[0].collider.Get(), near.GetComponent<BoxCollider>());
    // Which of the two comes first depends on their ids, so this checks them as a set. The loop
    // below then requires the same order from both forms.
    const std::set<Collider*> tied{kept[1].collider.Get(), kept[2].collider.Get()};
    EXPECT_EQ(tied,
              (std::set<Collider*>{left.GetComponent<BoxCollider>(), right.GetComponent<BoxCollider>()}));
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(kept[i].collider.id(), all[i].collider.id());
        EXPECT_EQ(kept[i].distance, all[i].distance);
    }
    // Near's face is at 1.75, out of range. A cast that hits nothing must also empty the buffer,
    // not leave the last hits in it.
    Physics::RaycastAll(ray, kept, 1.0f, Physics::ALL_LAYERS);
    EXPECT_TRUE(kept.empty());
}

TEST_F(PhysicsTest, RaycastSeesCollidersMovedOrDisabledThisFrame) {
    GameObject& box = StaticBox("Box", {0, 0, 5});
    // No step is run in this test, so each cast has to pick up the change made just before it.
    const Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_TRUE(Physics::Raycast(ray, 100.0f));
    box.transform().SetPosition({0, 10, 5});
    EXPECT_FALSE(Physics::Raycast(ray, 100.0f));
    // Back in the ray's path first, so the miss that follows can only come from disabling the
    // collider.
    box.transform().SetPosition({0, 0, 5});
    box.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, 100.0f));
    box.GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(ray, 100.0f));
    // The default mask leaves out the "ignore ray cast" layer.
    box.layer = Physics::IGNORE_RAYCAST_LAYER;
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsTest, CollidersThatStoodStillForManyStepsFollowEveryChange) {
    // Still colliders are left as they are between steps; a change of any kind must still reach them.
    GameObject& holder = GameObject::Create("Holder");
    GameObject& box = StaticBox("Box", {0, 0, 5}, vec3::one, true);
    box.transform().SetParent(&holder.transform());
    GameObject& probe = KinematicBox("Probe", {5, 0, 0});
    // Lets the colliders rest for a while before anything changes.
    Step(10);
    EXPECT_EQ(Take(), Calls{});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    // The box's local position is unchanged but it now stands at z = 8, which puts its front face
    // at 7.5.
    holder.transform().SetPosition({0, 0, 3});  // moved by its parent
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // A depth of 3 moves the front face to 8 - 1.5 = 6.5 without any change to the transform.
    box.GetComponent<BoxCollider>()->size = {1, 1, 3};  // its own field
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);

    probe.transform().SetPosition({0, 0, 8});
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"Box.Enter(Probe)", "Probe.Enter(Box)"}));
    Step(10);
    Take();
    // Lifts the box off the probe through its parent again, this time after ten steps of resting
    // contact.
    holder.transform().SetPosition({0, 50, 3});
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"Box.Exit(Probe)", "Probe.Exit(Box)"}));
}

TEST_F(PhysicsTest, RaycastAgainstOneColliderOnly) {
    // The centre is at -0.5 and the height is 1, so the top face lies at y = 0.
    GameObject& ground = StaticBox("Ground", {0, -0.5f, 0}, {100, 1, 100});
    StaticBox("InTheWay", {0, 5, 0});
    RaycastHit hit;
    ASSERT_TRUE(ground.GetComponent<BoxCollider>()->Raycast(Ray({2, 10, 3}, {0, -1, 0}), hit, 100.0f));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 2.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // The same ray has 10 units to go to the ground, so a range of 5 falls short.
    EXPECT_FALSE(ground.GetComponent<BoxCollider>()->Raycast(Ray({2, 10, 3}, {0, -1, 0}), hit, 5.0f));
}

// --- bounds --------------------------------------------------------------------------------------------

TEST_F(PhysicsTest, BoundsFollowCentreSizeRotationAndScale) {
    GameObject& go = GameObject::Create("Shape");
    go.transform().SetPosition({10, 0, 0});
    go.transform().localScale = {2, 1, 1};
    auto& box = go.AddComponent<BoxCollider>();
    // The centre is in local space and scales with the object: 10 + 2 * 1 = 12 in the world.
    box.center = {1, 0, 0};
    box.size = {1, 2, 3};
    Bounds b = box.bounds();
    EXPECT_NEAR(b.center.x, 12.0f, 1e-4f);
    // Half of the size 1, times the scale 2. The y and z extents are plain halves, as their scale
    // is 1.
    EXPECT_NEAR(b.extents.x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.extents.y, 1.0f, 1e-4f);
    EXPECT_NEAR(b.extents.z, 1.5f, 1e-4f);

    go.transform().SetRotation(Euler(0, 90, 0));  // x and z swap
    b = box.bounds();
    EXPECT_NEAR(b.extents.x, 1.5f, 1e-4f);
    EXPECT_NEAR(b.extents.z, 1.0f, 1e-4f);

    // Disabled colliders still know where they are.
    box.SetEnabled(false);
    EXPECT_NEAR(box.bounds().extents.x, 1.5f, 1e-4f);
}

TEST_F(PhysicsTest, CapsuleAndSphereBounds) {
    struct Case {
        // The axis along which the capsule lies: 0 for x, 1 for y, 2 for z.
        int direction;
        float radius, height;
        Vector3 extents;
    };
    const Case cases[] = {
        {0, 0.5f, 4.0f, {2.0f, 0.5f, 0.5f}},
        {1, 0.5f, 4.0f, {0.5f, 2.0f, 0.5f}},
        {2, 1.0f, 1.0f, {1.0f, 1.0f, 1.0f}},  // shorter than its diameter: a sphere
    };
    for (const Case& c : cases) {
        GameObject& go = GameObject::Create("Capsule");
        auto& cap = go.AddComponent<CapsuleCollider>();
        cap.direction = c.direction;
        cap.radius = c.radius;
        cap.height = c.height;
        const Bounds b = cap.bounds();
        // Along its own axis a capsule reaches half its height, 2 for a height of 4, but no less
        // than its radius. Across it, the radius counts.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(b.extents[i], c.extents[i], 1e-4f) << c.direction << " axis " << i;
    }
    GameObject& s = GameObject::Create("Sphere");
    s.transform().localScale = {1, 3, 2};
    auto& sphere = s.AddComponent<SphereCollider>();
    sphere.radius = 2.0f;
    // The radius 2 times the scale 3 taken from y. The object's x scale of 1 alone would give 2.
    EXPECT_NEAR(sphere.bounds().extents.x, 6.0f, 1e-4f);  // the largest scale
}

TEST_F(PhysicsTest, AttachedRigidbodyIsFoundOnParents) {
    GameObject& root = GameObject::Create("Root");
    auto& rb = root.AddComponent<Rigidbody>();
    // The child has no body of its own, so the search has to go up to its parent.
    GameObject& child = GameObject::Create("Child", &root.transform());
    auto& box = child.AddComponent<BoxCollider>();
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    GameObject& loose = GameObject::Create("Loose");
    EXPECT_EQ(loose.AddComponent<BoxCollider>().attachedRigidbody(), nullptr);
}

}  // namespace

namespace {

// --- authored fields -----------------------------------------------------------------------------------

TEST_F(PhysicsTest, CollidersReadTheirAuthoredFields) {
    GameObject& go = GameObject::Create("Authored");
    auto& box = go.AddComponent<BoxCollider>();
    // The centre is written as an array and the size as an object with named members. Both forms
    // must read as a vector.
    box.Read(FieldReader(nlohmann::json::parse(
                             R"({"isTrigger": true, "center": [1, 2, 3], "size": {"x": 4, "y": 5, "z": 6}})"),
                         "zone.json"));
    EXPECT_TRUE(box.isTrigger);
    EXPECT_EQ(box.center, Vector3(1, 2, 3));
    EXPECT_EQ(box.size, Vector3(4, 5, 6));

    auto& capsule = go.AddComponent<CapsuleCollider>();
    capsule.Read(
        FieldReader(nlohmann::json::parse(R"({"radius": 2, "height": 9, "direction": 0})"), "loco.json"));
    // Zero is a valid direction and must be kept, not taken for a missing value. The trigger flag
    // is absent here and stays false.
    EXPECT_EQ(capsule.direction, 0);
    EXPECT_FLOAT_EQ(capsule.height, 9.0f);
    EXPECT_FALSE(capsule.isTrigger);
}

TEST_F(PhysicsTest, BadAuthoredShapesAreLoggedAndMadeSafe) {
    LogCapture log;
    GameObject& go = GameObject::Create("Bad");
    auto& capsule = go.AddComponent<CapsuleCollider>();
    // A direction must be 0, 1 or 2, and a radius cannot be negative. Each bad value is replaced,
    // here by 1, and logged.
    capsule.Read(FieldReader(nlohmann::json::parse(R"({"direction": 5, "radius": -1})"), "bad.json"));
    EXPECT_EQ(capsule.direction, 1);
    EXPECT_FLOAT_EQ(capsule.radius, 1.0f);
    auto& body = go.AddComponent<Rigidbody>();
    body.Read(FieldReader(nlohmann::json::parse(R"({"mass": 0})"), "bad.json"));
    EXPECT_FLOAT_EQ(body.mass, 1.0f);
    // One error each for direction, radius and mass, all naming the file they came from.
    EXPECT_EQ(log.Count(LogLevel::Error, "bad.json"), 3);
    // A value of the wrong type is not replaced like one out of range: reading it throws.
    EXPECT_THROW(capsule.Read(FieldReader(nlohmann::json::parse(R"({"height": "tall"})"), "bad.json")),
                 AssetError);
}

TEST_F(PhysicsTest, CopiedObjectsGetTheirOwnColliders) {
    GameObject& original = KinematicBox("Original", {0, 0, 0});
    GameObject& copy = Instantiate(original);
    // The log reads the name at the time of each call, so renaming before the step is enough to
    // tell the two apart.
    copy.name = "Copy";
    copy.transform().SetPosition({0.5f, 0, 0});
    copy.AddComponent<TriggerLog>().out = &calls;  // test behaviours aren't registered, so not copied
    Step();
    EXPECT_EQ(TakeSorted(), SortedCalls({"Copy.Enter(Original)", "Original.Enter(Copy)"}));
    EXPECT_TRUE(copy.GetComponent<BoxCollider>()->isTrigger);
    EXPECT_TRUE(copy.GetComponent<Rigidbody>()->isKinematic);
}

}  // namespace
