/*
 * Ties a component's life to its train: attaching subscribes to the train's events, and removal
 * drops those subscriptions before the subclass cleans up. The train's destruction, a timer and a
 * direct call all end in RemoveFromTrain, where attached_ lets only the first through.
 */
#include "trains/component_base/train_component.h"

#include "core/utils/game_object_utils.h"
#include "trains/train_host.h"

namespace sy {

void TrainComponent::AttachToTrain(ITrainHost& train, std::shared_ptr<TrainComponentData> data) {
    train_ = &train;
    attached_ = true;
    destroyedSubscription_ =
        train.OnTrainDestroyed().Subscribe([this](ITrainHost& t) { HandleOnTrainDestroyed(t); });
    AttachedToTrain(train, data);
}

void TrainComponent::RemoveFromTrain() {
    if (!attached_) return;
    // Cleared before anything else, so a nested call made during the removal returns at once.
    attached_ = false;
    // The train's list may hold the last reference; stay alive until the clean-up is done.
    std::shared_ptr<TrainComponent> keep = weak_from_this().lock();
    destroyedSubscription_.Reset();
    if (train_) train_->RemoveTrainComponent(*this);
    CleanUp();
}

void TrainComponent::AttachToTrainForTime(ITrainHost& train, std::shared_ptr<TrainComponentData> data,
                                          float seconds) {
    AttachToTrain(train, std::move(data));
    // Weak, so a waiting timer does not keep a removed component alive.
    std::weak_ptr<TrainComponent> weak = weak_from_this();
    GameObjectUtils::ExecuteAfterGameTimeDelay(train.trainBehaviour(), seconds, [weak] {
        if (auto c = weak.lock()) c->RemoveFromTrain();
    });
}

void TrainComponent::HandleOnTrainDestroyed(ITrainHost&) {
    RemoveFromTrain();
}

void TrainComponentUpdate::AttachToTrain(ITrainHost& train, std::shared_ptr<TrainComponentData> data) {
    TrainComponent::AttachToTrain(train, std::move(data));
    updateSubscription_ = train.OnTrainUpdate().Subscribe([this] { TrainUpdate(); });
    lateUpdateSubscription_ = train.OnTrainLateUpdate().Subscribe([this] { TrainLateUpdate(); });
}

void TrainComponentUpdate::RemoveFromTrain() {
    // Dropped first, so no update reaches the subclass once its clean-up has begun.
    updateSubscription_.Reset();
    lateUpdateSubscription_.Reset();
    TrainComponent::RemoveFromTrain();
}

}  // namespace sy
