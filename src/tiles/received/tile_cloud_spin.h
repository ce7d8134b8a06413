#pragma once
// TileCloudSpin: turns a received tile slowly about a tilted axis while it floats in the tile cloud.
#include "engine/math/types.h"
#include "engine/object/component.h"

namespace sy {

class TileCloudSpin : public engine::Behaviour {
  public:
    engine::Vector3 primaryAxis{1.0f, 0.2f, 0.0f};
    engine::Vector3 rotateAroundAxis{1.0f, 0.0f, 0.0f};
    float rotationSpeed = 250.0f;  // degrees a second
    float angle = 0.0f;

  protected:
    void Update() override;
};

}  // namespace sy
