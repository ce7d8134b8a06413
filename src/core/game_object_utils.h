#pragma once
// GameObjectUtils: deferred calls run as routines, and null-safe destruction.
//
// A deferred call started on a component belongs to it: when the component's object is destroyed or
// deactivated first, the routine ends and the action never runs. The forms without a component return
// the routine for the caller to start.
#include <functional>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace sy {

class GameObjectUtils {
  public:
    using Action = std::function<void()>;

    /// Runs `action` once after `delay` seconds of scaled time (a time scale of 0 holds it).
    static engine::Routine ExecuteAfterDelay(float delay, Action action);
    static engine::RoutineHandle ExecuteAfterDelay(engine::Behaviour& component, float delay, Action action);

    /// Runs `action` once the round clock has advanced by `delay` seconds; a delay of 0 or less runs it
    /// within the starting call. For use during a round.
    static engine::Routine ExecuteAfterGameTimeDelay(float delay, Action action);
    static engine::RoutineHandle ExecuteAfterGameTimeDelay(engine::Behaviour& component, float delay,
                                                           Action action);

    /// Runs `action` once `delay` seconds of real time have passed, whatever the time scale; a delay of 0
    /// or less runs it within the starting call.
    static engine::Routine ExecuteAfterRealtimeDelay(float delay, Action action);
    static engine::RoutineHandle ExecuteAfterRealtimeDelay(engine::Behaviour& component, float delay,
                                                           Action action);

    /// Runs `action` on the next frame.
    static engine::Routine ExecuteEndOfFrame(Action action);
    static engine::RoutineHandle ExecuteEndOfFrame(engine::Behaviour& component, Action action);

    /// Destroys the object at the end of the frame when it exists.
    static void SafeDestroy(const engine::Ref<engine::GameObject>& go);

    /// Lets one routine take several timed steps within a single frame.
    class SubFrameWaitForSeconds {
      public:
        explicit SubFrameWaitForSeconds(float yieldSeconds) : yieldSeconds_(yieldSeconds) {}

        /// True: wait for the next frame. False: take one step now and call again in this frame.
        bool Wait(float frameTime);

        float yieldSeconds() const { return yieldSeconds_; }
        void SetYieldSeconds(float v) { yieldSeconds_ = v; }
        float timer() const { return timer_; }
        void SetTimer(float v) { timer_ = v; }

      private:
        float yieldSeconds_;
        float timer_ = 0.0f;
    };
};

}  // namespace sy
