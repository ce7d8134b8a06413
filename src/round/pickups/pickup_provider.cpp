/*
 * Runs token spawning for a round: events from the game state, the tokens and the train crashes
 * act on one shared list of active tokens. Spawn points are handed in through AddSpawnPoint;
 * entering Game builds the spawner, and each Game update asks it whether a token is due. A new
 * token is stored with its point in activeTokens_, which marks the point as taken until
 * RemovePickup drops the entry. DidSpawnItem and DidClearItem must stay in step with that list, or
 * the spawner's view of the field drifts from the real one.
 */
#include "round/pickups/pickup_provider.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/types.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "round/assembly/round_context.h"
#include "round/level/game_timer.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "round/pickups/pickup.h"
#include "round/pickups/pickup_spawn_data.h"
#include "round/pickups/token_spawn_point.h"
#include "round/spawning/spawn_data_round.h"
#include "round/states/game_state_manager.h"
#include "trains/carriage/carriage.h"
#include "trains/crash/train_crash_manager.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(PickupProvider);

namespace {
using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;
}  // namespace

// Defined here because the header only declares RandomSpawner, and unique_ptr needs the full type
// to destroy it.
PickupProvider::PickupProvider() = default;
// A copy takes only the authored path; the spawner, subscriptions, points and active tokens start
// empty and stay with the original.
PickupProvider::PickupProvider(const PickupProvider& other)
    : SingletonBehaviour(other), tokenSpawnData(other.tokenSpawnData) {}
PickupProvider::~PickupProvider() = default;

void PickupProvider::Read(const engine::FieldReader& r) {
    r.Read("tokenSpawnData", tokenSpawnData);
}

bool PickupProvider::AreAnyPickupsWaiting() {
    const PickupProvider* provider = instance();
    return provider && !provider->activeTokens_.empty();
}

void PickupProvider::Start() {
    if (RoundContext* round = RoundContext::Of(*this)) {
        PickupEvents& tokens = round->pickups();
        // Being picked up or broken ends a token's hold on its point at once, but the object lives
        // on until OnPickupFinished, whose handler destroys it.
        subscriptions_.Add(tokens.OnPickedUpToken.Subscribe([this](Train&, Pickup& p) { RemovePickup(p); }));
        subscriptions_.Add(tokens.OnTokenBroke.Subscribe([this](Pickup& p) { RemovePickup(p); }));
        subscriptions_.Add(
            tokens.OnPickupFinished.Subscribe([](Pickup& p) { engine::Destroy(&p.gameObject()); }));
    }
    subscriptions_.Add(TrainsRound::Of(*this).crashes.OnNewCarriagesWaitingToBeSalvaged.Subscribe(
        [this](const std::vector<Carriage*>& carriages, const std::vector<Carriage::CargoLoad>&,
               engine::Object*) { HandleOnCarriagesCrashed(carriages); }));
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                       &PickupProvider::HandleOnGameEnter);
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventUpdate, this,
                                       &PickupProvider::HandleOnGameUpdate);
    subscribedToGame_ = true;
}

void PickupProvider::OnDestroy() {
    SingletonBehaviour::OnDestroy();
    subscriptions_.Clear();
    // The state handlers were registered with this object's pointer, so they have to go before it
    // does; the flag skips this for a provider destroyed before Start ran.
    if (subscribedToGame_) {
        GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                               &PickupProvider::HandleOnGameEnter);
        GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventUpdate, this,
                                               &PickupProvider::HandleOnGameUpdate);
    }
    subscribedToGame_ = false;
}

void PickupProvider::AddSpawnPoint(TokenSpawnPoint& point) {
    if (!tokenSpawnPoints_) tokenSpawnPoints_.emplace();
    tokenSpawnPoints_->Add(engine::Ref<TokenSpawnPoint>(point));
    points_.emplace_back(point);
}

std::shared_ptr<PickupSpawnData> PickupProvider::GetPickupSpawnData() const {
    const LevelController* level = LevelController::instance();
    const LevelData* data = level ? level->levelData() : nullptr;
    const std::string& path =
        data && !data->OverriddenTokenSpawn().empty() ? data->OverriddenTokenSpawn() : tokenSpawnData;
    return path.empty() ? nullptr : engine::Resources::Load<PickupSpawnData>(path);
}

void PickupProvider::HandleOnGameEnter() {
    std::shared_ptr<PickupSpawnData> data = GetPickupSpawnData();
    // Each entry into Game replaces the spawner, so none of the old one's state carries over;
    // without data it is null and updates do nothing.
    spawner_ = data ? std::make_unique<RandomSpawner>(IRoundProgress::Current(), data) : nullptr;
}

void PickupProvider::HandleOnGameUpdate() {
    if (!spawner_) return;
    if (const GameTimer* timer = GameTimer::instance(); timer && timer->dayOver()) return;
    if (!spawner_->UpdateAndCheckIfSpawned(engine::Time::deltaTime())) return;
    const auto data = spawner_->Get<PickupSpawnData>();
    // DidSpawnItem runs only once a token stands in the world; an empty token list, a full field
    // or a bad template leaves the spawn uncounted.
    if (data && CreateTokenInWorld(data->RandomToken())) spawner_->DidSpawnItem();
}

TokenSpawnPoint* PickupProvider::GetBestSpawnPoint() {
    if (!tokenSpawnPoints_) return nullptr;
    // The bound ends the search when no point is free: with 3 points in the bag it gives up after
    // 3 draws.
    const int draws = tokenSpawnPoints_->Count();
    for (int i = 0; i < draws; ++i) {
        TokenSpawnPoint* point = tokenSpawnPoints_->Next().Get();
        if (!point || point->isBlockedByCollision()) continue;
        const bool occupied = std::any_of(activeTokens_.begin(), activeTokens_.end(),
                                          [&](const auto& entry) { return entry.second.Get() == point; });
        if (!occupied) return point;
    }
    return nullptr;
}

bool PickupProvider::CreateTokenInWorld(const std::string& tokenTemplate) {
    if (tokenTemplate.empty()) return false;
    // The point is looked for before the template is loaded, so a full field costs no load.
    TokenSpawnPoint* point = GetBestSpawnPoint();
    if (!point) return false;
    auto prefab = engine::Resources::Load<engine::Prefab>(tokenTemplate);
    if (!prefab) {
        engine::Log::Error("PickupProvider: no token template at '{0}'", tokenTemplate);
        return false;
    }
    engine::GameObject& go =
        engine::Instantiate(*prefab, point->transform().position(), engine::IdentityQuaternion(), nullptr);
    Pickup* pickup = go.GetComponent<Pickup>();
    // Instantiate has already put the object in the world, so a template without a Pickup has to
    // be destroyed again or it would stay there untracked.
    if (!pickup) {
        engine::Log::Error("PickupProvider: the template '{0}' holds no token", tokenTemplate);
        engine::Destroy(&go);
        return false;
    }
    activeTokens_.emplace_back(*pickup, *point);
    return true;
}

void PickupProvider::RemovePickup(Pickup& pickup) {
    auto it = std::find_if(activeTokens_.begin(), activeTokens_.end(),
                           [&](const auto& entry) { return entry.first.Get() == &pickup; });
    // Tokens this provider did not make, and a second event for the same token, stop here, so a
    // token is cleared from the spawner at most once.
    if (it == activeTokens_.end()) return;
    activeTokens_.erase(it);
    if (spawner_) spawner_->DidClearItem();
}

// Only the carriages passed in are released: if one of two carriages inside a trigger crashed, the
// other keeps the point blocked.
void PickupProvider::HandleOnCarriagesCrashed(const std::vector<Carriage*>& carriages) {
    for (const engine::Ref<TokenSpawnPoint>& ref : points_) {
        TokenSpawnPoint* point = ref.Get();
        if (!point || !point->isBlockedByCollision()) continue;
        for (const Carriage* carriage : carriages) {
            if (!carriage) continue;
            if (const auto* collider = carriage->gameObject().GetComponent<engine::Collider>())
                point->RemoveCollider(*collider);
        }
    }
}

}  // namespace sy
