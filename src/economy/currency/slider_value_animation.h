#pragma once
// SliderValueAnimation: a bar's fill that eases towards its target, faster when filling or emptying as set.
#include <algorithm>
#include <cmath>

namespace sy::economy {

struct SliderValueAnimation {
    float fillSpeed = 3.0f;
    float emptySpeed = 6.0f;
    float value = 0.0f;  // the fill shown
    float target = 0.0f;

    float currentValue() const { return value; }
    float targetValue() const { return target; }
    void SetTargetValue(float t) { target = t; }
    /// Still visibly moving: shown and target fills (both held to 0..1) differ by more than 0.04.
    bool IsAnimating() const {
        return std::abs(std::clamp(value, 0.0f, 1.0f) - std::clamp(target, 0.0f, 1.0f)) > 0.04f;
    }
    void Step(float dt) {
        const float rate = target > value ? fillSpeed : emptySpeed;
        value = value + (target - value) * std::min(rate * dt, 1.0f);
    }
    void Reset() {
        target = 0.0f;
        value = 0.0f;
    }
};

}  // namespace sy::economy
