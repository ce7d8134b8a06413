/*
 * Keeps two lists from the round's boost and train events: the boosts running and the trains they
 * boosted. Start subscribes, the handlers add and remove entries, and an emptied train list raises
 * OnAllBoostedTrainsExited through the round's context. Ending boosts goes back through the same
 * events, so ForceEndAllBoosts changes activeBoosts only by way of HandleOnBoostDeactivated.
 */
#include "round/boosts/boost_manager.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/world.h"
#include "round/assembly/round_context.h"
#include "round/boosts/boost_add_component_to_all_trains.h"
#include "round/boosts/ingame_boost.h"
#include "round/spawning/spawn_controller.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(BoostManager);

void BoostManager::Start() {
    if (RoundContext* round = RoundContext::Of(*this)) {
        BoostEvents& boosts = round->boostEvents();
        subscriptions_.Add(
            boosts.OnBoostActivated.Subscribe([this](IngameBoost& b) { HandleOnBoostActivated(b); }));
        subscriptions_.Add(
            boosts.OnBoostDeactivated.Subscribe([this](IngameBoost& b) { HandleOnBoostDeactivated(b); }));
        subscriptions_.Add(boosts.OnTrainBoosted.Subscribe(
            [this](Train& t, Boost_AddComponentToAllTrains&) { boostedTrains.emplace_back(t); }));
        subscriptions_.Add(boosts.OnTrainEndedBoost.Subscribe(
            [this](Train& t, Boost_AddComponentToAllTrains&) { RemoveBoostFromTrain(t); }));
    }
    // A leaving train can come through both events; the second finds no entry left and does
    // nothing, unless the train was boosted more than once.
    subscriptions_.Add(TrainsRound::Of(*this).trains.OnTrainBeganExit.Subscribe(
        [this](Train& t) { RemoveBoostFromTrain(t); }));
    subscriptions_.Add(TrainsRound::Of(*this).trains.OnTrainWillBeDestroyed.Subscribe(
        [this](Train& t) { RemoveBoostFromTrain(t); }));
}

void BoostManager::OnDestroy() {
    // Unsubscribed before the boosts end, so their closing events no longer reach these handlers
    // while the object is being destroyed.
    subscriptions_.Clear();
    ForceEndAllBoosts();
    SingletonBehaviour::OnDestroy();
}

void BoostManager::HandleOnBoostActivated(IngameBoost& boost) {
    activeBoosts.push_back(&boost);
    if (SpawnController* spawner = engine::FindObjectOfType<SpawnController>())
        spawner->HandleBoostActivated(boost.fillMaxTrains);
}

void BoostManager::HandleOnBoostDeactivated(IngameBoost& boost) {
    auto it = std::find(activeBoosts.begin(), activeBoosts.end(), &boost);
    if (it != activeBoosts.end()) activeBoosts.erase(it);
    // With two boosts running, the end of the first leaves the spawner alone; only the end of the
    // second is reported to it.
    if (activeBoosts.empty()) {
        if (SpawnController* spawner = engine::FindObjectOfType<SpawnController>())
            spawner->HandleBoostDeactivated();
    }
    if (boostedTrains.empty()) AllBoostedTrainsExited();
}

void BoostManager::RemoveBoostFromTrain(Train& train) {
    auto it = std::find_if(boostedTrains.begin(), boostedTrains.end(),
                           [&](const engine::Ref<Train>& r) { return r.Get() == &train; });
    if (it == boostedTrains.end()) return;
    // Takes out one entry only: a train boosted twice stays listed until its second removal.
    boostedTrains.erase(it);
    if (boostedTrains.empty()) AllBoostedTrainsExited();
}

void BoostManager::AllBoostedTrainsExited() {
    if (RoundContext* round = RoundContext::Of(*this)) round->boostEvents().OnAllBoostedTrainsExited.Invoke();
}

void BoostManager::ForceEndAllBoosts() {
    // Each DeactivateBoost can erase from activeBoosts through HandleOnBoostDeactivated, which
    // would break a loop over the list itself.
    const std::vector<IngameBoost*> copy = activeBoosts;
    for (IngameBoost* boost : copy)
        boost->DeactivateBoost();
}

}  // namespace sy
