#pragma once
// TrainEnteringSFX: a new train sounds on its locomotive every trigger paired with its destination.
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "presentation/audio/library/sound_library_settings.h"

namespace sy {

class Train;

class TrainEnteringSFX : public engine::Behaviour {
  public:
    std::vector<DestinationSFXPair> destinationSFXs;

    void OnEnable() override;
    void OnDisable() override;
    void HandleTrainSpawned(Train& train);

  private:
    engine::Subscription spawned_;
};

}  // namespace sy
