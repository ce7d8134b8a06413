/*
 * Keeps a borrowed pointer to the current source, passes queries on to it and tells subscribers
 * when one registers; clearing it is silent.
 */
#include "trains/environment/device_effects_quality.h"

namespace sy {

void DeviceEffectsQuality::SetSource(IEffectsQuality* source) {
    // Stored before the event fires, so a handler that calls IsSwitchedOff already gets the new
    // source's answer.
    source_ = source;
    if (source) known_.Invoke();
}

void DeviceEffectsQuality::ClearSource(const IEffectsQuality* source) {
    if (source_ == source) source_ = nullptr;
}

engine::Subscription DeviceEffectsQuality::SubscribeKnown(std::function<void()> handler) {
    return known_.Subscribe(std::move(handler));
}

bool DeviceEffectsQuality::IsSwitchedOff(GameEffects effect) const {
    if (effect == GameEffects::AlwaysOn || source_ == nullptr) return false;
    return !source_->IsEnabled(effect);
}

}  // namespace sy
