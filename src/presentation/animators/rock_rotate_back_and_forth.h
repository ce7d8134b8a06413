#pragma once
// RockRotateBackAndForth: rocks an object between two angles about an axis, once per period, with an
// easing at each end (a swinging sign, a nodding pump), and can ring a sound at one moment of each swing.
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"
#include "presentation/audio/cues/sfx_group_trigger.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine

namespace sy {

class RockRotateBackAndForth : public engine::Behaviour {
  public:
    /// What rocks; its own object when none is set.
    engine::Ref<engine::Transform> tx;
    engine::Vector2 fromToRotation{-45.0f, 45.0f};
    engine::Vector3 rotationAxis{0.0f, 0.0f, 1.0f};
    engine::EaseType easeType = engine::EaseType::SineInOut;
    float period = 1.0f;
    float offset = 0.0f;
    float startDelay = 0.0f;
    float playSoundAtTime = 0.0f;
    SFXGroupTrigger sfxgroup;

    /// Authored: "fromToRotation" ([from, to]), "rotationAxis", "easeType", "period", "offset",
    /// "startDelay", "playSoundAtTime", "sfxgroup".
    void Read(const engine::FieldReader& r);
    void Start() override;
    void Update() override;

    /// The angle of the pose at `time` seconds into the rocking.
    float AngleAt(float time) const;
    /// Sounds fired so far (each through the trigger).
    int soundsFired() const { return soundsFired_; }

  private:
    float time_ = 0.0f;
    bool started_ = true;
    int soundsFired_ = 0;
};

}  // namespace sy
