#pragma once
// TrainTouch: one touch phase as a train's touch controller gets it. The same three fields as the round's
// GameTouch (the round hands each of its touches over field by field; trains cannot see the round).
#include "engine/math/types.h"

namespace sy {

struct TrainTouch {
    int fingerId = 0;
    /// Where the touch's camera ray meets the ground.
    engine::Vector3 worldPos{0.0f};
    engine::Ray ray;
};

}  // namespace sy
