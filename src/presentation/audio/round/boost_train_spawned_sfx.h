#pragma once
// BoostTrainSpawnedSFX: a sound on the locomotive of each train that arrives while a train-wide boost is
// running, when that boost is the one configured (by its id). Listens while enabled.
#include <string>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "presentation/audio/cues/sfx_group_trigger.h"

namespace engine {
class FieldReader;
}

namespace sy {

class Boost_AddComponentToAllTrains;
class Train;

class BoostTrainSpawnedSFX : public engine::Behaviour {
  public:
    /// The id of the boost it reacts to.
    std::string boost;
    SFXGroupTrigger sfxGroup;

    BoostTrainSpawnedSFX() = default;
    /// A copy has the configuration and listens to nothing until enabled.
    BoostTrainSpawnedSFX(const BoostTrainSpawnedSFX& other)
        : Behaviour(other), boost(other.boost), sfxGroup(other.sfxGroup) {}

    /// Authored: "boost" (a boost asset's resource path or its id) and "sfxGroup" (a trigger).
    void Read(const engine::FieldReader& r);
    void OnEnable() override;
    void OnDisable() override;

    void HandleTrainSpawnedWithBoostActive(Train& train, const Boost_AddComponentToAllTrains& active) const;

  private:
    engine::Subscription spawned_;
};

}  // namespace sy
