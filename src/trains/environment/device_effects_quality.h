#pragma once
// DeviceEffectsQuality: the device's effects quality, once known. One exists for the run (the game's
// assembly owns it and hands it to the rounds, the map and the persistent objects); the effects-quality
// controller registers itself as its source when it has read the device and the player's choices, and
// whoever waits for those choices hears it then. Without a source every effect counts as on.
#include <functional>

#include "engine/event/event.h"
#include "trains/environment/game_effects.h"

namespace sy {

class DeviceEffectsQuality {
  public:
    DeviceEffectsQuality() = default;
    DeviceEffectsQuality(const DeviceEffectsQuality&) = delete;
    DeviceEffectsQuality& operator=(const DeviceEffectsQuality&) = delete;

    /// The registered source, or null while none is.
    IEffectsQuality* source() const { return source_; }
    /// Registers `source` (null to clear); a source registered tells every subscriber of SubscribeKnown.
    void SetSource(IEffectsQuality* source);
    /// Clears the source if it is still `source` (one that goes away after another took its place leaves
    /// the newer one).
    void ClearSource(const IEffectsQuality* source);
    /// Calls `handler` each time a source registers, while the subscription lives.
    engine::Subscription SubscribeKnown(std::function<void()> handler);

    /// True when a source exists and reports `effect` off. `AlwaysOn` is never off.
    bool IsSwitchedOff(GameEffects effect) const;
    /// The same for a device's quality that may be missing (a scene without one): then nothing is off.
    static bool IsSwitchedOff(const DeviceEffectsQuality* quality, GameEffects effect) {
        return quality && quality->IsSwitchedOff(effect);
    }

  private:
    IEffectsQuality* source_ = nullptr;
    engine::Event<> known_;
};

}  // namespace sy
