#include "tiles/popups/tile_build_failed_popup.h"

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"

namespace sy {

void TileBuildFailedPopup::StartFlashing() {
    if (engine::Animator* animator = popupAnimator.Get()) animator->SetTrigger(startAnimation);
    timeLeft_ = length;
}

void TileBuildFailedPopup::Update() {
    if (timeLeft_ < 0.0f) return;
    timeLeft_ -= engine::Time::deltaTime();
    if (timeLeft_ <= 0.0f) {
        timeLeft_ = -1.0f;
        engine::Destroy(&gameObject());
    }
}

}  // namespace sy
