#pragma once
// TrainCargoSFX: in a crash, every unit of cargo the two trains carry sounds by its category (splintering
// crates, a piano's last chord, startled chickens).
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "presentation/audio/library/sound_library_settings.h"

namespace sy {

class Train;
struct TrainCollisionData;

class TrainCargoSFX : public engine::Behaviour {
  public:
    CargoSoundSettings sounds;

    void OnEnable() override;
    void OnDisable() override;
    void HandleCollision(const TrainCollisionData& data);

  private:
    void SoundCargoOf(const Train& train);
    engine::Subscription collision_;
};

}  // namespace sy
