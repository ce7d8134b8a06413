// The world map's state stack on a small tree: Root -> Map -> Detail, Root -> Shop, and overlay roots of
// levels 1 and 2 beside the tree. Each state's events are written to one log, so the order of focus, entry
// and exit across a show or a pop can be read off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "support/engine_fixture.h"
#include "ui/windows/state_manager.h"

namespace {

using sy::SimpleState;
using sy::StateManager;

// Tests act through Show or PopState and then compare Take() with the exact list of events, so
// both a missing event and an extra one fail. The overlays have no parent and are known to the
// manager only through overStates.
class StateStackTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& rootObject = engine::GameObject::Create("Root");
        root = &Watch(rootObject.AddComponent<SimpleState>());
        map = &State("Map", rootObject);
        detail = &State("Detail", map->gameObject());
        shop = &State("Shop", rootObject);
        // An object with no state of its own between Shop and Orphan. It breaks the chain of
        // states, so Orphan has no parent state and is left out of GetAllStates.
        engine::GameObject& plain = engine::GameObject::Create("Plain", &shop->transform());
        orphan = &State("Orphan", plain);
        overlay1 = &State("Overlay1", nullptr);
        overlay1b = &State("Overlay1b", nullptr);
        overlay2 = &State("Overlay2", nullptr);
        // Set up before it wakes: its overlay roots are settings.
        rootObject.SetActive(false);
        manager = &rootObject.AddComponent<StateManager>();
        // The last entry has a level but no state, so every test also runs with an empty overlay
        // slot in the list.
        manager->overStates = {{"", 1, overlay1}, {"", 1, overlay1b}, {"", 2, overlay2}, {"", 3, {}}};
        rootObject.SetActive(true);
        changed = StateManager::OnStateChanged().Subscribe(
            [this](SimpleState& s) { log.push_back("changed " + s.name()); });
        eng().RunFrames(1);
        // Waking the manager and running the first frame raise events of their own; they are
        // dropped so that each test's log starts empty.
        log.clear();
    }

    SimpleState& State(const char* name, engine::GameObject* parent) {
        engine::GameObject& go = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
        return Watch(go.AddComponent<SimpleState>());
    }
    SimpleState& State(const char* name, engine::GameObject& parent) { return State(name, &parent); }
    // Hooks the four events of one state into the shared log. It must be called before the state
    // takes part in a test, or its events would be missing from the expected lists.
    SimpleState& Watch(SimpleState& s) {
        subs.push_back(s.OnEnabled.Subscribe([this](SimpleState& x) { log.push_back("enter " + x.name()); }));
        subs.push_back(s.OnDisabled.Subscribe([this](SimpleState& x) { log.push_back("exit " + x.name()); }));
        // The flag is read at the moment of the event. It marks a state that gains the focus only
        // because a deeper one is being shown through it, which a listener may want to ignore.
        subs.push_back(s.OnGainedFocus.Subscribe([this](SimpleState& x) {
            log.push_back("focus " + x.name() + (StateManager::IsPushingHierarchy ? " (passing)" : ""));
        }));
        subs.push_back(
            s.OnLostFocus.Subscribe([this](SimpleState& x) { log.push_back("unfocus " + x.name()); }));
        return s;
    }
    void Show(SimpleState& s) { manager->ShowState(s); }
    std::string Stack() const { return manager->GetActiveStateString(); }
    // Hands over the log and leaves it empty, so a comparison covers only what happened since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    SimpleState *root, *map, *detail, *shop, *orphan, *overlay1, *overlay1b, *overlay2;
    StateManager* manager = nullptr;
    std::vector<std::string> log;
    std::vector<engine::Subscription> subs;
    engine::Subscription changed;
};

using Log = std::vector<std::string>;

TEST_F(StateStackTest, StatesOffTheStackAreSwitchedOffAndTheRootHasTheFocus) {
    EXPECT_EQ(manager->GetTopState(), root);
    EXPECT_TRUE(root->focused());
    for (SimpleState* s : {map, detail, shop, overlay1, overlay2})
        EXPECT_FALSE(s->active()) << s->name();
}

TEST_F(StateStackTest, ShowingAGrandchildPassesThroughItsParentAndRaisesOneChange) {
    Show(*detail);
    // Map is entered and focused on the way down and loses the focus again at once. Two states are
    // pushed, yet the change is raised once, for the state that was asked for.
    EXPECT_EQ(Take(), (Log{"unfocus Root", "enter Map", "focus Map (passing)", "unfocus Map", "enter Detail",
                           "focus Detail", "changed Detail"}));
    EXPECT_FALSE(StateManager::IsPushingHierarchy);
    EXPECT_TRUE(map->active());
    EXPECT_FALSE(map->focused());
}

TEST_F(StateStackTest, ShowingTheTopAgainChangesNothing) {
    Show(*detail);
    Take();
    Show(*detail);
    EXPECT_TRUE(Take().empty());
}

TEST_F(StateStackTest, ShowingASiblingPopsDownToTheCommonAncestor) {
    Show(*detail);
    Take();
    Show(*shop);
    // Map and Root each regain the focus for a moment as the stack unwinds, without the passing
    // mark, because that flag covers pushing and not popping. Root is the common ancestor, so it
    // is never exited.
    EXPECT_EQ(Take(), (Log{"unfocus Detail", "exit Detail", "focus Map", "unfocus Map", "exit Map",
                           "focus Root", "unfocus Root", "enter Shop", "focus Shop", "changed Shop"}));
    EXPECT_FALSE(detail->active());
}

TEST_F(StateStackTest, ShowingAStateBelowTheTopPopsDownToItAndPushesNothing) {
    Show(*detail);
    Take();
    Show(*map);
    EXPECT_EQ(Take(), (Log{"unfocus Detail", "exit Detail", "focus Map", "changed Map"}));
}

TEST_F(StateStackTest, PushAndPopOfAChildRaiseTheirEventsInOrder) {
    Show(*map);
    Take();
    Show(*detail);
    EXPECT_EQ(Take(), (Log{"unfocus Map", "enter Detail", "focus Detail", "changed Detail"}));
    manager->PopState();
    // After a pop the change names the state that was removed, Detail, not Map which is now on
    // top. ShowState differs: popping down to Map by showing it reports Map.
    EXPECT_EQ(Take(), (Log{"unfocus Detail", "exit Detail", "focus Map", "changed Detail"}));
}

TEST_F(StateStackTest, OverlaysStackByLevel) {
    Show(*detail);
    Show(*overlay1);
    EXPECT_EQ(manager->GetTopState(), overlay1);
    EXPECT_TRUE(detail->active()) << "a tree state stays under an overlay";
    Show(*overlay2);  // a higher level goes on top without popping
    // Each entry is written as its full path followed by an arrow without spaces. Detail therefore
    // reads "Root -> Map -> Detail" and then "->", while an overlay, having no parent, is just its
    // name.
    EXPECT_EQ(Stack(), "Root->Root -> Map->Root -> Map -> Detail->Overlay1->Overlay2->");
    Show(*overlay1b);  // the same level: the level-2 overlay goes, the level-1 one stays under it
    EXPECT_EQ(Stack(), "Root->Root -> Map->Root -> Map -> Detail->Overlay1->Overlay1b->");
    // Removes Overlay1b, so Overlay2 next goes directly on Overlay1 and the following show has a
    // single overlay to pop.
    manager->PopState();
    Show(*overlay2);
    Take();
    Show(*overlay1);  // already below: pops the higher overlay and pushes nothing
    EXPECT_EQ(Take(), (Log{"unfocus Overlay2", "exit Overlay2", "focus Overlay1", "changed Overlay1"}));
    EXPECT_TRUE(manager->ShowingOverlay());
    EXPECT_EQ(manager->GetOverlayLevel(overlay2), 2);
}

TEST_F(StateStackTest, ATreeStateShownUnderOverlaysPopsThemAll) {
    Show(*detail);
    Show(*overlay1);
    Show(*overlay2);
    // Map is already on the stack, beneath Detail and both overlays, so three states are popped
    // and none is pushed.
    Show(*map);
    EXPECT_EQ(Stack(), "Root->Root -> Map->");
    EXPECT_FALSE(overlay1->active());
}

TEST_F(StateStackTest, PopWithAnOverlayOnTopRemovesOnlyThatOverlay) {
    Show(*detail);
    Show(*overlay1);
    Take();
    manager->PopState();
    EXPECT_EQ(Take(), (Log{"unfocus Overlay1", "exit Overlay1", "focus Detail", "changed Overlay1"}));
}

TEST_F(StateStackTest, NamesAndTreeTests) {
    EXPECT_EQ(detail->ToString(), "Root -> Map -> Detail");
    EXPECT_EQ(orphan->parentState(), nullptr) << "only a direct parent's state counts";
    EXPECT_EQ(manager->FindStateByName("Detail"), detail);
    EXPECT_EQ(manager->FindStateByName("Overlay2"), overlay2);
    EXPECT_EQ(manager->FindStateByName("Plain"), nullptr) << "an object without a state";
    // The tree comes first, each parent before its children, then the overlays in the order of
    // overStates. The slot without a state adds nothing, not even a null.
    EXPECT_EQ(manager->GetAllStates(),
              (std::vector<SimpleState*>{root, map, detail, shop, overlay1, overlay1b, overlay2}));
    EXPECT_TRUE(sy::StateUtils::HierarchyContainsNode(detail, root));
    EXPECT_FALSE(sy::StateUtils::HierarchyContainsNode(map, detail));
    // Gives the state just below the given ancestor on the path down to the first argument: from
    // Root towards Detail that is Map.
    EXPECT_EQ(sy::StateUtils::ChildInHierarchy(detail, root), map);
    EXPECT_EQ(sy::StateUtils::ChildInHierarchy(detail, shop), root) << "not an ancestor: the topmost one";
}

TEST_F(StateStackTest, AReferenceKeepsItsStateAndLooksAgainOnceItIsDestroyed) {
    sy::SimpleStateRef ref{"Shop"};
    // A reference holds only a name until state() is first called; that call does the lookup and
    // keeps the result.
    EXPECT_FALSE(ref.HasState());
    EXPECT_EQ(ref.state(), shop);
    EXPECT_TRUE(ref.HasState());
    EXPECT_FALSE(ref.IsActive());
    // Destruction takes effect with the frame that follows, so the frame must run before the
    // reference can notice. The fixture's shop pointer is dead from then on.
    engine::Destroy(shop->gameObject());
    eng().RunFrames(1);
    EXPECT_FALSE(ref.IsNotDestroyed());
    SimpleState& again = State("Shop", &root->gameObject());
    EXPECT_EQ(ref.state(), &again);
    sy::SimpleStateRef missing{"Nowhere"};
    EXPECT_EQ(missing.state(), nullptr);
    EXPECT_FALSE(missing.IsActive());
}

// The flag is taken by reference and written after the wait, so it has to outlive the routine.
sy::ScheduledRoutine WaitTwoSeconds(bool& done) {
    co_yield sy::WaitForStateSeconds(2.0f);
    done = true;
}

TEST_F(StateStackTest, StateRoutinesRunOnlyWhileTheirStateIsOnTop) {
    Show(*map);
    bool done = false;
    map->StartStateCoroutine(WaitTwoSeconds(done));
    eng().RunFrames(4, 0.25);  // one second on top
    Show(*detail);
    eng().RunFrames(40, 0.25);  // ten seconds covered
    EXPECT_FALSE(done);
    Show(*map);
    // The wait counts only time on top: 1 s before Detail covered Map plus 3 x 0.25 s now makes
    // 1.75 s, still short of 2. Two more frames bring it to 2.25 s and the routine ends.
    eng().RunFrames(3, 0.25);
    EXPECT_FALSE(done);
    eng().RunFrames(2, 0.25);
    EXPECT_TRUE(done);
}

TEST_F(StateStackTest, ExitingWithRoutinesWaitingKeepsThemAndSaysSo) {
    Show(*detail);
    bool a = false, b = false;
    detail->StartStateCoroutine(WaitTwoSeconds(a));
    detail->StartStateCoroutine(WaitTwoSeconds(b));
    manager->PopState();
    EXPECT_FALSE(detail->active());
    // Leaving the stack does not cancel a state's routines: both are still counted although the
    // state is switched off.
    EXPECT_EQ(detail->scheduler().CountCoroutines(), 2);
}

TEST_F(StateStackTest, FocusListenerCallsTheMatchingHandlerAtOnce) {
    Show(*map);
    int gained = 0, lost = 0;
    // The final true asks for an immediate call. Map already has the focus, so the gained handler
    // runs inside this call and the lost one does not.
    SimpleState::Listener l =
        map->SetFocusListener([&](SimpleState&) { ++gained; }, [&](SimpleState&) { ++lost; }, true);
    EXPECT_EQ(gained, 1);
    EXPECT_EQ(lost, 0);
    Show(*detail);
    EXPECT_EQ(lost, 1);
    // Assigning an empty Listener lets go of both handlers, so Map's next focus leaves the gained
    // count at 1.
    l = {};
    Show(*map);
    EXPECT_EQ(gained, 1);
}

}  // namespace
