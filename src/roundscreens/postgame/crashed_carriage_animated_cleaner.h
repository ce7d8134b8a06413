#pragma once
// CrashedCarriageAnimatedCleaner: clears a wreck with an animation. Each piece floats up to a common height,
// flies off by a common offset and goes back to its pool; carriages also shrink or grow to a common scale
// and the stars they dropped are collected for the player between the float and the fly-off. A record of
// settings whose two routines run on the component that embeds it.
#include <functional>
#include <vector>

#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace engine {
class Transform;
}

namespace sy {

class Carriage;
class TrainStarObject;

class CrashedCarriageAnimatedCleaner {
  public:
    /// Told of each carriage as it goes back to its pool, with its rigid body's transform; the owner
    /// points it at the round's crash manager, whose crash scoring pays for each carriage. Unset: nobody.
    std::function<void(engine::Transform&)> onCarriagePopped;

    engine::Vector3 sendOffPosition{500.0f, 70.0f, 100.0f};
    engine::Vector3 sendOffScale{1.0f, 1.0f, 1.0f};
    float delayBeforeCarriageCollection = 0.0f;
    float carFloatDuration = 0.6f;
    float carFloatDelay = 0.4f;
    engine::EaseType carFloatEase = engine::EaseType::CircOut;
    float carFlyDuration = 0.5f;
    float carFlyDelay = 0.1f;
    engine::EaseType carFlyEase = engine::EaseType::CircIn;

    /// One loose piece of crashed cargo and what gives it back to its pool once it has flown.
    struct CargoPiece {
        std::vector<engine::Ref<engine::Transform>> freeBodies;
        std::function<void()> returnToPool;
    };

    /// Floats and flies the carriages off, collects the stars between (a null list collects none) and
    /// gives the carriages back to their pool.
    engine::Routine CleanUpCarriageCoroutine(std::vector<Carriage*> carriages,
                                             const std::vector<TrainStarObject*>* stars) const;
    /// Floats and flies the cargo's free bodies off over fixed times, then gives each piece back.
    engine::Routine CleanUpCargoCoroutine(std::vector<CargoPiece> cargo) const;

  private:
    struct Move {
        engine::Ref<engine::Transform> target;
        bool world = false;
        engine::Vector3 from{0.0f};
        engine::Vector3 to{0.0f};
        engine::Vector3 scaleFrom{1.0f};
        engine::Vector3 scaleTo{1.0f};
        bool scales = false;
        float delay = 0.0f;
        float duration = 0.0f;
        engine::EaseType ease = engine::EaseType::Linear;
        float elapsed = 0.0f;
    };
    /// Advances every move by the frame time; true while any is still running.
    static bool Step(std::vector<Move>& moves, float dt);
    Move FloatUp(engine::Transform& t) const;
    Move FlyOff(engine::Transform& t, bool scale) const;
};

}  // namespace sy
