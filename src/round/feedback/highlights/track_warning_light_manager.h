#pragma once
// TrackWarningLightManager: lights the exit sign at the gate where a newly spawned train is about to come
// in, flashes it fast in the last half second before the train reaches the gate at full speed, and puts
// it out once the locomotive is in (or the train crashed first). A connection that sends a train
// correctly to its exit makes that exit's sign play its reaction.
#include <list>
#include <vector>

#include "core/heading.h"
#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "track/destinations/destination.h"

namespace sy {

class Carriage;
class Track;
class TrackGate;
class TrackLollipop;
class Train;

class TrackWarningLightManager : public SingletonBehaviour<TrackWarningLightManager> {
  public:
    static constexpr const char* kResourceName = "TrackWarningLightManager";

    TrackWarningLightManager() = default;
    /// A copy takes the settings only: the trains and signs it watches are the original's.
    TrackWarningLightManager(const TrackWarningLightManager& other)
        : SingletonBehaviour(other), fastFlashWarningSeconds(other.fastFlashWarningSeconds) {}

    std::vector<engine::Ref<TrackLollipop>> lollipops;
    std::vector<engine::Ref<Train>> trainsEntering;
    float fastFlashWarningSeconds = 0.5f;

    void AddWarningLollipop(TrackLollipop& lollipop);
    void SetWarningLollipop(Train& train, bool on, const Destination& destination, bool fastFlash);
    void SetWarningLollipop(Track& track, Heading heading, bool on, const Destination& destination,
                            bool fastFlash);
    static TrackLollipop* GetLollipopOnTrackForGate(const TrackGate& gate);
    static void TurnOnLollipop(TrackLollipop* sign, bool on, const Destination& destination, bool fastFlash);

    /// The entering trains' fast-flash test (also run each frame).
    void UpdateEnteringTrains();
    void HandleTrainSpawned(Train& train);
    void HandleCarriageFinishedEntry(Carriage& carriage);

    void Start() override;
    void Update() override { UpdateEnteringTrains(); }

  protected:
    void OnDestroy() override;

  private:
    bool IsEntering(const Train& train) const;
    void StopWatching(Train& train);

    engine::SubscriptionSet events_;
    // One finished-entry subscription per entering train's locomotive, by train.
    std::list<std::pair<engine::ObjectId, engine::Subscription>> entrySubscriptions_;
    // The entering trains of one update: a lollipop change may alter the list while it is walked.
    std::vector<engine::Ref<Train>> enteringScratch_;
};

}  // namespace sy
