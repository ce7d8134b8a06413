#include "tutorials/windows/tutorial_impatient_hand.h"

#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialImpatientHand);

namespace {
constexpr float IMPATIENT_HAND_HIDE_SECONDS = 0.25f;
}

// Hidden, the hand stays active at scale 0: its place on the interface is kept up to date that way.
void TutorialImpatientHand::Show() {
    if (!isShowing_) time_ = 0.0f;
    isShowing_ = true;
    hideTime_ = -1.0f;
}

void TutorialImpatientHand::Hide() {
    if (!isShowing_) return;
    isShowing_ = false;
    hideTime_ = 0.0f;
}

void TutorialImpatientHand::SnapHide() {
    isShowing_ = false;
    hideTime_ = -1.0f;
    transform().localScale = engine::Vector3(0.0f);
}

void TutorialImpatientHand::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    time_ += dt;
    // A tap every second: the hand dips and comes back up.
    const float phase = std::fmod(time_, 1.0f);
    const float dip = phase < 0.3f ? std::sin(phase / 0.3f * engine::Mathf::PI) : 0.0f;
    float scale = 1.0f - 0.15f * dip;
    if (hideTime_ >= 0.0f) {
        hideTime_ += dt;
        scale *= std::max(0.0f, 1.0f - hideTime_ / IMPATIENT_HAND_HIDE_SECONDS);
        if (hideTime_ >= IMPATIENT_HAND_HIDE_SECONDS) {
            SnapHide();
            return;
        }
    } else if (!isShowing_) {
        transform().localScale = engine::Vector3(0.0f);
        return;
    }
    transform().localScale = engine::Vector3(scale, scale, 1.0f);
}

}  // namespace sy
