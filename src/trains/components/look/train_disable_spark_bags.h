#pragma once
// TrainDisableSparkBags: while attached, the train's spark bags throw no sparks (their overlaps and
// events go on); removing it lets the same spark bags spark again.
#include <vector>

#include "engine/object/ref.h"
#include "trains/component_base/train_component.h"

namespace sy {

class EmitParticlesOnTrainCollision;

class TrainDisableSparkBags : public TrainComponent {
  public:
    std::vector<engine::Ref<EmitParticlesOnTrainCollision>> emitParticles;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
};

}  // namespace sy
