/*
 * Registers the three state behaviours and, for the last of them, switches off the animator's own
 * game object as the state exits; the two event relays do their work inline in the header.
 */
#include "presentation/reactors/animator_state_relays.h"

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"

namespace sy {

SY_REGISTER_STATE_MACHINE_BEHAVIOUR(AnimatorOnEnteredState);
SY_REGISTER_STATE_MACHINE_BEHAVIOUR(AnimatorOnExitedState);
SY_REGISTER_STATE_MACHINE_BEHAVIOUR(AnimatorDisableGameObjectOnExitedState);

void AnimatorDisableGameObjectOnExitedState::OnStateExit(engine::Animator& animator,
                                                         const engine::AnimatorStateInfo&) {
    animator.gameObject().SetActive(false);
}

}  // namespace sy
