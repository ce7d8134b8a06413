#pragma once
// WiggleUIElement: rocks a UI element about its Z axis between -angle and +angle, one swing after the
// other, for as long as the element is active; each start (and each re-enable) begins from a random
// tilt with a partial swing, so marks made together do not rock in step.
#include "engine/object/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class GameObject;
}

namespace sy {

class WiggleUIElement : public engine::Behaviour {
  public:
    struct WiggleSettings {
        float _angle = 15.0f;
        float _duration = 2.0f;
        engine::EaseType _easeType = engine::EaseType::QuadInOut;
        WiggleSettings() = default;
        WiggleSettings(float a, float d, engine::EaseType e) : _angle(a), _duration(d), _easeType(e) {}
        float angle() const { return _angle; }
        float duration() const { return _duration; }
        engine::EaseType easeType() const { return _easeType; }
        /// The object's wiggle (added when missing) with these settings.
        WiggleUIElement& ApplyTo(engine::GameObject& go) const;
    };

    float angle = 15.0f;
    float duration = 2.0f;
    engine::EaseType easeType = engine::EaseType::QuadInOut;
    engine::TweenHandle tween;

    bool HasBeenInitialised() const { return initialised_; }
    void ApplySettings(const WiggleSettings& s);
    void PlayRandom();
    void PlayForwards();
    void PlayBackwards();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Swing(float toAngle, float seconds, bool forwards);

    bool initialised_ = false;
};

}  // namespace sy
