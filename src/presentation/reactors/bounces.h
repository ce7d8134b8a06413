#pragma once
// Bounces: bounces its object over and over while enabled; disabling puts it back at rest.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "presentation/animators/simple_bounce_tween.h"

namespace engine {
class FieldReader;
}

namespace sy {

class Bounces : public engine::Behaviour {
  public:
    SimpleBounceTween bounceData;

    /// Authored: "bounceData".
    void Read(const engine::FieldReader& r);
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    SimpleBounceTweenComponent* bouncer() const { return bouncer_.Get(); }

  private:
    engine::Ref<SimpleBounceTweenComponent> bouncer_;
};

}  // namespace sy
