#pragma once
// CoroutineRunner: the one long-lived component, made on demand and kept across scene loads, on which
// any code starts routines that must outlive whoever started them. It also runs callbacks on its next
// frame, and it is the main thread's end of the queue through which other threads hand it work.
#include <functional>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace sy {

class CoroutineRunner : public engine::Behaviour {
  public:
    using Action = std::function<void()>;

    /// The shared runner, made when none is alive (null only without a running engine).
    static CoroutineRunner* instance();
    /// Makes the runner on an object named "CoroutineRunner" kept across scene loads, unless one is alive.
    static void CreateInstance();

    /// Runs `action` on the shared runner after `delay` seconds of scaled time.
    static engine::RoutineHandle DoAfterDelay(float delay, Action action);
    /// Stops a routine of the shared runner.
    static void EndCoroutine(engine::RoutineHandle routine);
    /// Runs `action` once, in the runner's next frame.
    static void CallbackThisFrame(Action action);
    /// For any thread: queues `action` to run on the main thread in the runner's next frame, in arrival
    /// order. A null action is ignored. Only the main thread may make the runner; the queue waits for it.
    static void RunOnGameThread(Action action);

    void Update() override;

  private:
    static void RunLogged(const Action& action, const char* what);

    std::vector<Action> CallBackThisFrameOnUpdate;
    static inline engine::Ref<CoroutineRunner> _instance;
};

}  // namespace sy
