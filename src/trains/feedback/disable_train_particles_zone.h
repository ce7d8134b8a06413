#pragma once
// DisableTrainParticlesZone: a trigger zone of the level in which a locomotive's engine particles (smoke
// and the like) are switched off; they come back when the locomotive leaves.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class TrainAnimator;

class DisableTrainParticlesZone : public engine::Behaviour {
  public:
    std::vector<engine::Ref<TrainAnimator>> activeTrains;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace sy
