#include "ui/windows/state_manager.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"

namespace sy {

SY_REGISTER_COMPONENT(StateManager);

engine::Event<SimpleState&>& StateManager::OnStateChanged() {
    static auto* event = new engine::Event<SimpleState&>();
    return *event;
}

void StateManager::Awake() {
    if (!instance_) instance_ = this;
    // Every state but the root starts exited.
    for (SimpleState* s : gameObject().GetComponentsInChildren<SimpleState>(true)) {
        if (s != root()) s->gameObject().SetActive(false);
    }
}

void StateManager::Start() {
    if (stack_.empty() && root()) Push(*root());
}

void StateManager::OnDestroy() {
    if (instance_ == this) instance_.Reset();
}

SimpleState* StateManager::Top() const {
    return stack_.empty() ? nullptr : stack_.back().Get();
}

SimpleState* StateManager::FindState(std::string_view name) const {
    for (SimpleState* s : gameObject().GetComponentsInChildren<SimpleState>(true)) {
        if (s->name() == name) return s;
    }
    return nullptr;
}

void StateManager::Push(SimpleState& state) {
    if (SimpleState* top = Top()) top->LoseFocus();
    stack_.emplace_back(state);
    state.Enter();
    state.GainFocus();
}

void StateManager::PopTop() {
    SimpleState* top = Top();
    if (!top) return;
    top->LoseFocus();
    stack_.pop_back();
    top->Exit();
    if (SimpleState* under = Top()) under->GainFocus();
}

void StateManager::ShowState(SimpleState& state) {
    if (stack_.empty() && root()) Push(*root());
    if (Top() == &state) return;
    std::vector<SimpleState*> chain;  // the state and its ancestors, root last
    for (SimpleState* s = &state; s; s = s->parentState())
        chain.push_back(s);
    auto onChain = [&](SimpleState* s) { return std::find(chain.begin(), chain.end(), s) != chain.end(); };
    while (stack_.size() > 1 && !onChain(Top()))
        PopTop();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const bool onStack =
            std::any_of(stack_.begin(), stack_.end(), [&](const auto& r) { return r == *it; });
        if (!onStack) Push(**it);
    }
    OnStateChanged().Invoke(state);
}

void StateManager::PopState() {
    if (stack_.size() <= 1) return;
    SimpleState* top = Top();
    PopTop();
    OnStateChanged().Invoke(*top);
}

SimpleState* SimpleStateRef::state() const {
    if (SimpleState* s = cached_.Get()) return s;
    if (StateManager* m = StateManager::instance(); m && m->root()) {
        if (SimpleState* s = m->FindState(name)) cached_ = s;
    }
    return cached_.Get();
}

void SimpleStateRef::ActivateState() const {
    if (SimpleState* s = state(); s && StateManager::instance()) StateManager::instance()->ShowState(*s);
}

}  // namespace sy
