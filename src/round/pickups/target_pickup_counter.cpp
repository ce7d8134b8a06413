/*
 * Keeps two running counts from the round's token events and turns them into a percentage.
 */
#include "round/pickups/target_pickup_counter.h"

#include <cmath>

#include "engine/assets/type_registry.h"
#include "round/assembly/round_context.h"
#include "round/pickups/pickup.h"
#include "round/sounds/round_effect_sounds.h"

namespace sy {

SY_REGISTER_COMPONENT(TargetPickupCounter);

namespace {
void PlayIfActive(const RoundContext* round, const char* sound) {
    if (RoundEffectSounds* sounds = round ? round->effectSounds() : nullptr; sounds && sounds->SFXActive())
        sounds->PlaySound(sound);
}
}  // namespace

int TargetPickupCounter::GetPercentSmashed0To100() const {
    if (tokensSpawned <= 0) return 0;
    // The 100.0 keeps the division fractional, and lround takes halves up: 2 of 3 gives 67, 1 of 8
    // gives 13.
    return static_cast<int>(std::lround(static_cast<double>(tokensCollected) * 100.0 / tokensSpawned));
}

void TargetPickupCounter::Start() {
    RoundContext* round = RoundContext::Of(*this);
    // Without a round nothing is subscribed and both counts stay 0.
    if (!round) return;
    subscriptions_.Add(round->pickups().OnTokenSpawned.Subscribe([this](Pickup&) {
        ++tokensSpawned;
        PlayIfActive(RoundContext::Of(*this), SPAWN_SOUND);
    }));
    subscriptions_.Add(round->pickups().OnPickedUpToken.Subscribe([this](Train&, Pickup&) {
        ++tokensCollected;
        PlayIfActive(RoundContext::Of(*this), PICKUP_SOUND);
    }));
}

void TargetPickupCounter::OnDestroy() {
    // The handlers capture this, so they are dropped before the object goes.
    subscriptions_.Clear();
    SingletonBehaviour::OnDestroy();
}

}  // namespace sy
