/*
 * Checks the order in which objects and their behaviours are created, enabled, updated, disabled
 * and destroyed, and that handles, events and searches respect it. Recorder components write each
 * callback into a log owned by the fixture; a test acts, runs frames and compares what Take
 * returns. Destroy waits for the end of a frame, while DestroyImmediate acts at once, even from
 * inside a callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/object/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Points into the running fixture and is null between tests; callbacks that come then are dropped.
std::vector<std::string>* g_calls = nullptr;  // the log each test reads

// Logs each callback as tag and name, such as "A.Awake", so one list shows the order across
// several objects.
class Recorder : public Behaviour {
  public:
    std::string tagName = "R";
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

  private:
    void Log(const char* what) {
        if (g_calls) g_calls->push_back(tagName + "." + what);
    }
};

class LifecycleTest : public EngineTest {
  protected:
    void SetUp() override {
        // The engine is set up first, and only then does recording begin.
        EngineTest::SetUp();
        g_calls = &calls;
    }
    void TearDown() override {
        // Teardown runs while the pointer is still set, so callbacks made by it write to a list
        // that still exists. The pointer is cleared before the fixture and its list go away.
        EngineTest::TearDown();
        g_calls = nullptr;
    }
    // Hands over the log and leaves it empty, so each check sees only the calls made since the
    // last Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, InstantiateEnableStartUpdateLateUpdate) {
    Prefab prefab("Thing", [](GameObject& go) {
        // The tag is set only after AddComponent returns, yet the log shows "A.Awake" and not
        // "R.Awake": inside Instantiate, Awake waits until the builder has finished.
        go.AddComponent<Recorder>().tagName = "A";
        GameObject& child = GameObject::Create("Child", &go.transform());
        child.AddComponent<Recorder>().tagName = "B";
    });
    GameObject& go = Instantiate(prefab);
    // Creation runs inside Instantiate, once the whole tree exists, parents first.
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    // The phases run across all objects: every Start before the first Update, and every Update
    // before the first LateUpdate. Start runs once, so the second frame has none.
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Take(), (Calls{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Take(), (Calls{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    EXPECT_TRUE(go.activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject& go = GameObject::Create("Doomed");
    go.AddComponent<Recorder>();
    Ref<GameObject> ref(go);
    eng().Frame(1.0 / 60);
    // Drops the calls from creation and the first frame.
    Take();
    Destroy(&go);
    EXPECT_TRUE(ref.IsAlive()) << "alive until the end of the frame";
    EXPECT_EQ(Take(), Calls{});
    eng().Frame(1.0 / 60);
    // Gone at the end of the frame in which it was asked for.
    EXPECT_FALSE(ref.IsAlive());
    // IsSet stays true after the object dies; it tells a handle that once pointed somewhere from
    // one that was never assigned, and IsAlive tells the rest.
    EXPECT_TRUE(ref.IsSet());
    Calls got = Take();
    // Only the last two calls are compared, since the object may still be updated in the frame
    // that ends it.
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[got.size() - 2], "R.OnDisable");
    EXPECT_EQ(got.back(), "R.OnDestroy");
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(LifecycleTest, AnOldHandleStaysGoneWhenANewObjectTakesItsSlot) {
    GameObject& first = GameObject::Create("First");
    Recorder& old = first.AddComponent<Recorder>();
    // The id is copied now because the reference must not be used once the object is destroyed.
    const ObjectId oldId = old.id();
    const Ref<Recorder> oldRef(old);
    DestroyImmediate(&first);

    // The objects made next take the freed slots (and often the freed memory): only the generation tells
    // the new object from the old one.
    GameObject& next = GameObject::Create("Next");
    const Recorder& taker = next.AddComponent<Recorder>();
    // Any of the three new objects, transform included, may take the freed slot, so the one with
    // the same index is searched for. Its id must still differ from the old one.
    std::vector<ObjectId> made{next.id(), next.transform().id(), taker.id()};
    const auto reused =
        std::find_if(made.begin(), made.end(), [&](ObjectId id) { return id.index == oldId.index; });
    ASSERT_NE(reused, made.end());
    EXPECT_NE(*reused, oldId);
    EXPECT_TRUE(IsAlive(*reused));
    EXPECT_FALSE(IsAlive(oldId));
    EXPECT_TRUE(oldRef.IsSet());
    EXPECT_EQ(oldRef.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsScaledTime) {
    GameObject& go = GameObject::Create("Later");
    Ref<GameObject> ref(go);
    Destroy(&go, 0.3f);
    eng().RunFrames(17, 1.0 / 60);  // 0.283 s
    EXPECT_TRUE(ref.IsAlive());
    eng().RunFrames(2, 1.0 / 60);  // 0.317 s
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildren) {
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent.transform());
    child.AddComponent<Recorder>();
    eng().Frame(1.0 / 60);
    Take();
    // Disabling through a parent leaves the child's own flag set, which is why activeSelf stays
    // true. Turning the parent back on brings only OnEnable, with no second Awake.
    parent.SetActive(false);
    EXPECT_EQ(Take(), Calls{"R.OnDisable"});
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Take(), Calls{});
    parent.SetActive(true);
    EXPECT_EQ(Take(), Calls{"R.OnEnable"});
}

TEST_F(LifecycleTest, ComponentAddedToInactiveObjectStartsWhenActivated) {
    GameObject& go = GameObject::Create("Sleeping");
    // The object must be inactive before the component is added; on an active one, Awake and
    // OnEnable would run at once.
    go.SetActive(false);
    go.AddComponent<Recorder>();
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Take(), Calls{});
    go.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"R.Awake", "R.OnEnable"}));
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Take(), (Calls{"R.Start", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdatesAndStartsOnlyWhenEnabled) {
    GameObject& go = GameObject::Create("G");
    auto& r = go.AddComponent<Recorder>();
    // The component is already awake and enabled here, so disabling logs OnDisable. Start has not
    // run yet and waits for the first frame in which the behaviour is enabled.
    r.SetEnabled(false);
    EXPECT_EQ(Take(), (Calls{"R.Awake", "R.OnEnable", "R.OnDisable"}));
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Take(), Calls{});
    r.SetEnabled(true);
    eng().Frame(1.0 / 60);
    EXPECT_EQ(Take(), (Calls{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
}

// Runs the given calls from its own OnEnable and OnDisable.
class Hook : public Behaviour {
  public:
    std::function<void()> onEnable;
    std::function<void()> onDisable;
    // Calling an empty std::function throws, so a hook that is not set is skipped.
    void OnEnable() override {
        if (onEnable) onEnable();
    }
    void OnDisable() override {
        if (onDisable) onDisable();
    }
};

TEST_F(LifecycleTest, AWalkStartedFromACallbackLeavesTheWalkThatRanItWhole) {
    // The return type is spelled out because a lambda would otherwise deduce a value and try to
    // copy the GameObject.
    auto recorded = [](const std::string& name, Transform* parent) -> GameObject& {
        GameObject& go = GameObject::Create(name, parent);
        go.AddComponent<Recorder>().tagName = name;
        return go;
    };
    GameObject& other = GameObject::Create("Other");
    other.SetActive(false);
    recorded("O1", &other.transform());
    recorded("O2", &other.transform());
    GameObject& doomed = recorded("D", nullptr);
    GameObject& parent = GameObject::Create("P");
    parent.SetActive(false);
    GameObject& a = recorded("A", &parent.transform());
    // Added after A's Recorder, so "A.OnEnable" is logged before the hook sets off the second
    // walk.
    auto& hook = a.AddComponent<Hook>();
    hook.onEnable = [&other] { other.SetActive(true); };
    hook.onDisable = [&doomed] { DestroyImmediate(&doomed); };
    recorded("C", &recorded("B", &parent.transform()).transform());
    Take();

    // A's hook activates Other in the middle of this walk. O1 and O2 are handled completely inside
    // it, and then the outer walk goes on with B and C, none skipped or repeated.
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable", "O1.Awake", "O1.OnEnable", "O2.Awake", "O2.OnEnable",
                             "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable"}));
    // Now the hook destroys D in the middle of the walk, and B and C must still be disabled.
    parent.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"A.OnDisable", "D.OnDisable", "D.OnDestroy", "B.OnDisable", "C.OnDisable"}));
    // The tree is already inactive, so OnDestroy comes without a second OnDisable. Other is not
    // part of this tree and stays active.
    DestroyImmediate(&parent);
    EXPECT_EQ(Take(), (Calls{"A.OnDestroy", "B.OnDestroy", "C.OnDestroy"}));
    EXPECT_TRUE(other.activeInHierarchy());
}

class SelfDestroyer : public Behaviour {
  public:
    int updates = 0;
    void Update() override {
        // Counts first, because no member may be touched after the destroy below.
        ++updates;
        DestroyImmediate(&gameObject());  // the C++ object is gone after this line
    }
};

TEST_F(LifecycleTest, DestroyImmediateInsideUpdateIsSafe) {
    for (int i = 0; i < 5; ++i)
        GameObject::Create("S" + std::to_string(i)).AddComponent<SelfDestroyer>();
    GameObject::Create("Survivor").AddComponent<Recorder>();
    eng().Frame(1.0 / 60);
    eng().Frame(1.0 / 60);
    // The five destroyed objects have left both the world and the update list; only Survivor and
    // its Recorder remain.
    EXPECT_EQ(eng().world().AllObjects().size(), 1u);
    EXPECT_EQ(eng().world().UpdateListSize(), 1);
}

TEST_F(LifecycleTest, HandlesAndEventsNeverReachADestroyedObject) {
    GameObject& go = GameObject::Create("Listener");
    Event<int> event;
    int heard = 0;
    // The handler is tied to the owner's id and no Subscription is kept. Once the owner is
    // destroyed it must not run, so the sum stays 1 and does not become 11.
    event.Subscribe(go.id(), [&](int v) { heard += v; });
    event.Invoke(1);
    DestroyImmediate(&go);
    event.Invoke(10);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(LifecycleTest, AnEventThatNeverFiresDoesNotKeepTheHandlersOfDestroyedOwners) {
    Event<> rarelyRaised;
    // A thousand owners come and go without a single raise. The bound of 32 slots below holds only
    // if entries of dead owners are cleared without waiting for Invoke.
    for (int i = 0; i < 1000; ++i) {
        GameObject& go = GameObject::Create("Short-lived");
        rarelyRaised.Subscribe(go.id(), [] {});
        DestroyImmediate(&go);
    }
    GameObject& alive = GameObject::Create("Stays");
    int heard = 0;
    rarelyRaised.Subscribe(alive.id(), [&] { ++heard; });
    EXPECT_LE(rarelyRaised.SlotCount(), 32u);
    EXPECT_EQ(rarelyRaised.SubscriberCount(), 1);
    rarelyRaised.Invoke();
    EXPECT_EQ(heard, 1);
}

TEST_F(LifecycleTest, FindObjectOfTypeAndComponentsInChildren) {
    GameObject& root = GameObject::Create("Root");
    GameObject& a = GameObject::Create("A", &root.transform());
    GameObject& b = GameObject::Create("B", &a.transform());
    auto& rb = b.AddComponent<Recorder>();
    EXPECT_EQ(FindObjectOfType<Recorder>(), &rb);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &rb);
    // The search upwards begins with the object itself, so it finds B's own transform and not A's.
    EXPECT_EQ(b.GetComponentInParent<Transform>(), &b.transform());
    EXPECT_EQ(root.transform().Find("A/B"), &b.transform());
    // B is now inactive through its parent, so plain searches skip it; passing true includes
    // inactive objects.
    a.SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &rb);
}

TEST_F(LifecycleTest, TransformKeepsWorldPoseWhenReparented) {
    GameObject& parent = GameObject::Create("P");
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().localRotation = Euler(0, 90, 0);
    GameObject& child = GameObject::Create("C");
    child.transform().localPosition = {10, 0, 5};
    // Keeps the world pose by default. The child is 5 along z from the parent, and under the
    // parent's 90 degree turn about y that offset becomes -5 on local x.
    child.transform().SetParent(&parent.transform());
    const Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    EXPECT_NEAR(child.transform().localPosition.x, -5, 1e-4);
    // With false the local pose is kept instead, so local x = -5 becomes the world x once there is
    // no parent.
    child.transform().SetParent(nullptr, false);
    EXPECT_NEAR(child.transform().position().x, -5, 1e-4);
}

}  // namespace
