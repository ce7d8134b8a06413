#pragma once
// RoundInputCamera: gives a round without a camera a top-down one over its tracks once every part has
// joined, so touches always land.
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace sy {

class RoundInputCamera : public engine::Behaviour {
  public:
    engine::Bounds tracks{engine::Vector3(0.0f), engine::Vector3(0.0f)};

    void Start() override;
};

}  // namespace sy
