#pragma once
// Resumable routines as C++20 coroutines.
//
//   Routine Blink(Behaviour& self) {
//       co_await WaitSeconds{0.5f};
//       co_await NextFrame{};
//       co_await Other();          // resumes when Other() has finished
//   }
//   StartRoutine(*this, Blink(*this));
//
// A routine started on a behaviour ends when the behaviour is disabled or destroyed. Started routines run
// at once up to their first wait, then resume in the routine phase of the frame (after Update), or after
// rendering for EndOfFrame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/object/object_id.h"

namespace engine {

class Behaviour;

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, Until, EndOfFrame, Child };

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0.0;
        std::int64_t frame = 0;
        std::function<bool()> predicate;
        Handle child;   // the nested routine this one awaits (owned)
        Handle parent;  // the routine awaiting this one
        bool done = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child and resumes when it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept;
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

  private:
    void Reset();
    Handle handle_;
};

// The waits a routine can await.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || !predicate(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsSet() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// Every running routine; the engine ticks it twice a frame.
class RoutineScheduler {
  public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler* Current();

    /// Runs `r` at once up to its first wait; it ends with `owner` (disabled or destroyed).
    RoutineHandle Start(Behaviour& owner, Routine r);
    /// A routine that belongs to no behaviour (ends only by Stop or when it finishes).
    RoutineHandle Start(Routine r);
    void Stop(RoutineHandle h);
    void StopAll(const Behaviour& owner);
    void StopAll();
    bool IsRunning(RoutineHandle h) const;
    int Count() const;

    /// Resumes the routines whose wait is over (the frame's routine phase).
    void Tick();
    /// Resumes the routines waiting for the end of the frame.
    void TickEndOfFrame();

  private:
    struct Task;
    RoutineHandle Add(ObjectId owner, Routine r);
    void TickPhase(bool endOfFrame);
    void Sweep();

    struct Impl;
    Impl* impl_;
};

/// Convenience for behaviours: StartRoutine(*this, Work()).
RoutineHandle StartRoutine(Behaviour& owner, Routine r);
void StopRoutine(RoutineHandle h);
void StopAllRoutines(const Behaviour& owner);

}  // namespace engine
