/*
 * Start records each behaviour's enabled setting, and Apply works from that record on every state
 * change.
 */
#include "mapscreens/states/toggle_behaviours_in_state.h"

#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_COMPONENT(ToggleBehavioursInState);

void ToggleBehavioursInState::Read(const engine::FieldReader& r) {
    state.name = r.Get<std::string>("state", "");
}

void ToggleBehavioursInState::Start() {
    startEnabled_.clear();
    // A dead reference is recorded as false, which keeps the indices of both lists in step.
    for (const engine::Ref<engine::Behaviour>& b : behaviours)
        startEnabled_.push_back(b.IsAlive() && b->enabled());
    changed_ = StateManager::OnStateChanged().Subscribe([this](SimpleState&) { Apply(); });
    Apply();
}

void ToggleBehavioursInState::OnDestroy() {
    changed_ = {};
}

void ToggleBehavioursInState::Apply() {
    const bool inState = state.IsActive();
    // A behaviour that started enabled gives true != true, so off, inside the state; repeated
    // calls give the same result.
    for (std::size_t i = 0; i < behaviours.size(); ++i)
        if (engine::Behaviour* b = behaviours[i].Get()) b->SetEnabled(startEnabled_[i] != inState);
}

}  // namespace sy
