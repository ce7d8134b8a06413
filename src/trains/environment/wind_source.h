#pragma once
// The wind as train engines see it. The round's wind manager registers itself as the current source while
// it exists; without one there is no wind.
#include "engine/math/types.h"

namespace sy {

class IWindSource {
  public:
    virtual ~IWindSource() = default;
    virtual float strength() const = 0;
    /// Unit direction the wind blows towards.
    virtual engine::Vector3 direction() const = 0;
    /// The wind settings' train speed curve at `x` (positive with the wind, negative against it).
    virtual float TrainSpeedMultiplier(float x) const = 0;

    static IWindSource* Current();
    static void SetCurrent(IWindSource* source);
};

}  // namespace sy
