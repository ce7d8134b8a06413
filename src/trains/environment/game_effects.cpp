#include "trains/environment/game_effects.h"

namespace sy {
namespace {
IEffectsQuality* current = nullptr;  // the effects-quality controller while it exists
}

IEffectsQuality* IEffectsQuality::Current() {
    return current;
}

void IEffectsQuality::SetCurrent(IEffectsQuality* source) {
    current = source;
    if (source) OnPostQualityControllerEnabled.Invoke();
}

bool IEffectsQuality::IsSwitchedOff(GameEffects effect) {
    if (effect == GameEffects::AlwaysOn || current == nullptr) return false;
    return !current->IsEnabled(effect);
}

}  // namespace sy
