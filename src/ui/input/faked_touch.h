#pragma once
// One injected touch, field by field as the device reports a touch.
#include "engine/input/input.h"

namespace sy {

struct FakedTouch {
    int fingerId = 0;
    engine::Vector2 position{0.0f};
    engine::Vector2 rawPosition{0.0f};
    engine::Vector2 deltaPosition{0.0f};
    float deltaTime = 0.0f;
    int tapCount = 1;
    engine::TouchPhase phase = engine::TouchPhase::Began;

    static FakedTouch From(const engine::Touch& t) {
        return FakedTouch{t.fingerId, t.position, t.position, t.deltaPosition, 0.0f, t.tapCount, t.phase};
    }
    engine::Touch ToTouch() const {
        return engine::Touch{fingerId, position, deltaPosition, phase, tapCount};
    }
};

}  // namespace sy
