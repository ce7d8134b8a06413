#pragma once
// TrainAnticipation: whether a train nearing its exit looks forward to it (on its target track) or
// dreads it (on the wrong one); the animator reads it.
#include <memory>

#include "engine/event/event.h"
#include "trains/component_base/train_component.h"

namespace sy {

class ComponentTrainAnticipation;

class TrainAnticipation : public TrainComponentUpdate {
  public:
    enum class AnticipationType { Neutral = 0, Angry = 1, Happy = 2 };

    std::shared_ptr<ComponentTrainAnticipation> data;
    engine::Event<TrainAnticipation&> OnAnticipationChanged;

    AnticipationType Anticipation() const { return anticipationType_; }
    /// Stores a different value and raises OnAnticipationChanged; the same value changes nothing.
    void SetAnticipation(AnticipationType type);
    AnticipationType GetAniticipationType() const { return anticipationType_; }
    /// Within the anticipation distance of the exit (which distance depends on being on the target track).
    bool IsInAnticipationState() const;
    /// The type the train's state calls for now.
    AnticipationType ComputeType() const;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override {}
    void TrainUpdate() override;
    void TrainLateUpdate() override {}

  private:
    AnticipationType anticipationType_ = AnticipationType::Neutral;
};

}  // namespace sy
