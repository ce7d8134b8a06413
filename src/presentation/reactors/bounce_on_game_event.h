#pragma once
// BounceOnGameEvent: bounces its object when a named game event happens, with a chance per event. On a
// device whose effect settings switch bounces off it removes itself once those settings are known.
#include <optional>

#include "engine/math/random.h"
#include "engine/object/ref.h"
#include "presentation/animators/simple_bounce_tween.h"
#include "presentation/reactors/do_action_on_event.h"

namespace sy {

class BounceOnGameEvent : public DoActionOnEvent {
  public:
    SimpleBounceTween bounceData;
    float chanceOfBouncing = 1.0f;

    BounceOnGameEvent() = default;
    BounceOnGameEvent(const BounceOnGameEvent& other)
        : DoActionOnEvent(other), bounceData(other.bounceData), chanceOfBouncing(other.chanceOfBouncing) {}

    /// Authored: "notifyOnEvent", "bounceData", "chanceOfBouncing".
    void Read(const engine::FieldReader& r);
    SimpleBounceTweenComponent* bouncer() const { return bouncer_.Get(); }

  protected:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnEvent() override;

  private:
    void OnQualityKnown();

    engine::Ref<SimpleBounceTweenComponent> bouncer_;
    engine::Subscription quality_;
    // Its own source, so the chance of a bounce never changes how a seeded round plays.
    engine::Xorshift128 random_{1};
};

}  // namespace sy
