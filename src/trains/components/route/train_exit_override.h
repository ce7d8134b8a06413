#pragma once
// TrainExitOverride: gives its train another destination when it attaches: any exit (the wildcard) or one
// fixed destination. The new destination reaches the train's listeners through its target-changed event.
#include <memory>

#include "trains/component_base/train_component.h"

namespace sy {

class ComponentExitOverride;

class TrainExitOverride : public TrainComponent {
  public:
    std::shared_ptr<ComponentExitOverride> compData;

    /// Sets the train's destination from the data; an unknown kind of override is logged and changes
    /// nothing.
    void AssignDestination();

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override {}
};

}  // namespace sy
