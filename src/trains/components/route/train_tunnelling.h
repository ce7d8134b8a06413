#pragma once
// TrainTunnellingComponent: lets a train pass under or over others on the connections the player lays:
// each carriage collides only while it is off a connection.
#include <memory>

#include "trains/component_base/train_component.h"

namespace sy {

class ComponentTunnellingData;

class TrainTunnellingComponent : public TrainComponentUpdate {
  public:
    std::shared_ptr<ComponentTunnellingData> tunnellingData;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override {}
    void TrainUpdate() override;
    void TrainLateUpdate() override {}
};

}  // namespace sy
