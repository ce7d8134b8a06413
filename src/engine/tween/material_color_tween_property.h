#pragma once
// Tweens a colour property ("_Color" by default) of a renderer's own material: the renderer's private
// copy, so renderers sharing the material are untouched. The target is the renderer, or a transform (game
// object) whose object has one; tweening the object keeps the tween in reach of Tween::KillAll(object).
#include <string>

#include "engine/math/types.h"
#include "engine/tween/tween_property.h"

namespace engine {

class Renderer;

class MaterialColorTweenProperty final : public TweenProperty {
  public:
    MaterialColorTweenProperty(const Color& to, std::string property, bool relative);
    bool ValidateTarget(const Object* target) const override;
    void PrepareForUse() override;
    void Tick(float elapsed) override;

  private:
    Renderer* FindRenderer() const;

    Vector4 to_;
    std::string property_;
    Vector4 start_{0.0f};
    Vector4 change_{0.0f};
};

}  // namespace engine
