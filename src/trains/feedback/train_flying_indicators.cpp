/*
 * Launches a flying indicator along a copy of the train's path when that path ends on a target
 * track, and keeps the breadcrumbs it leaves until the train has passed them. Checks run after the
 * train's initialisation and after each track change, where the old marker and crumbs are cleared
 * before a new marker starts. The indicator reports back through AddBreadcrumb and
 * FlyingIndicatorDidFinish, while TrainUpdate takes crumbs away from the front of the list.
 */
#include "trains/feedback/train_flying_indicators.h"

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/pool/pool.h"
#include "engine/pool/pool_manager.h"
#include "trains/component_base/train_component_types.h"
#include "trains/data/component_indicator_data.h"
#include "trains/train.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainFlyingIndicators);

float TrainFlyingIndicators::BreadcrumbLockTime(const TrainComponentData& data, const Train& train) {
    // The data is parsed on the spot, so the time can be asked for without a component attached to
    // the train.
    const auto* flying = dynamic_cast<const ComponentTrainFlyingIndicators*>(&data);
    if (!flying) return 0.0f;
    return FlyingIndicator::FlyingIndicatorData::FromJson(flying->flyOnGoodConnection, flying->name)
        .GetTimeToLockExit(train.trackHistory());
}

void ReturnBreadcrumb(engine::Transform& breadcrumb) {
    if (auto* animator = breadcrumb.gameObject().GetComponent<engine::Animator>())
        animator->SetBool(FlyingIndicator::INDICATOR_HIDDEN_PARAM, true);
    engine::Pool* pool = engine::PoolManager::TryFind(FlyingIndicator::SPAWN_POOL);
    // A crumb the pool does not count as spawned cannot be despawned through it and is destroyed
    // instead, as is one without a pool.
    if (pool && pool->IsSpawned(breadcrumb.gameObject())) {
        pool->Despawn(breadcrumb.gameObject());
    } else {
        engine::Destroy(breadcrumb.gameObject());
    }
}

Train* TrainFlyingIndicators::owner() const {
    return train() ? dynamic_cast<Train*>(&train()->trainBehaviour()) : nullptr;
}

void TrainFlyingIndicators::AttachedToTrain(ITrainHost& t, const std::shared_ptr<TrainComponentData>& d) {
    data = std::dynamic_pointer_cast<ComponentTrainFlyingIndicators>(d);
    // Data of another kind leaves flyOnGoodConnection as it was; FireFlyingIndicator checks
    // IsValid before using it.
    if (data)
        flyOnGoodConnection =
            FlyingIndicator::FlyingIndicatorData::FromJson(data->flyOnGoodConnection, data->name);
    postInitialise_ = t.OnPostInitialise().Subscribe([this] { CheckIfTrainIsOnTarget(); });
    destroyed_ = t.OnTrainDestroyed().Subscribe([this](ITrainHost&) { CleanUpPreviousBreadcrumbs(); });
    // The track change event belongs to Train and not to the host interface, so it is hooked only
    // when the host's behaviour is a Train.
    if (Train* tr = owner())
        trackChanged_ = tr->OnTrainTrackChanged.Subscribe([this](Train&, Track*, Heading) {
            CleanUpPreviousBreadcrumbs();
            CheckIfTrainIsOnTarget();
        });
}

void TrainFlyingIndicators::CleanUp() {
    CleanUpPreviousBreadcrumbs();
    trackChanged_.Reset();
    postInitialise_.Reset();
    destroyed_.Reset();
}

void TrainFlyingIndicators::CheckIfTrainIsOnTarget() {
    Train* t = owner();
    if (t && t->IsOnTargetTrack()) FireFlyingIndicator();
}

void TrainFlyingIndicators::FireFlyingIndicator() {
    Train* t = owner();
    if (!t || !flyOnGoodConnection.IsValid()) return;
    // The iterator carries its own copy of the history, so the marker can run ahead without moving
    // the train's position.
    FlyingIndicator* indicator =
        FlyingIndicator::Create(flyOnGoodConnection, this, t->trackHistory().GetIterator(), t->destination());
    currentFlyingIndicator = indicator;
}

void TrainFlyingIndicators::CleanUpPreviousBreadcrumbs() {
    // The marker is cancelled before the list is emptied, so that it does not go on dropping
    // crumbs for a route that no longer holds.
    if (FlyingIndicator* indicator = currentFlyingIndicator.Get()) indicator->CancelAndCleanUp();
    currentFlyingIndicator.Reset();
    RemoveAllBreadcrumbs();
}

void TrainFlyingIndicators::RemoveAllBreadcrumbs() {
    for (auto& [distance, crumb] : breadcrumbs)
        if (engine::Transform* t = crumb.Get()) ReturnBreadcrumb(*t);
    breadcrumbs.clear();
}

void TrainFlyingIndicators::AddBreadcrumb(float distanceToExit, engine::Transform& breadcrumb) {
    breadcrumbs.emplace_back(distanceToExit, engine::Ref<engine::Transform>(breadcrumb));
}

void TrainFlyingIndicators::FlyingIndicatorDidFinish(FlyingIndicator&) {
    // Only the handle is dropped; the crumbs stay for the train to collect on its way.
    currentFlyingIndicator.Reset();
}

void TrainFlyingIndicators::TrainUpdate() {
    Train* t = owner();
    if (!t || breadcrumbs.empty()) return;
    // The marker drops crumbs on its way to the exit, so the front one lies farthest from it and
    // is passed first. A crumb dropped at 12 stays while the train is 15 from the exit and goes
    // once that falls below 12.
    if (t->GetDistanceToCurrentExit() >= breadcrumbs.front().first) return;
    // A crumb whose object is already gone still leaves the list below, or it would block those
    // behind it.
    if (engine::Transform* crumb = breadcrumbs.front().second.Get()) ReturnBreadcrumb(*crumb);
    breadcrumbs.erase(breadcrumbs.begin());
}

}  // namespace sy
