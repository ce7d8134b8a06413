/*
 * Keeps two flags and two timers from which ApplyBody sets the body's visibility, scale and tilt.
 * SetText, Hide and the touch handler only change that state or restart a timer, and Update moves
 * the timers on each frame. A timer at or past its duration means that motion is at rest.
 */
#include "tutorials/windows/tutorial_speech_bubble.h"

#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialSpeechBubble);

namespace {
constexpr float BUBBLE_POP_SECONDS = 0.25f;
constexpr float BUBBLE_WOBBLE_SECONDS = 0.4f;
}  // namespace

void TutorialSpeechBubble::OnEnable() {
    showing_ = false;
    showFlag_ = false;
    typewriter.SetText("", TypeWriterSpeed::IMMEDIATE);
    ApplyBody();
}

void TutorialSpeechBubble::Update() {
    const float dt = engine::Time::deltaTime();
    typewriter.Update(dt);
    popTime_ += dt;
    wobbleTime_ += dt;
    ApplyBody();
}

void TutorialSpeechBubble::ApplyBody() {
    engine::Transform* b = body.Get();
    if (!b) return;
    if (b->gameObject().activeSelf() != showFlag_) b->gameObject().SetActive(showFlag_);
    float scale = 1.0f;
    // Half a sine wave: the scale is 1 at the start, 1.12 at 0.125 s and 1 again at 0.25 s.
    if (popTime_ < BUBBLE_POP_SECONDS)
        scale = 1.0f + 0.12f * std::sin(popTime_ / BUBBLE_POP_SECONDS * engine::Mathf::PI);
    float tilt = 0.0f;
    // Two full swings that fade out: at 0.05 s the sine is 1 and the fade 0.875, giving 3.5
    // degrees.
    if (wobbleTime_ < BUBBLE_WOBBLE_SECONDS)
        tilt = 4.0f * std::sin(wobbleTime_ / BUBBLE_WOBBLE_SECONDS * engine::Mathf::PI * 4.0f) *
               (1.0f - wobbleTime_ / BUBBLE_WOBBLE_SECONDS);
    b->localScale = engine::Vector3(scale, scale, 1.0f);
    b->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, tilt));
}

void TutorialSpeechBubble::SetText(const std::string& newMessage, TypeWriterSpeed speed) {
    if (newMessage.empty()) {
        Hide();
        return;
    }
    wobbleTime_ = BUBBLE_WOBBLE_SECONDS;  // the wobble trigger is reset
    // A hidden bubble types its text without a pop, even if it equals the old message. Repeating
    // the text already showing neither pops nor retypes.
    if (!showing_) {
        showing_ = true;
        UpdateText(newMessage, speed);
    } else if (newMessage != message) {
        ++pops_;
        popTime_ = 0.0f;
        UpdateText(newMessage, speed);
    }
    showFlag_ = true;
    ApplyBody();
}

void TutorialSpeechBubble::UpdateText(const std::string& text, TypeWriterSpeed speed) {
    typewriter.SetText(text, speed);
    message = text;
}

void TutorialSpeechBubble::Hide() {
    typewriter.SetText("", TypeWriterSpeed::IMMEDIATE);
    showFlag_ = false;
    showing_ = false;
    ApplyBody();
}

void TutorialSpeechBubble::InstantHide() {
    typewriter.SetText("", TypeWriterSpeed::IMMEDIATE);
    showFlag_ = false;
    showing_ = false;
    // Ends a running pop, so ApplyBody puts the scale back to 1.
    popTime_ = BUBBLE_POP_SECONDS;
    ApplyBody();
}

void TutorialSpeechBubble::HandleTouched() {
    ++wobbles_;
    wobbleTime_ = 0.0f;
}

}  // namespace sy
