#pragma once
// TrainMaterialOverride: while attached, every mesh of the train (its own object's and its carriages')
// shows the data's replacement material, one TempReplaceMaterial per mesh; removing the component
// removes those, which gives each mesh its own materials back.
#include <memory>
#include <vector>

#include "core/effects/temp_replace_material.h"
#include "engine/object/ref.h"
#include "trains/component_base/train_component.h"

namespace sy {

class TrainMaterialOverride : public TrainComponent {
  public:
    /// The replacements it made, one per mesh renderer.
    std::vector<engine::Ref<TempReplaceMaterial>> materialOverrides;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
};

}  // namespace sy
