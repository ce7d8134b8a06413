#pragma once
// PickupProvider: decides when and where the round's tokens appear. On each entry into Game it makes a
// random spawner over the level's pickup spawn data; each Game update before the day is over it may make
// a token at the first free spawn point drawn from a shuffled bag (free: no carriage inside and no token
// on it). A spawn with no free point is not counted and is tried again at the next check. Collected and
// broken tokens leave the field (so another may come); finished ones are destroyed. Crashed carriages stop
// blocking spawn points.
//
// Authored fields: tokenSpawnData (resource path of the default PickupSpawnData; a level's
// tokenSpawnDataOverride wins).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/containers/shuffle_bag.h"
#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
}

namespace sy {

class Carriage;
class Pickup;
class PickupSpawnData;
class RandomSpawner;
class TokenSpawnPoint;

class PickupProvider : public SingletonBehaviour<PickupProvider> {
  public:
    static constexpr const char* TOKEN_POOL = "Tokens";

    PickupProvider();
    PickupProvider(const PickupProvider& other);
    ~PickupProvider() override;

    std::string tokenSpawnData;

    /// A provider exists and a token is on the field.
    static bool AreAnyPickupsWaiting();

    void AddSpawnPoint(TokenSpawnPoint& point);
    /// The first drawn point that is free, at most as many draws as the bag holds; null when none is.
    TokenSpawnPoint* GetBestSpawnPoint();
    /// A token from the template at the best point; false without one (or without the template).
    bool CreateTokenInWorld(const std::string& tokenTemplate);
    void RemovePickup(Pickup& pickup);
    std::shared_ptr<PickupSpawnData> GetPickupSpawnData() const;

    int activeTokenCount() const { return static_cast<int>(activeTokens_.size()); }
    RandomSpawner* spawner() const { return spawner_.get(); }

    void Read(const engine::FieldReader& r);
    void Start() override;
    void OnDestroy() override;

  private:
    void HandleOnGameEnter();
    void HandleOnGameUpdate();
    void HandleOnCarriagesCrashed(const std::vector<Carriage*>& carriages);

    // Made with the first point: a new bag draws its seed from the game's random source, which a level
    // without spawn points must leave alone so that its rounds replay as before.
    std::optional<ShuffleBagCollection<engine::Ref<TokenSpawnPoint>>> tokenSpawnPoints_;
    // The bag's points once each, for the crash clean-up.
    std::vector<engine::Ref<TokenSpawnPoint>> points_;
    std::vector<std::pair<engine::Ref<Pickup>, engine::Ref<TokenSpawnPoint>>> activeTokens_;
    std::unique_ptr<RandomSpawner> spawner_;
    engine::SubscriptionSet subscriptions_;
    bool subscribedToGame_ = false;
};

}  // namespace sy
