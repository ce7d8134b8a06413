#pragma once
// FlyingIndicator: the small marker that races ahead of a train along its route to its exit when the
// train has been sent the right way, optionally dropping breadcrumbs that vanish as the train passes them.
// It lives in the "TrackIndicators" pool, flies only while the round's trains move, and goes back to the
// pool when it passes the exit.
//
// FlyingIndicatorData is its authored record: the speeds, the breadcrumb spacing and one template per
// destination ("indicatorPrefabs": [{"destination", "asset"}]).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/pool/poolable.h"
#include "trains/data/component_indicator_data.h"
#include "trains/track_history.h"

namespace engine {
class FieldReader;
class Pool;
class Transform;
}  // namespace engine

namespace sy {

class TrainFlyingIndicators;

class FlyingIndicator : public engine::Behaviour, public engine::IPoolable {
  public:
    static constexpr const char* SPAWN_POOL = "TrackIndicators";
    static constexpr const char* INDICATOR_HIDDEN_PARAM = "Hidden";

    struct FlyingIndicatorData {
        float acceleration = 0.0f;
        float maxSpeed = 0.0f;
        float initialSpeed = 0.0f;
        /// 0 or less: the level's breadcrumb speed multiplier, read on first use and kept here.
        float citySpeedMultiplier = 0.0f;
        bool steppedFlying = false;
        float distanceToStep = 0.0f;
        std::vector<DestinationAssetPair> indicatorPrefabs;

        /// The record as authored; missing fields keep their defaults, bad ones are logged by name.
        static FlyingIndicatorData FromJson(const nlohmann::json& j, const std::string& context);

        /// The multiplier, taken from `levelMultiplier` (1 when unset) on first use when none is authored.
        float SpeedMultiplier(const std::function<float()>& levelMultiplier);
        float MaxSpeed(const std::function<float()>& levelMultiplier) {
            return maxSpeed * SpeedMultiplier(levelMultiplier);
        }
        bool IsValid() const { return !indicatorPrefabs.empty(); }
        /// Seconds until a marker launched at the train reaches the exit:
        /// (sqrt(a^2 + 4 v d) - a) / (2 v) with d the history's distance to its exit.
        float GetTimeToLockExit(const TrackHistory& history) const;
        /// The same for a distance `d`, acceleration `a` and launch speed `v` (0 when v is not positive).
        static float TimeToLockExit(float d, float a, float v);
    };

    // Each indicator or breadcrumb handed out by the pool is announced on the round's
    // TrainPartEvents::OnSpawnedMarker (the view dresses it).

    /// The pool "TrackIndicators", or null (logged).
    static engine::Pool* GetSpawnPool();

    /// A marker for `destination` from its template, flying along `iterator` for `owner`; null (logged)
    /// without an iterator, a template or the pool.
    static FlyingIndicator* Create(const FlyingIndicatorData& data, TrainFlyingIndicators* owner,
                                   TrackHistory::PooledIterator iterator, const Destination& destination);

    /// Template of one breadcrumb (resource path).
    std::string breadcrumbObject = "trains/indicators/breadcrumb";
    FlyingIndicatorData flyingData;
    float currentSpeed = 0.0f;
    bool steppedFlying = false;
    float distanceToStep = 0.0f;
    float movedDistance = 0.0f;
    Destination destination;

    void Read(const engine::FieldReader& r);
    void OnSpawned(engine::Pool& pool) override;
    void OnDespawned(engine::Pool& pool) override;
    void OnDestroy() override;

    /// One flight step of `dt` seconds of round time.
    void Fly(float dt);
    void CancelAndCleanUp();
    bool HasIterator() const { return trackIterator_ != nullptr; }

  private:
    void ReleaseIterators();
    void DropBreadcrumb(const engine::Vector3& at);
    void Finish();

    TrackHistory::PooledIterator trackIterator_;
    TrackHistory::PooledIterator steppedIterator_;
    TrainFlyingIndicators* owner_ = nullptr;  // cleared by the owner's clean-up before it goes
    engine::Subscription trainsUpdate_;
};

}  // namespace sy
