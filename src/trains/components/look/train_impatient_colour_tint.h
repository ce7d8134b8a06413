#pragma once
// TrainImpatientColourTint: tints the train (through its TrainColourTinting) while its impatience warning
// shows. Off on devices without tinting effects: it then leaves the train at once.
#include <memory>

#include "engine/event/event.h"
#include "trains/component_base/train_component.h"

namespace sy {

class ComponentTrainColourTintingData;
class TrainColourTinting;

class TrainImpatientColourTint : public TrainComponent {
  public:
    std::shared_ptr<ComponentTrainColourTintingData> componentData;

    TrainColourTinting* TrainTint() const;
    void AddTint();
    void RemoveTint();

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;

  private:
    void TrainController_OnImpatienceWarningChanged(bool shown);

    std::weak_ptr<TrainComponent> tint_;
    bool tinted_ = false;
    engine::Subscription postInitialise_;
    engine::Subscription warning_;
};

}  // namespace sy
