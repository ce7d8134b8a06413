#pragma once
// AudioListener: where the sound is heard from. Each frame it hands its object's position and right
// direction to the audio manager.
#include "engine/object/component.h"

namespace engine {

class AudioListener : public Behaviour {
  public:
    void LateUpdate() override;
};

}  // namespace engine
