/*
 * Turns an effect into its authored name through a table indexed by the enum's value, so the table
 * must keep the enum's order.
 */
#include "trains/environment/game_effects.h"

#include <iterator>

namespace sy {

namespace {

constexpr const char* kGameEffectNames[] = {"DestinationFlyingIndicators",
                                            "GroundScratches",
                                            "BounceTweens",
                                            "SparkBags",
                                            "GyroscopeCamera",
                                            "ReflectionMaterials",
                                            "TouchDust",
                                            "AnticipationSmokeEffects",
                                            "AnticipationAnimations",
                                            "MapCloudParticles",
                                            "MapWaterParticles",
                                            "SixtyFPS",
                                            "MapPathHighlights",
                                            "TrainSeeThroughMaterials",
                                            "TrainTintingEffects"};
// Stops the build when an effect is added on one side only, as 15 names must meet COUNT_MAX = 15.
// It compares counts, so two names in swapped places would still pass.
static_assert(std::size(kGameEffectNames) == static_cast<std::size_t>(GameEffects::COUNT_MAX));

}  // namespace

const char* GameEffectName(GameEffects effect) {
    const int i = static_cast<int>(effect);
    // The range check comes before the indexing: TouchDust, 6, picks the seventh name, while −1
    // and 15 fall outside and give "AlwaysOn".
    return i >= 0 && i < static_cast<int>(GameEffects::COUNT_MAX) ? kGameEffectNames[i] : "AlwaysOn";
}
}  // namespace sy
