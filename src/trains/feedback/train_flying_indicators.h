#pragma once
// TrainFlyingIndicators: confirms a good connection. Whenever the train's route leads to a matching exit
// a flying indicator races ahead of it to the exit, dropping breadcrumbs when so authored; the train
// takes each breadcrumb back as it passes it (at most one per update). A route change cancels the marker
// and clears the breadcrumbs, and a new marker flies when the new route is right again.
#include <memory>
#include <utility>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "trains/component_base/train_component.h"
#include "trains/feedback/flying_indicator.h"

namespace engine {
class Transform;
}

namespace sy {

class ComponentTrainFlyingIndicators;
class Train;

class TrainFlyingIndicators : public TrainComponentUpdate {
  public:
    std::shared_ptr<ComponentTrainFlyingIndicators> data;
    FlyingIndicator::FlyingIndicatorData flyOnGoodConnection;
    /// (distance to the exit when dropped, breadcrumb), in the order dropped.
    std::vector<std::pair<float, engine::Ref<engine::Transform>>> breadcrumbs;
    engine::Ref<FlyingIndicator> currentFlyingIndicator;

    /// Seconds of round time the marker of the flying-indicator data `data` takes to reach `train`'s exit
    /// (the gate watcher locks the exit after them); 0 for data of another kind.
    static float BreadcrumbLockTime(const TrainComponentData& data, const Train& train);

    void FireFlyingIndicator();
    void CheckIfTrainIsOnTarget();
    void CleanUpPreviousBreadcrumbs();
    void RemoveAllBreadcrumbs();
    void AddBreadcrumb(float distanceToExit, engine::Transform& breadcrumb);
    void FlyingIndicatorDidFinish(FlyingIndicator& indicator);

    Train* owner() const;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
    void TrainUpdate() override;
    void TrainLateUpdate() override {}

  private:
    engine::Subscription trackChanged_;
    engine::Subscription postInitialise_;
    engine::Subscription destroyed_;
};

/// Hides a breadcrumb and gives it back to the indicators' pool (destroys it without the pool).
void ReturnBreadcrumb(engine::Transform& breadcrumb);

}  // namespace sy
