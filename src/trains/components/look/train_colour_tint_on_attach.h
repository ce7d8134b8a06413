#pragma once
// TrainColourTintOnAttach: adds its own data as a tint to the train's tinting component while attached.
// The tinting component must be attached first; one attached later is not seen.
#include <memory>

#include "trains/component_base/train_component.h"

namespace sy {

class ComponentTrainColourTintingData;
class TrainColourTinting;

class TrainColourTintOnAttach : public TrainComponent {
  public:
    std::shared_ptr<const ComponentTrainColourTintingData> componentData;

    /// The train's tinting component found at attach, while it still exists; else null.
    TrainColourTinting* TrainTint() const;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;

  private:
    // Held weakly: the tinting component may be removed (and freed) before this one cleans up.
    std::weak_ptr<TrainComponent> tint_;
};

}  // namespace sy
