/*
 * Keeps a chain of tweens going in which each finished swing starts the opposite one. PlayRandom
 * opens the chain from Start or from a later enable, Swing builds each link, and OnDisable cuts
 * it. The settings are read when a swing begins, so new ones show from the next swing on.
 */
#include "mapscreens/widgets/wiggle_ui_element.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_config.h"

namespace sy {

WiggleUIElement& WiggleUIElement::WiggleSettings::ApplyTo(engine::GameObject& go) const {
    // An existing wiggle is reused, so that two of them do not turn the same transform.
    WiggleUIElement* w = go.GetComponent<WiggleUIElement>();
    if (!w) w = &go.AddComponent<WiggleUIElement>();
    w->ApplySettings(*this);
    return *w;
}

void WiggleUIElement::ApplySettings(const WiggleSettings& s) {
    angle = s.angle();
    duration = s.duration();
    easeType = s.easeType();
}

void WiggleUIElement::Start() {
    // The first OnEnable comes before Start and finds the flag unset, so the chain is opened once,
    // here; later enables open it themselves.
    initialised_ = true;
    if (gameObject().activeInHierarchy()) PlayRandom();
}

void WiggleUIElement::OnEnable() {
    if (initialised_) PlayRandom();
}

void WiggleUIElement::OnDisable() {
    tween.Destroy();
    tween = {};
}

void WiggleUIElement::PlayRandom() {
    // An angle of zero or less means no wiggle, and the check also keeps the division below from
    // dividing by zero.
    if (angle <= 0.0f) return;
    const float a = engine::Random::Range(-angle, angle);
    // The element starts tilted by a, and the first swing covers the part of a full swing from there.
    transform().localRotation = engine::Euler(0.0f, 0.0f, a);
    // With angle 15, duration 2 and a tilt of 7.5 the first swing takes 1 second.
    const float seconds = std::abs(a) / angle * duration;
    if (engine::Random::value() > 0.5f)
        Swing(-angle, seconds, true);
    else
        Swing(angle, seconds, false);
}

void WiggleUIElement::PlayForwards() {
    if (gameObject().activeInHierarchy()) Swing(-angle, duration, true);
}

void WiggleUIElement::PlayBackwards() {
    if (gameObject().activeInHierarchy()) Swing(angle, duration, false);
}

void WiggleUIElement::Swing(float toAngle, float seconds, bool forwards) {
    // The callback holds a Ref because the element may be gone when the tween completes; the chain
    // then ends.
    engine::Ref<WiggleUIElement> self = this;
    tween = engine::Tween::To(transform(), seconds,
                              engine::TweenConfig()
                                  .LocalRotation({0.0f, 0.0f, toAngle})
                                  .SetEaseType(easeType)
                                  .OnComplete([self, forwards] {
                                      if (WiggleUIElement* w = self.Get()) {
                                          if (forwards)
                                              w->PlayBackwards();
                                          else
                                              w->PlayForwards();
                                      }
                                  }));
}

}  // namespace sy
