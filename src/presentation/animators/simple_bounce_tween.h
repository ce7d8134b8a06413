#pragma once
// SimpleBounceTween: the settings of a bounce (which way is up, how high and how long, the curve of the
// jump) and SimpleBounceTweenComponent, the bounce they add to an object. Other components start bounces
// on their events; the object always lands back at its rest position.
#include <string>

#include "core/containers/ranges.h"
#include "engine/math/animation_curve.h"
#include "engine/math/random.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/spawning/game_pace.h"

namespace engine {
class FieldReader;
class GameObject;
}  // namespace engine

namespace sy {

class SimpleBounceTweenComponent;

struct SimpleBounceTween {
    engine::Vector3 up{0.0f, 1.0f, 0.0f};
    FloatRange jumpHeightRange{1.0f, 1.0f};
    FloatRange durationRange{1.0f, 1.0f};
    /// Height as a share of the jump over the bounce's share of its time; a hop up and back by default.
    engine::AnimationCurve bounceAnimation = DefaultCurve();
    GamePace::TimeScaleType timeScale = GamePace::TimeScaleType::ScaledTime;

    /// Authored: "up", "jumpHeightRange", "durationRange" ({"from", "to"}), "bounceAnimation" (a curve),
    /// "timeScale" (0 pace, 1 scaled, 2 real).
    void Read(const engine::FieldReader& r);
    /// Adds a bounce component to `target`, initialised with these settings.
    SimpleBounceTweenComponent& InitialiseBounce(engine::GameObject& target) const;
    static engine::AnimationCurve DefaultCurve();
};

class SimpleBounceTweenComponent : public engine::Behaviour {
  public:
    /// Class-wide form of SimpleBounceTween::InitialiseBounce.
    static SimpleBounceTweenComponent& InitialiseBounceTarget(engine::GameObject& target,
                                                              const SimpleBounceTween& data);

    /// Keeps the settings and the object's local position as the rest position.
    void Initialise(const SimpleBounceTween& data);
    /// Starts a bounce. While one runs, a call without restart is ignored and one with restart starts over
    /// with a new height and duration.
    void Bounce(bool restartBounce);
    /// Ends the bounce at the rest position.
    void StopBouncing();
    bool IsRunning() const { return running_; }

    void Update() override;

  private:
    SimpleBounceTween data_;
    engine::Vector3 rest_{0.0f};
    engine::Vector3 jump_{0.0f};
    float duration_ = 0.0f;
    float t_ = 0.0f;
    bool running_ = false;
    // Bounces draw from their own source, so a bouncing prop never changes how a seeded round plays.
    engine::Xorshift128 random_{1};
};

}  // namespace sy
