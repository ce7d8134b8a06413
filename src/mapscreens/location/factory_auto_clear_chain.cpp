/*
 * Listens to the factories' clear events and turns a large clear into a run over other connected
 * factories. OnClearStarted decides whether a run begins, OnCleared picks the next target and
 * schedules ClearNext, and ClearNext starts that clear, whose end comes back to OnCleared. EndRun
 * closes the loop. The run flag spans the whole chain, while the hold flag covers only the pause
 * between two clears.
 */
#include "mapscreens/location/factory_auto_clear_chain.h"

#include <glm/geometric.hpp>

#include "core/routines/coroutine_runner.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "playerdata/player_progression.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map_location_factory.h"
#include "tiles/map_context.h"
#include "ui/events/ui_map_signals.h"
#include "worldmap/interaction_block_reason.h"

namespace sy {

SY_REGISTER_COMPONENT(FactoryAutoClearChain);

namespace {

constexpr auto kCityInput = static_cast<std::int32_t>(InteractionBlockReason::LOCATION_DETAIL);

}  // namespace

void FactoryAutoClearChain::Awake() {
    subscriptions_ += MapLocationFactory::OnFactoryCargoClearStarted().Subscribe(
        [this](MapLocationFactory& factory, int largest) { OnClearStarted(factory, largest); });
    subscriptions_ += MapLocationFactory::OnFactoryCargoCleared().Subscribe(
        [this](MapLocationFactory& factory, int) { OnCleared(factory); });
}

void FactoryAutoClearChain::Start() {
    // The factories ask the map whether a run is under way (a factory in a run keeps the focus).
    if (MapContext* map = MapContext::Of(*this))
        map->factoryHooks.isAutoClearing = [self = engine::Ref<FactoryAutoClearChain>(this)] {
            const FactoryAutoClearChain* chain = self.Get();
            return chain && chain->isAutoClearing();
        };
}

// Listeners go first, so no clear event reaches a dying object. A hold still in force is then
// released, since the delayed ClearNext will find no chain to do it.
void FactoryAutoClearChain::OnDestroy() {
    subscriptions_.Clear();
    if (holding_) {
        FactoryMapServices(MapContext::Of(*this)).AllowCamera(FactoryMapServices::FACTORY);
        FactoryMapServices::UnblockLocationInput(kCityInput);
        holding_ = false;
    }
}

MapLocationFactory* FactoryAutoClearChain::GetNextAutoClearFactory(const MapLocationFactory& current) const {
    MapLocationFactory* best = nullptr;
    float bestDistance = 0.0f;
    const engine::Vector3 from = current.transform().position();
    for (MapLocationFactory* factory : FactoryMapServices::ConnectedFactories()) {
        if (!factory || factory == &current || !factory->HasStackWithAtLeast(minCargoForFactoryToAutoClear))
            continue;
        const engine::Vector3 d = factory->transform().position() - from;
        // The squared distance gives the same order without a square root: an offset of 3 and 4
        // counts as 25. On equal distances the factory met first stays.
        const float distance = glm::dot(d, d);
        if (!best || distance < bestDistance) {
            best = factory;
            bestDistance = distance;
        }
    }
    return best;
}

void FactoryAutoClearChain::OnClearStarted(MapLocationFactory& factory, int largestStack) {
    // The start threshold applies only outside a run. With the defaults, a stack of 24 starts
    // nothing and 25 does if another factory has 15; once running, a stack of 15 is enough to
    // continue.
    if (isAutoClearing_ || largestStack < minCargoClearedForAutoClearStart ||
        !GetNextAutoClearFactory(factory))
        return;
    isAutoClearing_ = true;
    UIMapSignals::OnAutoClearStarted().Invoke();
}

void FactoryAutoClearChain::OnCleared(MapLocationFactory& factory) {
    // The target is chosen when a clear ends, not when the run starts, so it follows the stacks as
    // they are now.
    MapLocationFactory* next = isAutoClearing_ ? GetNextAutoClearFactory(factory) : nullptr;
    if (!next) return EndRun(&factory);
    // The flag pairs each block with one release.
    if (!holding_) {
        FactoryMapServices(MapContext::Of(*this)).BlockCamera(FactoryMapServices::FACTORY);
        FactoryMapServices::BlockLocationInput(kCityInput);
        holding_ = true;
    }
    // Both objects are held by reference, as either may be destroyed during the delay.
    CoroutineRunner::DoAfterDelay(NEXT_FACTORY_DELAY, [self = engine::Ref<FactoryAutoClearChain>(this),
                                                       target = engine::Ref<MapLocationFactory>(next)] {
        if (FactoryAutoClearChain* chain = self.Get()) chain->ClearNext(target);
    });
}

void FactoryAutoClearChain::ClearNext(const engine::Ref<MapLocationFactory>& next) {
    // Released before the target is checked, so the hold ends even when the factory has gone.
    if (holding_) {
        FactoryMapServices(MapContext::Of(*this)).AllowCamera(FactoryMapServices::FACTORY);
        FactoryMapServices::UnblockLocationInput(kCityInput);
        holding_ = false;
    }
    MapLocationFactory* factory = next.Get();
    if (!factory) return EndRun(nullptr);
    factory->mapServices().GoToLocation(*factory);
    // A clear refused (the focus went elsewhere, a tutorial waits) ends the run here: nothing else would.
    if (!factory->AttemptClearFactory()) EndRun(nullptr);
}

void FactoryAutoClearChain::EndRun(MapLocationFactory* cleared) {
    if (PlayerProgression* p = PlayerProgression::instance())
        p->UnblockSavingOfPlayerData(PlayerProgression::CLEAR_FACTORIES);
    // The flag is lowered before the signals go out, so a listener that asks isAutoClearing is
    // told false. A single clear outside a run sends no finish signals.
    const bool wasRunning = isAutoClearing_;
    isAutoClearing_ = false;
    if (wasRunning) {
        UIMapSignals::OnAutoClearFinished().Invoke();
        if (MapContext* map = MapContext::Of(*this)) map->factoryHooks.autoClearFinished.Invoke();
    }
    // ClearNext passes null when the run breaks off, so this callback follows only a clear that
    // really ended.
    if (cleared && onClearEnded) onClearEnded(*cleared);
}

}  // namespace sy
