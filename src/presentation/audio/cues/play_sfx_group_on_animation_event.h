#pragma once
// PlaySFXGroupOnAnimationEvent: the sound an animation asks for by an event on one of its frames: Play
// plays the component's own group, PlaySFXGroup the group the event names; both while sound effects are
// on.
#include <string>

#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class PlaySFXGroupOnAnimationEvent : public engine::Behaviour {
  public:
    std::string groupname;

    /// Authored: "groupname".
    void Read(const engine::FieldReader& r);
    void Play() const { PlaySFXGroup(groupname); }
    void PlaySFXGroup(const std::string& group) const;
};

}  // namespace sy
