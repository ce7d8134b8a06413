#pragma once
// Properties that tween a value reached through a getter and a setter: any float, or a colour (a
// material's colour, a text's colour). The getter is read once, when the tween starts animating.
#include <functional>

#include "engine/math/types.h"
#include "engine/tween/tween_property.h"

namespace engine {

class FloatTweenProperty final : public TweenProperty {
  public:
    using Getter = std::function<float()>;
    using Setter = std::function<void(float)>;
    FloatTweenProperty(Getter get, Setter set, float to, bool relative);
    void PrepareForUse() override;
    void Tick(float elapsed) override;

  private:
    Getter get_;
    Setter set_;
    float to_;
    float start_ = 0.0f;
    float change_ = 0.0f;
};

/// Interpolates all four channels, unclamped (overshooting curves overshoot).
class ColorTweenProperty final : public TweenProperty {
  public:
    using Getter = std::function<Color()>;
    using Setter = std::function<void(const Color&)>;
    ColorTweenProperty(Getter get, Setter set, const Color& to, bool relative);
    void PrepareForUse() override;
    void Tick(float elapsed) override;

  private:
    Getter get_;
    Setter set_;
    Vector4 to_;
    Vector4 start_{0.0f};
    Vector4 change_{0.0f};
};

}  // namespace engine
