#pragma once
// TrainLookAhead: holds a train stopped while its path ends in a closed exit or blockage just ahead, and
// slows it to the speed of a slower train in front (a speed limit under "LookAhead").
#include <memory>

#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "trains/component_base/train_component.h"
#include "trains/track_history.h"

namespace sy {

class ComponentLookAheadData;
class Train;

class TrainLookAhead : public TrainComponentUpdate {
  public:
    static constexpr const char* SPEEDLIMIT_KEY = "LookAhead";
    static constexpr float DEFAULT_BROKEN_TRACK_STOP_DISTANCE = 10.0f;

    std::shared_ptr<ComponentLookAheadData> data;
    bool isSlowingForTrainInFront = false;

    /// The path ends in a closed exit or blockage within the stop distance ahead.
    bool IsBlocked() const;
    /// Whether a train overlaps `position`; a slower or stopped one sets this train's limit to its speed.
    bool CheckForTrain(const engine::Vector3& position);
    Train* GetOverlappingTrain(const engine::Vector3& position) const;
    bool IsTrainTravellingInSameDirection(const Train& other) const;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override {}
    void TrainUpdate() override;
    void TrainLateUpdate() override {}

  private:
    engine::Ref<Train> owner_;
    TrackHistory futureTracksCache;  // scratch copy of the train's history, reused every update
};

}  // namespace sy
