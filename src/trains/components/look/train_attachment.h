#pragma once
// TrainAttachment: hangs extra models on chosen carriages while attached; smoke already emitted by an
// attachment fades out after it goes.
#include <memory>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "trains/component_base/train_component.h"

namespace sy {

class ComponentAttachmentData;

class TrainAttachment : public TrainComponent {
  public:
    std::shared_ptr<ComponentAttachmentData> data;
    std::vector<engine::Ref<engine::GameObject>> attachmentsSpawned;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
};

}  // namespace sy
