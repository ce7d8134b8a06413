#pragma once
// TrainComponentAutoDriver: lays connections by itself, towards the train's best track, whenever the
// train has entered, is off its target and has nothing laid ahead.
#include <memory>

#include "trains/component_base/train_component.h"

namespace sy {

class ComponentAutoDriverData;
class ITrainControl;

class TrainComponentAutoDriver : public TrainComponentUpdate {
  public:
    std::shared_ptr<ComponentAutoDriverData> data;

    /// Takes the train's controller and, with preventPlayerInput, blocks its input for AutoDriver.
    void Initialise();
    /// The train's controller once initialised, else null.
    ITrainControl* controller() const;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
    void TrainUpdate() override;
    void TrainLateUpdate() override {}

  private:
    bool initialised_ = false;
    engine::Subscription postInitialiseSubscription_;
};

}  // namespace sy
