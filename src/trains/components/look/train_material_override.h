#pragma once
// TrainMaterialOverride: while attached, every mesh of the train (its own object's and its carriages')
// shows the data's replacement material; removing the component gives each mesh its own materials back.
#include <memory>
#include <vector>

#include "engine/object/ref.h"
#include "trains/component_base/train_component.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace sy {

class TrainMaterialOverride : public TrainComponent {
  public:
    /// One replaced renderer and the materials it had.
    struct Replacement {
        engine::Ref<engine::Renderer> renderer;
        std::vector<std::shared_ptr<engine::Material>> previousMaterials;
    };

    std::vector<Replacement> materialOverrides;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
};

}  // namespace sy
