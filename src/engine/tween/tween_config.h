#pragma once
// TweenConfig: how a tween runs (delay, ease type, iterations, clock, callbacks) and what it animates.
//
//   Tween::To(transform, 0.5f, TweenConfig().LocalPosition({0, 2, 0}, true).SetEaseType(EaseType::QuadOut)
//                                  .SetDelay(0.2f).OnComplete([] { ... }));
//
// A property holds the state of one tween: a configuration copied and used for a second tween shares its
// property objects, and the second tween refuses them (logged).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_property.h"

namespace engine {

class TweenConfig {
  public:
    /// Iteration count of a tween that repeats until it is destroyed.
    static constexpr int INFINITE_ITERATIONS = -1;

    /// Seconds before the tween starts animating; negative is taken as 0.
    TweenConfig& SetDelay(float seconds);
    /// An unknown ease type is logged and gives Linear.
    TweenConfig& SetEaseType(EaseType type);
    /// How many times the tween runs from start to end (restarting from its start values); 0 or less but
    /// INFINITE_ITERATIONS is taken as 1.
    TweenConfig& SetIterations(int count);
    /// Runs on real time, untouched by the time scale.
    TweenConfig& SetUnscaled(bool unscaled);
    /// After the last iteration.
    TweenConfig& OnComplete(std::function<void()> fn);
    /// After each iteration, with the number of iterations done so far.
    TweenConfig& OnIterationEnd(std::function<void(int)> fn);

    // Properties of a transform target.
    TweenConfig& LocalPosition(const Vector3& to, bool relative = false);
    TweenConfig& Position(const Vector3& to, bool relative = false);
    TweenConfig& LocalRotation(const Vector3& eulerTo, bool relative = false);
    TweenConfig& Scale(const Vector3& to, bool relative = false);
    TweenConfig& Scale(float uniform, bool relative = false);
    /// A colour property of the target renderer's own material (the target's renderer for a transform).
    TweenConfig& MaterialColor(const Color& to, std::string property = "_Color", bool relative = false);
    // Properties reached through a getter and a setter.
    TweenConfig& FloatProperty(std::function<float()> get, std::function<void(float)> set, float to,
                               bool relative = false);
    TweenConfig& ColorProperty(std::function<Color()> get, std::function<void(const Color&)> set,
                               const Color& to, bool relative = false);
    /// A custom property; keep the pointer to reach it while the tween runs.
    TweenConfig& AddProperty(std::shared_ptr<TweenProperty> property);

    float delay() const { return delay_; }
    EaseType easeType() const { return easeType_; }
    int iterations() const { return iterations_; }
    bool unscaled() const { return unscaled_; }
    const std::vector<std::shared_ptr<TweenProperty>>& properties() const { return properties_; }

  private:
    friend class TweenManager;

    float delay_ = 0.0f;
    EaseType easeType_ = EaseType::Linear;
    int iterations_ = 1;
    bool unscaled_ = false;
    std::function<void()> onComplete_;
    std::function<void(int)> onIterationEnd_;
    std::vector<std::shared_ptr<TweenProperty>> properties_;
};

}  // namespace engine
