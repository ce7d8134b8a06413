/*
 * Turns authored timing and end values into tween configurations, and moves a transform towards
 * another one. Each record's Read fills its fields, GetTweenConfig writes them into a config, and
 * GO passes that to the tween engine with the duration, which is not part of the config.
 * TransformPositionTweenProperty needs PrepareForUse before Tick, since that is where the moved
 * transform and its start are taken.
 */
#include "core/display/tween_additions.h"

#include "engine/assets/field_reader.h"
#include "engine/math/json.h"

namespace sy {
namespace {

float Step(float t, float d, float split) {
    // The split itself already counts as 1: with d = 2 and split 0.5, t = 0.99 gives 0 and t = 1
    // gives 1. A zero duration gives 1 from t = 0 on.
    return t < split * d ? 0.0f : 1.0f;
}

engine::EaseType ReadEase(const engine::FieldReader& r, engine::EaseType fallback) {
    if (!r.Has("easing")) return fallback;
    const int v = r.Get<int>("easing");
    // Checked before the cast, since only 0 to EASE_TYPE_COUNT - 1 name an ease.
    if (v < 0 || v >= engine::EASE_TYPE_COUNT) r.Fail("easing", "not an ease type: " + std::to_string(v));
    return static_cast<engine::EaseType>(v);
}

// A template because the records share no base class, only the names of these three fields.
template <typename Record>
void ReadTiming(const engine::FieldReader& r, Record& record) {
    r.Read("delay", record.delay);
    r.Read("duration", record.duration);
    // The record's present ease is the fallback, so leaving out "easing" keeps it.
    record.easing = ReadEase(r, record.easing);
}

}  // namespace

float GoEaseSquare::Ease_5050(float t, float, float, float d) {
    return Step(t, d, 0.5f);
}
float GoEaseSquare::Ease_7030(float t, float, float, float d) {
    return Step(t, d, 0.7f);
}
float GoEaseSquare::Ease_3070(float t, float, float, float d) {
    return Step(t, d, 0.3f);
}
float GoEaseSquare::Ease_8020(float t, float, float, float d) {
    return Step(t, d, 0.8f);
}
float GoEaseSquare::Ease_9010(float t, float, float, float d) {
    return Step(t, d, 0.9f);
}

void GoTweenData::Read(const engine::FieldReader& r) {
    ReadTiming(r, *this);
}

engine::TweenConfig GoTweenData::GetTweenConfig() const {
    engine::TweenConfig config;
    // The overload returns a reference to the local config; returning by value copies it before
    // the local goes away.
    return GetTweenConfig(config);
}

engine::TweenConfig& GoTweenData::GetTweenConfig(engine::TweenConfig& config) const {
    return config.SetDelay(delay).SetEaseType(easing);
}

engine::TweenHandle GoTweenData::GO(const engine::Object& target, engine::TweenConfig config) const {
    // `config` is this call's own copy, so it can be changed and then moved from. The move is
    // spelled out because GetTweenConfig returns an lvalue reference.
    return engine::Tween::To(target, duration, std::move(GetTweenConfig(config)));
}

void GoTweenDataPosition::Read(const engine::FieldReader& r) {
    ReadTiming(r, *this);
    r.Read("moveTo", moveTo);
    r.Read("relative", relative);
}

engine::TweenConfig GoTweenDataPosition::GetTweenConfig() const {
    engine::TweenConfig config;
    return GetTweenConfig(config);
}

engine::TweenConfig& GoTweenDataPosition::GetTweenConfig(engine::TweenConfig& config) const {
    return config.SetDelay(delay).SetEaseType(easing).LocalPosition(moveTo, relative);
}

engine::TweenHandle GoTweenDataPosition::GO(const engine::Transform& target) const {
    return engine::Tween::To(target, duration, GetTweenConfig());
}

engine::TweenHandle GoTweenDataPosition::MakeTween(const engine::Transform& target) const {
    return engine::Tween::Make(target, duration, GetTweenConfig());
}

void GoTweenDataRotation::Read(const engine::FieldReader& r) {
    ReadTiming(r, *this);
    r.Read("rotateTo", rotateTo);
    r.Read("relative", relative);
}

engine::TweenConfig GoTweenDataRotation::GetTweenConfig() const {
    engine::TweenConfig config;
    return GetTweenConfig(config);
}

engine::TweenConfig& GoTweenDataRotation::GetTweenConfig(engine::TweenConfig& config) const {
    return config.SetDelay(delay).SetEaseType(easing).LocalRotation(rotateTo, relative);
}

engine::TweenHandle GoTweenDataRotation::GO(const engine::Transform& target) const {
    return engine::Tween::To(target, duration, GetTweenConfig());
}

void GoTweenDataScale::Read(const engine::FieldReader& r) {
    ReadTiming(r, *this);
    r.Read("scaleTo", scaleTo);
    r.Read("useScaleFrom", useScaleFrom);
    r.Read("scaleFrom", scaleFrom);
}

engine::TweenConfig GoTweenDataScale::GetTweenConfig() const {
    engine::TweenConfig config;
    return GetTweenConfig(config);
}

engine::TweenConfig& GoTweenDataScale::GetTweenConfig(engine::TweenConfig& config) const {
    // The false stands where the position and rotation records pass `relative`; this record has no
    // such field. `scaleFrom` is not part of the config, so only GO applies it.
    return config.SetDelay(delay).SetEaseType(easing).Scale(scaleTo, false);
}

engine::TweenHandle GoTweenDataScale::GO(engine::Transform& target) const {
    // Written outside the tween, so the object already has this scale while the delay runs.
    if (useScaleFrom) target.localScale = scaleFrom;
    return engine::Tween::To(target, duration, GetTweenConfig());
}

TransformPositionTweenProperty::TransformPositionTweenProperty(engine::Transform& targetObject,
                                                               const engine::Vector3& offsetPosition)
    : _offsetPosition(offsetPosition) {
    // Assigned in the body because the member belongs to the base class and cannot be in this
    // initialiser list.
    _targetObject = &targetObject;
}

void TransformPositionTweenProperty::PrepareForUse() {
    _target = targetTransform();
    engine::Transform* target = _target.Get();
    if (!target) return;
    _startValue = target->position();
    if (engine::Transform* to = _targetObject.Get()) _diffValue = to->position() - _startValue;
}

void TransformPositionTweenProperty::Tick(float totalElapsedTime) {
    engine::Transform* target = _target.Get();
    if (!target) return;
    // Recomputed on each tick from the fixed start. Halfway from 0 to a destination at 10 the
    // target is at 5; if the destination has moved to 20, it is at 10. Once the object is gone,
    // the last difference stays in use.
    if (engine::Transform* to = _targetObject.Get())
        _diffValue = to->position() - _startValue + _offsetPosition;
    const float e = engine::Ease(easeType(), totalElapsedTime, 0.0f, 1.0f, duration());
    target->SetPosition(_startValue + _diffValue * e);
}

void TransformPositionTweenProperty::ResetWithNewEndValue(engine::Transform& targetObject) {
    _targetObject = &targetObject;
    PrepareForUse();
}

}  // namespace sy
