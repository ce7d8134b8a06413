#pragma once
// TrainBoostOnConnection: carries connection-boost settings; nothing acts on them yet.
#include <memory>

#include "trains/component_base/train_component.h"

namespace sy {

class ComponentBoostOnConnectionData;

class TrainBoostOnConnection : public TrainComponentUpdate {
  public:
    std::shared_ptr<ComponentBoostOnConnectionData> data;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override {}
    void TrainUpdate() override {}
    void TrainLateUpdate() override {}
};

}  // namespace sy
