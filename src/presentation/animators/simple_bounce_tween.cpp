/*
 * Settings create a component on a target and are copied into it along with the target's rest
 * position. Bounce then draws a height and duration, and Update offsets the object from rest along
 * the curve until the time is up.
 */
#include "presentation/animators/simple_bounce_tween.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace sy {

SY_REGISTER_COMPONENT(SimpleBounceTweenComponent);

engine::AnimationCurve SimpleBounceTween::DefaultCurve() {
    engine::AnimationCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(0.5f, 1.0f);
    curve.AddKey(1.0f, 0.0f);
    return curve;
}

void SimpleBounceTween::Read(const engine::FieldReader& r) {
    up = r.Get<engine::Vector3>("up", up);
    jumpHeightRange = r.Get<FloatRange>("jumpHeightRange", jumpHeightRange);
    durationRange = r.Get<FloatRange>("durationRange", durationRange);
    if (r.Has("bounceAnimation")) bounceAnimation = r.Get<engine::AnimationCurve>("bounceAnimation");
    const int scale = r.Get<int>("timeScale", static_cast<int>(timeScale));
    if (scale >= 0 && scale <= 2) timeScale = static_cast<GamePace::TimeScaleType>(scale);
}

SimpleBounceTweenComponent& SimpleBounceTween::InitialiseBounce(engine::GameObject& target) const {
    return SimpleBounceTweenComponent::InitialiseBounceTarget(target, *this);
}

SimpleBounceTweenComponent& SimpleBounceTweenComponent::InitialiseBounceTarget(
    engine::GameObject& target, const SimpleBounceTween& data) {
    // Each call adds another component, so callers keep the returned one and start bounces through
    // it.
    auto& bounce = target.AddComponent<SimpleBounceTweenComponent>();
    bounce.Initialise(data);
    return bounce;
}

void SimpleBounceTweenComponent::Initialise(const SimpleBounceTween& data) {
    data_ = data;
    // Must run before the first Bounce and while the object is at rest: bounces are offsets from
    // this position, and it is zero until set.
    rest_ = transform().localPosition;
}

void SimpleBounceTweenComponent::Bounce(bool restartBounce) {
    if (running_) {
        if (!restartBounce) return;
        StopBouncing();
    }
    running_ = true;
    // Duration is drawn before height; swapping the two would change the sequence the fixed seed
    // gives.
    duration_ = random_.Range(data_.durationRange.from, data_.durationRange.to);
    jump_ = data_.up * random_.Range(data_.jumpHeightRange.from, data_.jumpHeightRange.to);
    t_ = 0.0f;
}

void SimpleBounceTweenComponent::StopBouncing() {
    // The position is reset only during a bounce, so stopping an idle one leaves an object moved
    // by other code where it is.
    if (running_) transform().localPosition = rest_;
    running_ = false;
}

void SimpleBounceTweenComponent::Update() {
    if (!running_) return;
    // A duration of zero never reaches the division and lands at once.
    if (t_ < duration_) {
        // With the default curve, a duration of 2 and t_ at 1, the curve is read at 0.5 and gives
        // the full jump.
        transform().localPosition = rest_ + jump_ * data_.bounceAnimation.Evaluate(t_ / duration_);
        t_ += GamePace::GetDeltaTime(data_.timeScale);
        return;
    }
    transform().localPosition = rest_;
    running_ = false;
}

}  // namespace sy
