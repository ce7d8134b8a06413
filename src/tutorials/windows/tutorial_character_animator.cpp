/*
 * Drives a guide character's scale and face. A request for a new emotion only records it and
 * restarts a short pop; the update then swells the character and swaps the face halfway through.
 * The first emotion after enabling skips the pop and is put on directly.
 */
#include "tutorials/windows/tutorial_character_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialCharacterAnimator);

namespace {
constexpr float CHARACTER_POP_SECONDS = 0.3f;
}

void TutorialCharacterAnimator::OnEnable() {
    showing_ = false;
    hasEmotionBeenSet_ = false;
    currentEmotion_ = CharacterEmotions::Normal;
}

void TutorialCharacterAnimator::SetShowing(bool value) {
    showing_ = value;
    showFlag_ = value;
    transform().localScale = value ? engine::Vector3(1.0f) : engine::Vector3(0.0f);
}

void TutorialCharacterAnimator::Change() {
    engine::ui::Image* image = characterImage.Get();
    if (!image || emotionImages.empty()) return;
    // Clamps at both ends: with three colours, value 5 gives index 2 and a negative value gives 0.
    // The subtraction relies on the empty list having been turned away above.
    const std::size_t i = std::min(static_cast<std::size_t>(std::max(0, static_cast<int>(currentEmotion_))),
                                   emotionImages.size() - 1);
    image->SetColor(emotionImages[i]);
}

void TutorialCharacterAnimator::ShowCharacterEmotion(CharacterEmotions emotion) {
    if (emotion != currentEmotion_) {
        currentEmotion_ = emotion;
        if (!hasEmotionBeenSet_) {
            Change();
            hasEmotionBeenSet_ = true;
            return;
        }
        // A change during a running pop restarts it. Only the latest emotion is kept, so the swap
        // goes straight to that face.
        ++pops_;
        popTime_ = 0.0f;
        pendingChange_ = true;
    }
    // A first emotion equal to the default gets here without a change, and its face still has to
    // be put on.
    if (!hasEmotionBeenSet_) Change();
    hasEmotionBeenSet_ = true;
}

void TutorialCharacterAnimator::Update() {
    // While hidden, the scale of 0 must stay, and a pending face waits.
    if (!showFlag_) return;
    popTime_ += engine::Time::deltaTime();
    float scale = 1.0f;
    if (popTime_ < CHARACTER_POP_SECONDS) {
        const float t = popTime_ / CHARACTER_POP_SECONDS;
        // Half a sine wave: the scale is 1 at both ends and peaks at 1.15 after 0.15 s, which is
        // when the face changes.
        scale = 1.0f + 0.15f * std::sin(t * engine::Mathf::PI);
        if (pendingChange_ && t >= 0.5f) {
            pendingChange_ = false;
            Change();
        }
    } else if (pendingChange_) {
        // A long frame can jump from the first half past the end of the pop; the face is still
        // swapped here.
        pendingChange_ = false;
        Change();
    }
    transform().localScale = engine::Vector3(scale, scale, 1.0f);
}

}  // namespace sy
