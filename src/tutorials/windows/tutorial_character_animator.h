#pragma once
// TutorialCharacterAnimator: one guide character of the tutorial windows. It shows and hides with its
// sequence, and its face follows each step's emotion: the first emotion is set at once, a later change pops
// the character and swaps the face.
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tutorials/data/tutorial_data_step.h"

namespace engine::ui {
class Image;
}

namespace sy {

class TutorialCharacterAnimator : public engine::Behaviour {
  public:
    /// The face image, and its colour for each emotion (by value, clamped into the list).
    engine::Ref<engine::ui::Image> characterImage;
    std::vector<engine::Color> emotionImages;

    bool showing() const { return showing_; }
    void SetShowing(bool value);
    void ShowCharacterEmotion(CharacterEmotions emotion);
    /// Puts the current emotion's face on (the pop calls it).
    void Change();

    CharacterEmotions currentEmotion() const { return currentEmotion_; }
    bool hasEmotionBeenSet() const { return hasEmotionBeenSet_; }
    int pops() const { return pops_; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    bool showing_ = false;
    bool showFlag_ = false;
    bool hasEmotionBeenSet_ = false;
    CharacterEmotions currentEmotion_ = CharacterEmotions::Normal;
    int pops_ = 0;
    float popTime_ = 1.0f;
    bool pendingChange_ = false;
};

}  // namespace sy
