#pragma once
// Protection for one train while the component is attached (boosts and tutorials attach them, often for a
// while): TrainInvincibility makes it unhittable, or able to survive its crashes, with its collision
// warnings silenced; TrainPreventCrashes has a game-ending crash of it prevented instead of carried out.
// Each undoes what it set when it goes (by setting the flags back, not by counting).
#include <memory>

#include "trains/component_base/train_component.h"

namespace sy {

class ComponentTrainInvincibilityData;
class Train;
class TrainCollision;

class TrainInvincibility : public TrainComponent {
  public:
    std::shared_ptr<ComponentTrainInvincibilityData> data;
    /// The collision component it changed, while that lives.
    std::weak_ptr<TrainComponent> disabledCollision;
    /// It silenced the train's warning system.
    bool disabledWarningSystem = false;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;
};

class TrainPreventCrashes : public TrainComponent {
  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;

  private:
    std::weak_ptr<TrainComponent> collision_;
};

}  // namespace sy
