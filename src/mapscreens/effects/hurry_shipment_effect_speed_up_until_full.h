#pragma once
// HurryShipmentEffectSpeedUpUntilFull: the factories' hurry at the end of a level-up: every new route's
// train runs at "deliverySpeed" delivering "cargoPerDelivery" units at each stop, under a looping boost
// sound, until all the routes' stops are full or "deliveryDuration" seconds have passed; in the second case
// the next delivery away from home fills the route's first stop and ends the hurry. Each such delivery
// plays "deliverCargoSound". At the end the routes go back to one unit a stop at normal speed and the loop
// fades out over "fadeOutTime" (a new run during the fade takes the sound over). Each hurried train trails
// the particles of "particleSystemPrefab" (a template's resource path) in its home city's colour.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/event/event.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "mapscreens/effects/map_effect_context.h"
#include "mapscreens/effects/timed_map_effect.h"
#include "worldmap/map_coord_utils.h"

namespace sy {

class AutoShipmentRoute;

class HurryShipmentEffectSpeedUpUntilFull : public HurryShipmentsEffect {
  public:
    void Read(const engine::FieldReader& r) override;
    void EndEffect() override;
    bool HasEffectFinished() override;
    bool ShouldSkip(MapEffectContext&, const Routes& routes, const Factories&) override {
        return routes.empty();
    }
    void StartEffect(MapEffectContext& ctx, const Routes& routes, const Factories& factories) override;

    float deliveryDuration = 0.0f;
    float deliverySpeed = 0.0f;
    int cargoPerDelivery = 0;
    std::string deliverCargoSound;
    std::string boostingTrainStartSound;
    std::string boostingTrainLoopSound;
    float fadeInTime = 0.1f;
    float fadeOutTime = 0.1f;
    std::shared_ptr<engine::Prefab> particleSystemPrefab;
    static constexpr int COLOR_GRADIENT_FRAME_TO_REPLACE = 0;
    /// The particles spawned on the hurried trains.
    const std::vector<engine::Ref<engine::GameObject>>& particleSystems() const { return particleSystems_; }

    bool isHurryingDelivery() const { return isHurryingDelivery_; }
    bool timingRunning() const { return timing_; }
    /// Deliveries away from home heard during the run (each played the delivery sound).
    int deliveriesHeard() const { return deliveriesHeard_; }

  private:
    engine::Routine DeliveryCoroutine();
    engine::Routine FadeOutLoopingSound(engine::Ref<engine::AudioManager> audio);
    void HandleOnMadeDeliveryStop(AutoShipmentRoute& route, MapCoord stop);

    bool IsAlive(const ShipmentTransitHelper* route) const;
    void SpawnNewParticlesOnTrain(ShipmentTransitHelper& route);
    void DespawnParticles();

    std::vector<ShipmentTransitHelper*> routes_;
    std::vector<engine::Ref<engine::GameObject>> particleSystems_;
    MapEffectContext ctx_;
    bool loopPlaying_ = false;
    engine::RoutineHandle deliveryCoroutine_;
    bool timing_ = false;
    engine::RoutineHandle fadeOutCoroutine_;
    bool isHurryingDelivery_ = false;
    int deliveriesHeard_ = 0;
    engine::Subscription deliveries_;
};

}  // namespace sy
