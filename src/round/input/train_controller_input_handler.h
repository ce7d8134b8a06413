#pragma once
// TrainControllerInputHandler: a live train as the round's touch routing sees it. It measures the train for
// the lookups that pick the touched train, and hands the round's touches to the train's TrainController,
// field by field (trains cannot see the round). It sits on the train's own object, so it goes with the
// train and a finger it captured is let go when it does.
#include <vector>

#include "engine/object/component.h"
#include "round/input/train_input_handler.h"
#include "round/level/level_controller_utils.h"

namespace sy {

class Train;
class TrainController;

class TrainControllerInputHandler : public engine::Component, public TrainInputHandler, public LookupTrain {
  public:
    /// The train's handler, added to its object on first use.
    static TrainControllerInputHandler& For(Train& train);

    Train* train() const;
    /// The train's touch controller, or null when the train has none.
    TrainController* controller() const;

    // TrainInputHandler.
    void TouchMoved(const GameTouch& touch) override;
    void TouchBegan(const GameTouch& touch) override;
    void TouchEnded(const GameTouch& touch) override;
    void TouchCancelled() override;
    bool IsHandlingInput() const override;

    // LookupTrain.
    float GetDistanceSq(const engine::Vector3& position) const override;
    std::vector<engine::Vector3> CarriageCentres() const override;
    float GetDistanceFromTrackPositionOnCurrentTrack(const TrackParamater& p) const override;
    /// Null for a train without a controller: nobody can grab it.
    TrainInputHandler* touchController() const override;
};

}  // namespace sy
