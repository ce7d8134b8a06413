/*
 * Writes both looks through one guarded setter; a change asked for too early is dropped, not
 * queued, so the caller has to ask again.
 */
#include "tiles/drawer/tile_drawer_two_state_button.h"

#include "engine/anim/animator.h"

namespace sy {

engine::Animator* TileDrawerTwoStateButton::ReadyAnimator() const {
    engine::Animator* animator = buttonAnimator.Get();
    return animator && animator->controller() && animator->isActiveAndEnabled() ? animator : nullptr;
}

void TileDrawerTwoStateButton::SetFlag(int id, bool value) {
    if (engine::Animator* animator = ReadyAnimator()) animator->SetBool(id, value);
}

// Reading needs a controller but, unlike writing, not an active animator.
bool TileDrawerTwoStateButton::IsInAltState() const {
    const engine::Animator* animator = buttonAnimator.Get();
    return animator && animator->controller() && animator->GetBool(altStateParam);
}

}  // namespace sy
