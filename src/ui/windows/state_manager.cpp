/*
 * Keeps a stack of UI states that follows a path down the state tree from the root, with overlay
 * states on top. ShowState pops what does not lead to the target, pushes the missing steps one by
 * one and raises OnStateChanged once at the end. Awake resolves the authored names and calls
 * SetUp, which Start and ShowState call again in case no root was there yet. SimpleStateRef finds
 * its state by name through the shared instance.
 */
#include "ui/windows/state_manager.h"

#include <functional>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"

namespace sy {

SY_REGISTER_COMPONENT(StateManager);

engine::Event<SimpleState&>& StateManager::OnStateChanged() {
    // Never deleted, so a subscription dropped while the program shuts down still finds the event
    // alive.
    static auto* event = new engine::Event<SimpleState&>();
    return *event;
}

void StateManager::Read(const engine::FieldReader& r) {
    r.Read("rootState", rootStateName);
    for (const engine::FieldReader& entry : r.Array("overStates")) {
        StateLevel level;
        level.stateName = entry.Get<std::string>("state");
        level.level = entry.Get<int>("level", 0);
        overStates.push_back(std::move(level));
    }
    defaultState.name = r.Get<std::string>("defaultState", "");
}

namespace {

SimpleState* StateOnObjectNamed(std::string_view name) {
    for (SimpleState* s : engine::FindObjectsOfType<SimpleState>(true))
        if (s->gameObject().name == name) return s;
    return nullptr;
}

}  // namespace

void StateManager::Awake() {
    if (!instance_) instance_ = this;
    root_ = rootStateName.empty() ? GetComponent<SimpleState>() : StateOnObjectNamed(rootStateName);
    for (StateLevel& level : overStates)
        if (!level.state.IsAlive() && !level.stateName.empty())
            level.state = StateOnObjectNamed(level.stateName);
    // Every state but the root starts off the stack, its object switched off.
    std::vector<SimpleState*> trees;
    if (SimpleState* r = root()) trees.push_back(r);
    for (const StateLevel& level : overStates)
        if (level.IsValid()) trees.push_back(level.state.Get());
    // Has to come before SetUp: showing the default state there switches its object on, and this
    // loop would switch it off again.
    for (SimpleState* tree : trees)
        for (SimpleState* s : tree->gameObject().GetComponentsInChildren<SimpleState>(true))
            if (s != root()) s->gameObject().SetActive(false);
    SetUp();
}

void StateManager::Start() {
    SetUp();
}

void StateManager::SetUp() {
    if (setUp_ || !root()) return;
    // Set before ShowState, which would otherwise call SetUp again.
    setUp_ = true;
    fsm_.NewState(root());
    if (SimpleState* first = defaultState.name.empty() ? nullptr : defaultState.state()) ShowState(*first);
    IsPushingHierarchy = false;
}

void StateManager::Update() {
    fsm_.FSMUpdate();
}

void StateManager::OnDestroy() {
    if (instance_ == this) instance_.Reset();
}

SimpleState* StateManager::GetTopState() const {
    // The cast holds as long as nothing but SimpleStates goes on the stack, as in SetUp and Push.
    return static_cast<SimpleState*>(fsm_.Peek());
}

SimpleState* StateManager::FindStateByName(std::string_view name) const {
    if (SimpleState* r = root())
        if (SimpleState* s = r->GetChildByName(name)) return s;
    for (const StateLevel& level : overStates)
        if (level.IsValid())
            if (SimpleState* s = level.state->GetChildByName(name)) return s;
    return nullptr;
}

// Parents come before their children. A branch ends at an object without a SimpleState, and an
// overlay adds itself but not the states under it.
std::vector<SimpleState*> StateManager::GetAllStates() const {
    std::vector<SimpleState*> all;
    const std::function<void(SimpleState&)> walk = [&](SimpleState& s) {
        all.push_back(&s);
        for (int i = 0; i < s.transform().childCount(); ++i)
            if (auto* child = s.transform().GetChild(i)->gameObject().GetComponent<SimpleState>())
                walk(*child);
    };
    if (SimpleState* r = root()) walk(*r);
    for (const StateLevel& level : overStates)
        if (level.IsValid()) all.push_back(level.state.Get());
    return all;
}

bool StateManager::IsOverlay(const SimpleState* state) const {
    if (!state) return false;
    for (const StateLevel& level : overStates)
        if (level.IsValid() && level.state.Get() == state) return true;
    return false;
}

int StateManager::GetOverlayLevel(const SimpleState* state) const {
    for (const StateLevel& level : overStates)
        if (level.IsValid() && level.state.Get() == state) return level.level;
    // Level 0 can also belong to a real overlay, so ShowState asks ShowingOverlay before it
    // compares levels.
    return 0;
}

bool StateManager::ShowingOverlay() const {
    return IsOverlay(GetTopState());
}

void StateManager::Push(SimpleState& state) {
    fsm_.PushState(&state);
}

void StateManager::PopTop() {
    fsm_.PopState();
}

void StateManager::ShowState(SimpleState& target) {
    if (!setUp_) SetUp();
    if (GetTopState() == &target) return;
    const bool targetIsOverlay = IsOverlay(&target);
    if (ShowingOverlay()) {
        if (targetIsOverlay) {
            const int level = GetOverlayLevel(&target);
            // Overlays of the same or a lower level stay underneath: with levels 1 and 3 showing,
            // a target of level 2 removes the 3 and goes on top of the 1.
            while (ShowingOverlay() && GetOverlayLevel(GetTopState()) > level)
                PopTop();
        } else {
            while (ShowingOverlay())
                PopTop();
        }
    }
    if (targetIsOverlay) {
        // The pops above may have uncovered the target, which must not be pushed twice.
        if (GetTopState() != &target) Push(target);
    } else {
        // Pops until the top is the target or one of its ancestors. Going from Root, Map, Detail
        // to a Shop under Map, Detail goes, Map stays and Shop is pushed.
        while (fsm_.Count() > 0 && !StateUtils::HierarchyContainsNode(&target, GetTopState()))
            PopTop();
        SimpleState* reached = GetTopState();
        while (reached != &target) {
            SimpleState* next = StateUtils::ChildInHierarchy(&target, reached);
            // True for the steps on the way and false for the target, so code run by the push can
            // tell them apart.
            IsPushingHierarchy = next != &target;
            Push(*next);
            reached = next;
        }
        IsPushingHierarchy = false;
    }
    OnStateChanged().Invoke(target);
}

void StateManager::PopState() {
    // The root stays: the map's whole interface hangs under it.
    if (fsm_.Count() <= 1) return;
    // Taken before the pop, since the event carries the state that left, not the one now on top.
    SimpleState* top = GetTopState();
    PopTop();
    OnStateChanged().Invoke(*top);
}

SimpleState* SimpleStateRef::state() const {
    if (SimpleState* s = cached_.Get()) return s;
    if (StateManager* m = StateManager::instance(); m && m->root()) {
        // Only a find is cached, so a miss is looked up again at the next call, as is a state that
        // has since been destroyed.
        if (SimpleState* s = m->FindStateByName(name)) cached_ = s;
    }
    return cached_.Get();
}

bool SimpleStateRef::IsActive() const {
    const SimpleState* s = state();
    return s && s->active();
}

void SimpleStateRef::ActivateState() const {
    if (SimpleState* s = state(); s && StateManager::instance()) StateManager::instance()->ShowState(*s);
}

bool StateUtils::HierarchyContainsNode(const SimpleState* node, const SimpleState* state) {
    for (const SimpleState* s = node; s; s = s->parentState())
        if (s == state) return true;
    return false;
}

// In the chain Root, Map, Detail, the step from Root towards Detail is Map. When parent is null or
// not above the node, the climb ends at the topmost state.
SimpleState* StateUtils::ChildInHierarchy(SimpleState* node, const SimpleState* parent) {
    SimpleState* at = node;
    while (at && at->parentState() && at->parentState() != parent)
        at = at->parentState();
    return at;
}

}  // namespace sy
