#pragma once
// PlaySFXGroupOnStart: plays a sound group once, when its object first becomes active, if sound effects or
// music are on and the audio manager is there.
#include <string>

#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class PlaySFXGroupOnStart : public engine::Behaviour {
  public:
    std::string sound;

    /// Authored: "sound" (a group name).
    void Read(const engine::FieldReader& r);
    void Start() override;
};

}  // namespace sy
