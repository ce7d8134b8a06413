#pragma once
// TrainNearMissTracker: marks close calls. Each train's collision warning reports a pair of trains that
// come dangerously close; the tracker follows the pair frame by frame until one of them has crashed or the
// two are moving apart, which is a near miss: a near-miss flavour text over the first train and the
// static confirmation event. A component on a scene object of the Game scene.
#include <functional>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class Train;

class TrainNearMissTracker : public engine::Behaviour {
  public:
    enum class NearMissState { InProgress = 0, Crashed = 1, Missed = 2 };
    using NearMissDelegate = engine::Event<Train&, Train&, int>;
    /// The closeness of the first train to the second (smaller is closer).
    using Measure = std::function<float(const Train&, const Train&)>;

    /// One close pair, with the closeness last measured each way.
    class ImminentCollision {
      public:
        ImminentCollision(Train& train1, Train& train2, Measure measure);

        /// Crashed when either train is gone; Missed when both closenesses grew since the last check.
        NearMissState UpdateNearMissCheck();
        bool ContainsTrain(const Train& train) const;
        Train* GetTrain1() const { return train1.Get(); }
        Train* GetTrain2() const { return train2.Get(); }

        engine::Ref<Train> train1;
        engine::Ref<Train> train2;
        float trainDistance1From2 = 0.0f;
        float trainDistance2From1 = 0.0f;

      private:
        Measure measure_;
    };

    static inline NearMissDelegate OnNearMissedConfirmed;

    TrainNearMissTracker();
    TrainNearMissTracker(const TrainNearMissTracker&) = delete;

    std::vector<ImminentCollision> imminentCollisions;
    int numberOfConfirmedMisses = 0;
    /// Train::GetClosestDistanceSqToOtherTrain unless replaced.
    Measure measure;

    void HandleOnCollisionImminent(Train& train, Train& otherTrain);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    engine::Subscription imminent_;
};

}  // namespace sy
