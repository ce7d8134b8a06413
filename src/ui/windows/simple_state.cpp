/*
 * Turns the stack's calls into object switching, events and routine time. Entering, leaving and
 * focus changes update the state first and raise the event afterwards, so a handler sees the new
 * condition. Only StateUpdate advances scheduler_, so routines started through ExecuteAfterDelay
 * or ExecuteEndOfFrame stand still during unfocused updates. Parents are looked up in the object
 * tree at each call.
 */
#include "ui/windows/simple_state.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(SimpleState);

namespace {

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match under
// the first child beats a direct second child. The starting object itself is not tested.
engine::Transform* FindDescendant(engine::Transform& at, std::string_view name) {
    for (int i = 0; i < at.childCount(); ++i) {
        engine::Transform* child = at.GetChild(i);
        if (child->gameObject().name == name) return child;
        if (engine::Transform* deeper = FindDescendant(*child, name)) return deeper;
    }
    return nullptr;
}

// The action is taken by value so that it lives in the coroutine's frame until the delay has
// passed.
ScheduledRoutine AfterDelay(float seconds, std::function<void()> action) {
    co_yield WaitForStateSeconds(seconds);
    action();
}

ScheduledRoutine NextStep(std::function<void()> action) {
    co_yield nullptr;
    action();
}

}  // namespace

void SimpleState::Read(const engine::FieldReader& r) {
    r.Read("stateName", stateName);
}

const std::string& SimpleState::name() const {
    return stateName.empty() ? gameObject().name : stateName;
}

bool SimpleState::active() const {
    return gameObject().activeSelf();
}

SimpleState* SimpleState::parentState() const {
    engine::Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<SimpleState>() : nullptr;
}

// The climb stops at the first parent object without a SimpleState, even if a state sits higher
// up.
SimpleState* SimpleState::topParent() {
    SimpleState* top = this;
    while (SimpleState* up = top->parentState())
        top = up;
    return top;
}

std::string SimpleState::ToString() const {
    const SimpleState* parent = parentState();
    return parent ? parent->ToString() + " -> " + name() : name();
}

// This state is matched by name(), but descendants by their object's name, so a descendant's
// stateName is not looked at. A first match without a SimpleState gives null.
SimpleState* SimpleState::GetChildByName(std::string_view wanted) {
    if (name() == wanted) return this;
    engine::Transform* found = FindDescendant(transform(), wanted);
    return found ? found->gameObject().GetComponent<SimpleState>() : nullptr;
}

SimpleState::Listener SimpleState::SetFocusListener(Handler gained, Handler lost, bool callNow) {
    Listener l{OnGainedFocus.Subscribe(gained), OnLostFocus.Subscribe(lost)};
    if (callNow) (focused_ ? gained : lost)(*this);
    return l;
}

SimpleState::Listener SimpleState::SetActiveListener(Handler entered, Handler exited, bool callNow) {
    Listener l{OnEnabled.Subscribe(entered), OnDisabled.Subscribe(exited)};
    // Takes the parents into account, unlike active(): a switched-on state under a switched-off
    // parent gets the exited call.
    if (callNow) (gameObject().activeInHierarchy() ? entered : exited)(*this);
    return l;
}

std::shared_ptr<CoroutineNode> SimpleState::StartStateCoroutine(ScheduledRoutine routine) {
    return scheduler_.StartCoroutine(std::move(routine));
}

void SimpleState::ExecuteEndOfFrame(std::function<void()> action) {
    StartStateCoroutine(NextStep(std::move(action)));
}

void SimpleState::ExecuteAfterDelay(float seconds, std::function<void()> action) {
    StartStateCoroutine(AfterDelay(seconds, std::move(action)));
}

void SimpleState::StateEnter() {
    gameObject().SetActive(true);
    OnEnabled.Invoke(*this);
}

void SimpleState::StateUpdate() {
    OnUpdate.Invoke(*this);
    scheduler_.UpdateAllCoroutines(engine::Time::deltaTime());
}

void SimpleState::StateUnfocusedUpdate() {
    OnUnfocusedUpdate.Invoke(*this);
}

void SimpleState::StateExit() {
    // Reports the waiting routines without cancelling them; they stay in scheduler_.
    if (scheduler_.HasCoroutines())
        engine::Log::Error("Exited State[{0}] with {1} coroutines waiting to finish", ToString(),
                           scheduler_.CountCoroutines());
    gameObject().SetActive(false);
    OnDisabled.Invoke(*this);
}

void SimpleState::StateLostFocus() {
    focused_ = false;
    OnLostFocus.Invoke(*this);
}

void SimpleState::StateGainedFocus() {
    focused_ = true;
    OnGainedFocus.Invoke(*this);
}

}  // namespace sy
