#pragma once
// TutorialSpeechBubble: the guide's speech bubble. It types each step's text with its typewriter, pops
// when the text changes, wobbles when the player taps too early and hides when a step has nothing to say.
// Its animator parameters are played here as small scale and tilt motions of the bubble's body.
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tutorials/windows/typewriter_text.h"

namespace engine {
class Transform;
}

namespace sy {

class TutorialSpeechBubble : public engine::Behaviour {
  public:
    /// The body that shows and hides (the bubble's panel with its text).
    engine::Ref<engine::Transform> body;
    TypewriterText typewriter;
    std::string message;

    bool showing() const { return showing_; }
    void SetText(const std::string& newMessage, TypeWriterSpeed speed);
    void UpdateText(const std::string& text, TypeWriterSpeed speed);
    void Hide();
    void InstantHide();
    void HandleTouched();

    // What the animator was told last (read by tests).
    bool showFlag() const { return showFlag_; }
    int pops() const { return pops_; }
    int wobbles() const { return wobbles_; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void ApplyBody();

    bool showing_ = false;
    bool showFlag_ = false;
    int pops_ = 0;
    int wobbles_ = 0;
    float popTime_ = 1.0f;
    float wobbleTime_ = 1.0f;
};

}  // namespace sy
