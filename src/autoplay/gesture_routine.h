#pragma once
// GestureRoutine: a resumable routine that the automated player's controller steps itself, one step per
// frame, instead of the engine's routine scheduler: the controller decides which of its queued gestures
// may advance in a frame. The body waits for the next step with `co_await GestureRoutine::NextStep{}`.
#include <coroutine>
#include <exception>
#include <utility>

namespace sy {

class GestureRoutine {
  public:
    struct promise_type {
        GestureRoutine get_return_object() {
            return GestureRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    /// Waits until the controller steps the routine again (the next frame).
    struct NextStep {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    GestureRoutine() = default;
    GestureRoutine(GestureRoutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    GestureRoutine& operator=(GestureRoutine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    GestureRoutine(const GestureRoutine&) = delete;
    GestureRoutine& operator=(const GestureRoutine&) = delete;
    ~GestureRoutine() { Reset(); }

    /// Runs the routine up to its next wait; true once it has ended (also for an empty routine).
    bool Advance() {
        if (Ended()) return true;
        handle_.resume();
        return handle_.done();
    }
    bool Ended() const { return !handle_ || handle_.done(); }

  private:
    explicit GestureRoutine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

/// One gesture routine in the controller's queue: `queued` gestures wait for their turn, the others run
/// side by side with the first.
struct IEnumeratorEvent {
    GestureRoutine action;
    bool queued = true;
    bool complete = false;

    void SetCompleted() { complete = true; }
    bool IsComplete() const { return complete; }
};

}  // namespace sy
