/*
 * Decides what each carriage of a new train is loaded with: the level's own cargo, or a special
 * container kind that has come due. The game update lets the spawner queue special kinds, a
 * spawning train takes them from the queue into the active list, and a delivery or removal takes
 * them out again and tells the spawner. The level cargo is set on entering the pre-game state.
 * Container draws run on a separate random state, so they do not shift the round's own sequence.
 */
#include "round/cargo/game_cargo_manager.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "playerdata/player_progression.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/cargo/container_spawn_data.h"
#include "round/spawning/spawn_data_round.h"
#include "round/states/game_state_manager.h"
#include "trains/carriage/carriage.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(GameCargoManager);

namespace {
using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

// For the error log: an entry without cargo prints as null, as in "[a, null]".
std::string PrintWaiting(const std::vector<WaitingPlayableCargo>& list) {
    std::string out = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ", ";
        out += list[i].cargo ? cargo::ToString(*list[i].cargo) : std::string("null");
    }
    return out + "]";
}
}  // namespace

template <typename F>
void GameCargoManager::WithOwnRandom(F&& draw) {
    // Swaps the global state for the duration of `draw` and keeps the advanced one for next time.
    // Calls must not be nested: the outer call would overwrite the progress of the inner one.
    const engine::RandomState round = engine::Random::GetState();
    engine::Random::SetState(ownRandom_);
    draw();
    ownRandom_ = engine::Random::GetState();
    engine::Random::SetState(round);
}

void GameCargoManager::Read(const engine::FieldReader& r) {
    cargoSpawnDataSelector.tokenSpawnData.clear();
    // With no selector the list stays empty, and Start then chooses no spawn data.
    if (!r.Has("cargoSpawnDataSelector")) return;
    for (const engine::FieldReader& e : r.Child("cargoSpawnDataSelector").Array("tokenSpawnData")) {
        SpawnDataSelector::TutorialFlaggedPickupSpawnData entry;
        const std::string path = e.Get<std::string>("spawnData");
        entry.spawnData = engine::Resources::Load<ContainerSpawnData>(path);
        if (!entry.spawnData) e.Fail("spawnData", "no container spawn data '" + path + "'");
        if (e.Has("condition")) entry.condition = ProgressCondition::Read(e.Child("condition"));
        cargoSpawnDataSelector.tokenSpawnData.push_back(std::move(entry));
    }
}

void GameCargoManager::JoinRound(RoundContext& round) {
    // Start calls this too, so an earlier call must not lead to double subscriptions and each
    // removal being handled twice.
    if (joined_) return;
    joined_ = true;
    roundSubscriptions_ += round.stateEvents().OnPreGameEnter.Subscribe([this] { HandleOnPreGameEnter(); });
    roundSubscriptions_ +=
        round.cargo().OnCargoRemoved.Subscribe([this](const Cargo& c) { HandleOnCargoRemoved(c); });
}

void GameCargoManager::Start() {
    subscribedToGame_ = GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventUpdate,
                                                           this, &GameCargoManager::HandleGameUpdate);
    if (RoundContext* round = RoundContext::Of(*this)) JoinRound(*round);
    subscriptions_ +=
        TrainsRound::Of(*this).trains.OnTrainSpawned.Subscribe([this](Train& t) { HandleOnTrainSpawned(t); });
    subscriptions_ += CargoDeliveryManager::OnCargoSuccessfullyDelivered.Subscribe(
        [this](const Cargo& c, const Destination&) { HandleOnCargoRemoved(c); });
    if (!cargoSpawnDataSelector.tokenSpawnData.empty()) {
        PlayerProgression* progression = PlayerProgression::instance();
        const PlayerDataStore* store = progression ? progression->activePlayerData() : nullptr;
        // Runs before ownRandom_ is seeded, so any draw made here comes from the shared source.
        cargoSpawnData = cargoSpawnDataSelector.GetRandomSpawnData(store ? store->tutorialProgress
                                                                         : TutorialProgressData());
    }
    // Seeded from the round's source without drawing from it, so a run with --seed repeats.
    const engine::RandomState shared = engine::Random::GetState();
    // Must come before the first WithOwnRandom, which would otherwise start from an unseeded
    // state.
    ownRandom_ = engine::Xorshift128::StateFromSeed(static_cast<int>(shared.s0 ^ shared.s2 ^ 0x5bd1e995u));
    if (cargoSpawnData)
        WithOwnRandom(
            [this] { spawner = std::make_unique<RandomSpawner>(IRoundProgress::Current(), cargoSpawnData); });
}

void GameCargoManager::OnDestroy() {
    // The state, event, object and method must be the same as in Start for the subscription to be
    // found.
    if (subscribedToGame_)
        GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventUpdate, this,
                                               &GameCargoManager::HandleGameUpdate);
    subscribedToGame_ = false;
    subscriptions_.Clear();
}

void GameCargoManager::HandleOnPreGameEnter() {
    RoundContext* context = RoundContext::Of(*this);
    CargoAssignmentRound* round = context ? context->cargoAssignment() : nullptr;
    const LevelLaunchConfig* config = round ? round->activeLaunchConfig() : nullptr;
    if (!config) return;
    // Without a cargo in the config, levelCargo keeps its value.
    if (config->deliveringCargo && config->deliveringCargo->cargo)
        levelCargo = *config->deliveringCargo->cargo;
    if (!config->hasCargo()) return;
    std::vector<WaitingPlayableCargo>* waiting = round->cityWaitingCargo();
    if (!waiting) return;
    auto it = std::find_if(waiting->begin(), waiting->end(),
                           [&](const WaitingPlayableCargo& w) { return w.cargo && *w.cargo == levelCargo; });
    if (it != waiting->end()) {
        // Takes one unit only: with A, B, A waiting and A as the level cargo, B, A remain. An
        // empty list passes quietly, while a list without the kind is logged.
        waiting->erase(it);
    } else if (!waiting->empty()) {
        engine::Log::Error("Failed to take {0} from {1} waiting cargo: {2}", cargo::ToString(levelCargo),
                           round->cityDisplayName(), PrintWaiting(*waiting));
    }
}

void GameCargoManager::HandleGameUpdate() {
    if (!spawner) return;
    WithOwnRandom([this] {
        // An empty bag has nothing for GetCargo to return, so the spawner is not advanced either.
        // The return leaves only the lambda, so the round's random state is still restored.
        if (cargoSpawnData && !cargoSpawnData->HasCargoToSpawn()) return;
        if (spawner->UpdateAndCheckIfSpawned(engine::Time::deltaTime())) {
            upcomingSpecialCargo.push_back(cargoSpawnData->GetCargo());
            // Each call here is matched by a DidClearItem when a unit of that kind is removed.
            spawner->DidSpawnItem();
        }
    });
}

Cargo GameCargoManager::GetNextCargo() {
    // Special kinds go first, oldest first: with X queued, level cargo L and three carriages, the
    // loads are X, L, L.
    if (upcomingSpecialCargo.empty()) return levelCargo;
    Cargo next = upcomingSpecialCargo.front();
    upcomingSpecialCargo.pop_front();
    activeSpecialCargo.push_back(next);
    return next;
}

void GameCargoManager::HandleOnTrainSpawned(Train& train) {
    auto load = [&] {
        // The next cargo is asked for only when the carriage can carry it, so a queued container
        // is not used up on one that cannot.
        for (Carriage* c : train.carriages())
            if (c && c->canCarryCargo) carriage_cargo::AddCargoUnits(*c, GetNextCargo());
    };
    // A container takes a random look when it is loaded.
    if (upcomingSpecialCargo.empty()) {
        load();
    } else {
        // The choice is made before loading, because loading empties the queue. The whole train is
        // then loaded on the separate state.
        WithOwnRandom(load);
    }
}

void GameCargoManager::HandleOnCargoRemoved(const Cargo& kind) {
    // Matches by kind and drops a single entry, so X, X becomes X. Ordinary cargo is normally not
    // in the list and leaves the spawner untouched.
    auto it = std::find(activeSpecialCargo.begin(), activeSpecialCargo.end(), kind);
    if (it == activeSpecialCargo.end()) return;
    activeSpecialCargo.erase(it);
    if (spawner) spawner->DidClearItem();
}

}  // namespace sy
