/*
 * Checks the listed states on every state change and again each frame, and switches its own object
 * to match.
 */
#include "ui/components/enable_object_for_state.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"

namespace sy {

SY_REGISTER_COMPONENT(EnableObjectForState);

void EnableObjectForState::Awake() {
    stateChanged_ = StateManager::OnStateChanged().Subscribe([this](SimpleState&) { Check(); });
}

bool EnableObjectForState::WantedActive() const {
    // One active state is enough; an empty list gives false, so the object is switched off.
    for (const SimpleStateRef& ref : states) {
        if (SimpleState* s = ref.state(); s && s->active()) return true;
    }
    return false;
}

void EnableObjectForState::Check() {
    const bool wanted = WantedActive();
    if (wanted != gameObject().activeSelf()) gameObject().SetActive(wanted);
}

void EnableObjectForState::Update() {
    Check();
}

}  // namespace sy
