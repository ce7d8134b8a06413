#pragma once
// TrackGateBlocker: a scene component that, before its first frame, blocks for the whole round every gate
// of the level where trains would enter heading `blockHeadingDirection`.
#include "core/heading.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class TrackGateBlocker : public engine::Behaviour {
  public:
    void Start() override;
    void Read(const engine::FieldReader& r);

    Heading blockHeadingDirection = Heading::Right;
    /// The gates it blocked when it started.
    int gatesBlocked = 0;
};

}  // namespace sy
