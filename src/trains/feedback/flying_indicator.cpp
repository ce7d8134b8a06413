/*
 * Spawns a pooled marker and moves it along a train's track history until it passes the exit.
 * Create fills in the marker's state and subscribes Fly to the round's train update, which is what
 * drives it from then on. Fly accelerates the marker, drops breadcrumbs at fixed spacing if asked
 * to, and calls Finish at the exit. Every way out ends in ReleaseIterators, which cuts the
 * subscription, the iterators and the owner pointer.
 */
#include "trains/feedback/flying_indicator.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "trains/environment/game_pace_source.h"
#include "trains/feedback/train_flying_indicators.h"
#include "trains/train.h"
#include "trains/trains_moving_events.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(FlyingIndicator);

namespace {

void LookAlong(engine::Transform& t, const engine::Vector3& from, const engine::Vector3& tangent) {
    // A tangent shorter than about 0.0001 gives no usable direction, so the current rotation is
    // kept.
    if (glm::dot(tangent, tangent) > 1e-8f) t.LookAt(from + tangent);
}

}  // namespace

FlyingIndicator::FlyingIndicatorData FlyingIndicator::FlyingIndicatorData::FromJson(
    const nlohmann::json& j, const std::string& context) {
    FlyingIndicatorData d;
    if (!j.is_object()) return d;
    const engine::FieldReader r(j, context);
    r.Read("acceleration", d.acceleration);
    r.Read("maxSpeed", d.maxSpeed);
    r.Read("initialSpeed", d.initialSpeed);
    r.Read("citySpeedMultiplier", d.citySpeedMultiplier);
    r.Read("steppedFlying", d.steppedFlying);
    r.Read("distanceToStep", d.distanceToStep);
    if (r.Has("indicatorPrefabs")) ReadDestinationAssets(r, "indicatorPrefabs", d.indicatorPrefabs);
    return d;
}

float FlyingIndicator::FlyingIndicatorData::SpeedMultiplier(const std::function<float()>& levelMultiplier) {
    // The result is stored in this record, so later calls skip the callback. A callback that
    // returns 0 or less is asked again next time, while a missing callback fixes the multiplier at
    // 1.
    if (citySpeedMultiplier <= 0.0f) citySpeedMultiplier = levelMultiplier ? levelMultiplier() : 1.0f;
    return citySpeedMultiplier;
}

float FlyingIndicator::FlyingIndicatorData::GetTimeToLockExit(const TrackHistory& history) const {
    return TimeToLockExit(history.DistanceToExit(), acceleration, initialSpeed);
}

float FlyingIndicator::FlyingIndicatorData::TimeToLockExit(float d, float a, float v) {
    if (v <= 0.0f) return 0.0f;  // a marker that never starts: lock at once rather than divide by zero
    return (std::sqrt(a * a + 4.0f * v * d) - a) / (2.0f * v);
}

engine::Pool* FlyingIndicator::GetSpawnPool() {
    engine::Pool* pool = engine::PoolManager::TryFind(SPAWN_POOL);
    if (!pool) engine::Log::Error("Could not find spawn pool '{0}'!", SPAWN_POOL);
    return pool;
}

FlyingIndicator* FlyingIndicator::Create(const FlyingIndicatorData& data, TrainFlyingIndicators* owner,
                                         TrackHistory::PooledIterator iterator,
                                         const Destination& destination) {
    // Everything that can fail without a spawned object is checked first, so these early returns
    // leave nothing to hand back to the pool.
    if (!iterator) {
        engine::Log::Error("Can't create FlyingIndicator for null TrackPosition");
        return nullptr;
    }
    const DestinationAssetPair* pair = FindDestinationAsset(data.indicatorPrefabs, destination);
    std::shared_ptr<engine::Prefab> prefab =
        pair ? engine::Resources::Load<engine::Prefab>(pair->asset) : nullptr;
    if (!prefab) {
        engine::Log::Error("No Flying Indicator found for destination [{0}]", destination.ToString());
        return nullptr;
    }
    engine::Pool* pool = GetSpawnPool();
    if (!pool) return nullptr;
    // Must be read before the iterator is moved into the indicator below.
    const engine::Vector3 start = iterator->GetPosition();
    engine::Transform* t = pool->Spawn(*prefab, start, engine::IdentityQuaternion());
    if (!t) return nullptr;
    auto* indicator = t->gameObject().GetComponent<FlyingIndicator>();
    // The component is added only when the template lacks one. An object reused from the pool may
    // already have it, which is why the flight fields are all set again below.
    if (!indicator) indicator = &t->gameObject().AddComponent<FlyingIndicator>();
    indicator->flyingData = data;
    indicator->trackIterator_ = std::move(iterator);
    indicator->currentSpeed = data.initialSpeed;
    indicator->steppedFlying = data.steppedFlying;
    indicator->distanceToStep = data.distanceToStep;
    indicator->movedDistance = 0.0f;
    indicator->owner_ = owner;
    indicator->destination = destination;
    // The callback holds a raw pointer to the indicator, so the subscription has to be reset when
    // the marker is despawned or destroyed; ReleaseIterators does that.
    indicator->trainsUpdate_ = TrainsRound::Of(*indicator).moving.OnTrainsUpdate.Subscribe([indicator] {
        indicator->Fly(IGamePace::DeltaTime());
    });
    // Announced after the fields are set, so listeners see a complete marker. The last argument is
    // false for a marker and true for a breadcrumb.
    if (TrainsRound* trains = TrainsRound::FindOf(*indicator))
        trains->parts.OnSpawnedMarker.Invoke(*t, destination, false);
    return indicator;
}

void FlyingIndicator::Read(const engine::FieldReader& r) {
    r.Read("breadcrumbObject", breadcrumbObject);
}

void FlyingIndicator::OnSpawned(engine::Pool&) {
    // Create joins the round's train update once the marker has its route.
}

void FlyingIndicator::OnDespawned(engine::Pool&) {
    ReleaseIterators();
}

void FlyingIndicator::OnDestroy() {
    ReleaseIterators();
}

// Reached from despawn, destruction and CancelAndCleanUp, possibly more than once for one marker;
// a repeat finds everything already empty.
void FlyingIndicator::ReleaseIterators() {
    trainsUpdate_.Reset();
    trackIterator_.reset();
    steppedIterator_.reset();
    owner_ = nullptr;
}

void FlyingIndicator::Fly(float dt) {
    // The round is asked only until the level's multiplier has been read once.
    const TrainsRound* round = flyingData.citySpeedMultiplier > 0.0f ? nullptr : TrainsRound::FindOf(*this);
    const float top = flyingData.MaxSpeed(round ? round->levelSpeedMultiplier : std::function<float()>());
    // The cap applies after the acceleration: at speed 4 with acceleration 2, dt 0.5 and a top of
    // 4.5, the sum of 5 is cut to 4.5. A dt of 0, as when the round's time is stopped, adds no
    // speed and no distance.
    currentSpeed = std::min(currentSpeed + flyingData.acceleration * dt, top);
    if (!trackIterator_) return;
    // The spacing must be positive, because the loop below would never use up movedDistance with a
    // step of 0.
    if (steppedFlying && distanceToStep > 0.0f) {
        movedDistance += currentSpeed * dt;
        // Breadcrumbs have an iterator of their own, so their spacing doesn't depend on where the
        // marker lands each frame. It is fetched on first need from the owner's train.
        if (!steppedIterator_) {
            Train* train = owner_ ? owner_->owner() : nullptr;
            if (train) steppedIterator_ = train->trackHistory().GetIterator();
        }
        // One long frame can drop several crumbs, and the remainder carries over. With
        // movedDistance 7 and a step of 3, two crumbs fall and 1 is left. A distance exactly equal
        // to the step waits for a later frame.
        while (steppedIterator_ && movedDistance > distanceToStep) {
            DropBreadcrumb(steppedIterator_->MoveForwards(distanceToStep));
            movedDistance -= distanceToStep;
        }
    }
    const engine::Vector3 at = trackIterator_->MoveForwards(currentSpeed * dt);
    transform().SetPosition(at);
    LookAlong(transform(), at, trackIterator_->GetTangent());
    // Comes last because Finish releases the iterator used above.
    if (trackIterator_->HasExited()) Finish();
}

// A missing pool, template or spawned object skips this crumb only; Fly has already advanced the
// stepped iterator and still subtracts the step.
void FlyingIndicator::DropBreadcrumb(const engine::Vector3& at) {
    engine::Pool* pool = GetSpawnPool();
    if (!pool) return;
    std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(breadcrumbObject);
    if (!prefab) return;
    engine::Transform* crumb = pool->Spawn(*prefab, at, transform().rotation());
    if (!crumb) return;
    // The heading comes from the marker's iterator, which Fly moves only after the crumbs are
    // dropped, so it is still at the previous frame's place.
    LookAlong(*crumb, at, trackIterator_->GetTangent());
    if (owner_) owner_->AddBreadcrumb(trackIterator_->history().DistanceToExit(), *crumb);
    if (auto* animator = crumb->gameObject().GetComponent<engine::Animator>())
        animator->SetBool(INDICATOR_HIDDEN_PARAM, false);
    if (TrainsRound* trains = TrainsRound::FindOf(*this))
        trains->parts.OnSpawnedMarker.Invoke(*crumb, destination, true);
}

void FlyingIndicator::Finish() {
    // Copied first, since CancelAndCleanUp clears owner_ and the owner must still be told
    // afterwards.
    TrainFlyingIndicators* owner = owner_;
    CancelAndCleanUp();
    if (owner) owner->FlyingIndicatorDidFinish(*this);
}

void FlyingIndicator::CancelAndCleanUp() {
    engine::Pool* pool = engine::PoolManager::TryFind(SPAWN_POOL);
    // Despawning releases the marker's state through OnDespawned. An inactive marker, one the pool
    // doesn't list as spawned, or one without a pool is released directly instead, so its update
    // still stops.
    if (gameObject().activeSelf() && pool && pool->IsSpawned(gameObject())) {
        pool->Despawn(gameObject());
    } else {
        ReleaseIterators();
    }
}

}  // namespace sy
