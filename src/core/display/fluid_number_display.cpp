/*
 * Blends a shown integer from its starting number to its target and rewrites the label only when
 * the rounded number differs from the last one written.
 */
#include "core/display/fluid_number_display.h"

#include <cmath>

namespace sy {

void FluidNumberDisplay::SetTarget(int value) {
    targetValue = value;
    // Starting from the number on show lets a target change in mid-count without a jump.
    lastValue = currentValue;
    time = 0.0f;
}

void FluidNumberDisplay::SetValue(int v) {
    targetValue = v;
    currentValue = v;
    lastValue = v;
}

bool FluidNumberDisplay::Update(float dt) {
    if (targetValue == currentValue) return false;
    time += dt;
    if (time > 1.0f) {
        currentValue = targetValue;
        lastValue = targetValue;
    } else {
        // From 0 to 100, a quarter of a second gives a weight of 0.5 and shows 50.
        const float s = std::sqrt(time);
        const float mixed = s * static_cast<float>(targetValue) + (1.0f - s) * static_cast<float>(lastValue);
        currentValue = static_cast<int>(std::nearbyint(mixed));  // halves to even
    }
    return true;
}

FluidNumberText::FluidNumberText(INumberTextSink& sink, std::function<std::string(int)> format)
    : sink_(sink), format_(std::move(format)) {}

void FluidNumberText::SetValue(int value) {
    display.SetValue(value);
    Write();
}

void FluidNumberText::Update(float dt) {
    // Display.Update returns true while counting even if rounding left the number unchanged, hence
    // the comparison with the written one.
    if (display.Update(dt) && (!hasWritten_ || display.value() != written_)) Write();
}

void FluidNumberText::Write() {
    written_ = display.value();
    hasWritten_ = true;
    sink_.SetText(format_ ? format_(written_) : std::to_string(written_));
}

}  // namespace sy
