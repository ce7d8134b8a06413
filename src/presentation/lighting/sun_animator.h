#pragma once
// SunAnimator: the round's sun. Its clip (a legacy animation on its object or below, authored for
// DEFAULT_SUN_TIME seconds) keys the five lighting values below; the clip holds its first pose until the
// round's play begins, then runs over the round's longest day (a 60-second clip at half speed in a
// 120-second round) and stops when play ends. Every frame the values go to the render settings: fog colour
// and linear distances, the ambient light and the colour of the game's shadows.
//
// Authored: "fogColour", "ambientColour", "shadowColour", "linearFogStart", "linearFogEnd" (the pose
// before the clip samples). The clip keys "SunAnimator.fogColour.r" and the like.
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Animation;
class FieldReader;
}  // namespace engine

namespace sy {

class SunAnimator : public engine::Behaviour {
  public:
    static constexpr float DEFAULT_SUN_TIME = 60.0f;

    engine::Color fogColour{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color ambientColour{0.5f, 0.5f, 0.5f, 1.0f};
    float linearFogEnd = 1.0f;
    float linearFogStart = 1.0f;
    engine::Color shadowColour{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::Animation> sunAnimation;

    /// Registers what the sun's clip keys: the fog, ambient and shadow colours and the fog's distances.
    /// Before a clip keying them loads (RegisterLightingAnimatedProperties does it).
    static void RegisterAnimatedProperties();
    /// The clip's speed for a round whose longest day is `maximumLevelTime` seconds.
    static float ClipSpeedFor(float maximumLevelTime);

    void Read(const engine::FieldReader& r);
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnGameEnter();
    void OnGameExit();
    /// Writes the five values to the render settings.
    void Apply() const;

  private:
    void SetSpeed(float speed);
    bool subscribed_ = false;
};

}  // namespace sy
