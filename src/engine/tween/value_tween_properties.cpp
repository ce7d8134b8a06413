/*
 * Tweens a float or a colour as a start value plus an eased share of a change. PrepareForUse fixes
 * both numbers and Tick writes the sum through the setter, so PrepareForUse must run first.
 */
#include "engine/tween/value_tween_properties.h"

namespace engine {

FloatTweenProperty::FloatTweenProperty(Getter get, Setter set, float to, bool relative)
    : TweenProperty(relative), get_(std::move(get)), set_(std::move(set)), to_(to) {}

void FloatTweenProperty::PrepareForUse() {
    start_ = get_ ? get_() : 0.0f;
    // From a start of 2 with `to` 5, a relative tween heads for 7 and an absolute one for 5.
    change_ = isRelative() ? to_ : to_ - start_;
}

void FloatTweenProperty::Tick(float elapsed) {
    if (set_) set_(start_ + change_ * EasedShare(elapsed));
}

ColorTweenProperty::ColorTweenProperty(Getter get, Setter set, const Color& to, bool relative)
    : TweenProperty(relative), get_(std::move(get)), set_(std::move(set)), to_(to.ToVector()) {}

void ColorTweenProperty::PrepareForUse() {
    start_ = get_ ? get_().ToVector() : Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    change_ = isRelative() ? to_ : to_ - start_;
}

void ColorTweenProperty::Tick(float elapsed) {
    if (!set_) return;
    const Vector4 v = start_ + change_ * EasedShare(elapsed);
    set_(Color(v.x, v.y, v.z, v.w));
}

}  // namespace engine
