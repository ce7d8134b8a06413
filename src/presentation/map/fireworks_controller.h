#pragma once
// FireworksController: a short, randomised display of fireworks over a location when it levels up: every
// firework template is fired once, in a shuffled order, scattered above the location, the first after a
// short wait and the others one by one. Several displays may run at once. The fireworks come from the
// scene's "Fireworks" pool (made here when the scene has none); without templates of its own the
// controller makes three bursts in gold, red and blue. Each firework is fired by the controller's
// launcher, a PlayParticlesFromPool on a child moved to where the burst goes.
//
// The location's level-up raises OnPlayLevelUpParticlesForLocation.
#include <memory>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Pool;
class Prefab;
}  // namespace engine

namespace sy {

class MapTileLocation;

class PlayParticlesFromPool;

class FireworksController : public engine::Behaviour {
  public:
    static constexpr const char* SPAWN_POOL_NAME = "Fireworks";
    static constexpr const char* EXPLOSION_SOUND = "Firework_Explo";

    FireworksController() = default;
    FireworksController(const FireworksController&) = delete;
    FireworksController& operator=(const FireworksController&) = delete;

    /// The location object whose level-up is being celebrated.
    static engine::Event<MapTileLocation&>& OnPlayLevelUpParticlesForLocation();

    std::vector<std::shared_ptr<engine::Prefab>> fireworks;
    FloatRange delayOnConnection{1.0f, 1.4f};
    FloatRange delayBetweenFireworks{0.4f, 1.6f};
    float fireworksHeight = 8.0f;
    engine::Vector3 fireworksRange{5.0f, 1.0f, 5.0f};

    void HandleOnPlayLevelUpParticlesForLocation(MapTileLocation& location);
    int runningDisplays() const { return static_cast<int>(displays_.size()); }
    /// The fireworks fired so far (by every display).
    int fired() const { return fired_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct Display {
        engine::Vector3 at;
        std::vector<std::shared_ptr<engine::Prefab>> order;
        std::size_t next = 0;
        float wait = 0.0f;
    };
    void SpawnFirework(const std::shared_ptr<engine::Prefab>& firework, const engine::Vector3& at);
    engine::Pool* SpawnPool();
    PlayParticlesFromPool& Launcher();

    std::vector<Display> displays_;
    engine::Ref<engine::Pool> pool_;
    engine::Ref<PlayParticlesFromPool> launcher_;
    engine::Subscription levelUp_;
    int fired_ = 0;
};

}  // namespace sy
