#pragma once
// TrainComponent: a plain object that gives a train one behaviour, configured by a TrainComponentData.
// It lives from AttachToTrain to RemoveFromTrain and removes itself when its train is destroyed.
// TrainComponentUpdate also runs every round update and late update, in the order components attached.
#include <memory>

#include "engine/event/event.h"

namespace sy {

class ITrainHost;
class TrainComponentData;

class TrainComponent : public std::enable_shared_from_this<TrainComponent> {
  public:
    virtual ~TrainComponent() = default;

    ITrainHost* train() const { return train_; }
    void set_train(ITrainHost* t) { train_ = t; }
    /// Between AttachToTrain and RemoveFromTrain.
    bool isAttached() const { return attached_; }

    /// Sets the train, joins its destroyed event, then lets the subclass set itself up.
    virtual void AttachToTrain(ITrainHost& train, std::shared_ptr<TrainComponentData> data);
    /// Leaves the destroyed event, leaves the train's list, then cleans up. A second call does nothing,
    /// so a timed removal after an earlier one cannot undo the component twice.
    virtual void RemoveFromTrain();
    /// AttachToTrain, then RemoveFromTrain after `seconds` of round time (run on the train's object, so
    /// never after the train is gone).
    void AttachToTrainForTime(ITrainHost& train, std::shared_ptr<TrainComponentData> data, float seconds);
    void HandleOnTrainDestroyed(ITrainHost& train);

  protected:
    /// The subclass reads its data and sets itself up.
    virtual void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) = 0;
    /// The subclass undoes what it set up.
    virtual void CleanUp() = 0;

  private:
    ITrainHost* train_ = nullptr;
    engine::Subscription destroyedSubscription_;
    bool attached_ = false;
};

class TrainComponentUpdate : public TrainComponent {
  public:
    /// The base attach first (so AttachedToTrain runs before the hooks), then joins the update events.
    void AttachToTrain(ITrainHost& train, std::shared_ptr<TrainComponentData> data) override;
    /// Leaves the update events, then the base removal.
    void RemoveFromTrain() override;

  protected:
    virtual void TrainUpdate() = 0;
    virtual void TrainLateUpdate() = 0;

  private:
    engine::Subscription updateSubscription_;
    engine::Subscription lateUpdateSubscription_;
};

}  // namespace sy
