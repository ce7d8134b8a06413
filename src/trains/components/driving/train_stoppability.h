#pragma once
// TrainStoppability: for a kind of train that may not be stopped by the player, and for one that should set
// off at once. The stopping ban is one count on the engine's stack, taken back when the component goes.
#include <memory>

#include "trains/component_base/train_component.h"

namespace sy {

class ComponentTrainStoppingData;
class TrainEngine;

class TrainStoppability : public TrainComponent {
  public:
    std::shared_ptr<ComponentTrainStoppingData> data;
    /// The engine it changed; null without one.
    TrainEngine* engine = nullptr;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;

  private:
    bool disallowedStopping_ = false;
};

}  // namespace sy
