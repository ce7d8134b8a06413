#pragma once
// TrainWarningEffect: announces a train before it arrives. From the moment the train stands behind its
// entrance until its first carriage enters, particles from the "Particles" pool play on the entrance
// track `distanceInFrontOfEntrance` inside the entrance gate; then the component leaves the train.
#include <memory>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "trains/component_base/train_component.h"

namespace engine {
class ParticleSystem;
}

namespace sy {

class ComponentWarningEffectData;
class Train;

class TrainWarningEffect : public TrainComponent {
  public:
    static constexpr const char* SPAWN_POOL = "Particles";

    std::shared_ptr<ComponentWarningEffectData> data;
    engine::Ref<engine::ParticleSystem> createdParticles;

    void SpawnParticles();
    void ClearParticles();
    /// Where the particles play and how they face, for the train's entrance gate; false without one.
    bool ParticlePlace(engine::Vector3& position, engine::Quaternion& rotation) const;

  protected:
    void AttachedToTrain(ITrainHost& train, const std::shared_ptr<TrainComponentData>& data) override;
    void CleanUp() override;

  private:
    Train* owner() const;
    void Train_OnTrainBeganEntry(Train& train);

    engine::Subscription postInitialise_;
    engine::Subscription beganEntry_;
};

}  // namespace sy
