/*
 * Each RunEffect overload makes the skip test with its own family's arguments, then awaits
 * RunStarted, the part common to all families, with a lambda that makes that family's StartEffect
 * call. The skip test runs once, before the start delay, so StartEffect can meet a scene that has
 * changed since.
 */
#include "mapscreens/effects/map_effect_utils.h"

#include "tiles/editmode/edit_mode_new_location_effect.h"

namespace sy {
namespace map_effect_detail {

// The common life of a step once its skip test has passed: start delay, start, wait, end, end delay.
template <typename Effect, typename Start>
engine::Routine RunStarted(std::shared_ptr<Effect> effect, Start start) {
    if (effect->startingDelay > 0.0f) co_await engine::WaitSeconds{effect->startingDelay};
    // The lambda refers to arguments kept in the frame of the RunEffect that awaits this routine.
    // That frame lives until RunStarted is done, so RunStarted has to be awaited and not started
    // on its own.
    start();
    if (effect->useCustomControlledDuration) {
        // The first test comes straight after the start, so a step that finished inside
        // StartEffect goes on to its end without waiting a frame.
        while (!effect->HasEffectFinished())
            co_await engine::NextFrame{};
    } else if (effect->duration > 0.0f) {
        co_await engine::WaitSeconds{effect->duration};
    }
    effect->EndEffect();
    if (effect->endingDelay > 0.0f) co_await engine::WaitSeconds{effect->endingDelay};
}

}  // namespace map_effect_detail

engine::Routine MapEffectUtils::RunEffect(std::shared_ptr<LocationLevelUpEffect> effect,
                                          MapEffectContext& ctx, MapTileLocation* newLocation) {
    if (!effect || effect->ShouldSkip(ctx, newLocation)) co_return;
    co_await map_effect_detail::RunStarted(effect, [&] { effect->StartEffect(ctx, newLocation); });
}

engine::Routine MapEffectUtils::RunEffect(std::shared_ptr<NewShipmentEffect> effect, MapEffectContext& ctx,
                                          ShipmentTransitHelper* route) {
    if (!effect || effect->ShouldSkip(ctx, route)) co_return;
    co_await map_effect_detail::RunStarted(effect, [&] { effect->StartEffect(ctx, route); });
}

engine::Routine MapEffectUtils::RunEffect(std::shared_ptr<HurryShipmentsEffect> effect, MapEffectContext& ctx,
                                          const HurryShipmentsEffect::Routes& routes,
                                          const HurryShipmentsEffect::Factories& factories) {
    if (!effect || effect->ShouldSkip(ctx, routes, factories)) co_return;
    co_await map_effect_detail::RunStarted(effect, [&] { effect->StartEffect(ctx, routes, factories); });
}

engine::Routine MapEffectUtils::RunEffect(std::shared_ptr<EditModeNewLocationEffect> effect,
                                          const std::vector<MapTileLocation*>& locations) {
    if (!effect || effect->ShouldSkip(locations)) co_return;
    co_await map_effect_detail::RunStarted(effect, [&] { effect->StartEffect(locations); });
}

}  // namespace sy
