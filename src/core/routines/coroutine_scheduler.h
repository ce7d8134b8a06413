#pragma once
// CoroutineScheduler: routines advanced by hand by their owner (each world-map UI state advances its own
// in its state update), waiting in the owner's own frames and seconds rather than the engine's.
//
//   ScheduledRoutine Blink() {
//       co_yield WaitForStateSeconds(0.5f);  // half a second of the owner's time
//       co_yield 3;                          // three passes
//       co_yield nullptr;                    // the next pass
//       co_yield other;                      // until another node of the same scheduler has finished
//   }
//
// Any other yielded value is refused: the pass throws std::invalid_argument.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/routine/routine.h"

namespace sy {

class CoroutineNode;

/// A wait counted in the scheduler's own seconds.
struct WaitForStateSeconds {
    explicit WaitForStateSeconds(float seconds) : time(seconds) {}
    float time;
};

/// What a scheduled routine yielded at its last step.
struct ScheduledYield {
    enum class Kind { None, Frames, Seconds, Node, StateSeconds, EngineSeconds, Unsupported };
    Kind kind = Kind::None;
    int frames = 0;
    float seconds = 0.0f;
    std::shared_ptr<CoroutineNode> node;
    std::string typeName;  // for refused values

    /// The readable name of a type, as the refusal message shows it.
    static std::string TypeName(const std::type_info& type);

    template <typename V>
    static ScheduledYield From(V&& value) {
        using D = std::remove_cvref_t<V>;
        ScheduledYield y;
        if constexpr (std::is_same_v<D, std::nullptr_t>) {
            y.kind = Kind::None;
        } else if constexpr (std::is_same_v<D, int>) {
            y.kind = Kind::Frames;
            y.frames = value;
        } else if constexpr (std::is_same_v<D, float>) {
            y.kind = Kind::Seconds;
            y.seconds = value;
        } else if constexpr (std::is_same_v<D, std::shared_ptr<CoroutineNode>>) {
            y.kind = value ? Kind::Node : Kind::None;
            y.node = value;
        } else if constexpr (std::is_same_v<D, WaitForStateSeconds>) {
            y.kind = Kind::StateSeconds;
            y.seconds = value.time;
        } else if constexpr (std::is_same_v<D, engine::WaitSeconds>) {
            y.kind = Kind::EngineSeconds;
            y.typeName = TypeName(typeid(D));
        } else {
            y.kind = Kind::Unsupported;
            y.typeName = TypeName(typeid(D));
        }
        return y;
    }
};

/// A routine for a CoroutineScheduler: a coroutine that co_yields its waits.
class ScheduledRoutine {
  public:
    struct promise_type {
        ScheduledYield current;
        std::exception_ptr error;

        ScheduledRoutine get_return_object() {
            return ScheduledRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        template <typename V>
        std::suspend_always yield_value(V&& value) {
            current = ScheduledYield::From(std::forward<V>(value));
            return {};
        }
    };

    ScheduledRoutine() = default;
    ScheduledRoutine(ScheduledRoutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    ScheduledRoutine& operator=(ScheduledRoutine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ScheduledRoutine(const ScheduledRoutine&) = delete;
    ScheduledRoutine& operator=(const ScheduledRoutine&) = delete;
    ~ScheduledRoutine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    /// Runs to the next yield. False once the routine has ended; rethrows what the routine threw.
    bool MoveNext();
    const ScheduledYield& Current() const { return handle_.promise().current; }

  private:
    explicit ScheduledRoutine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

/// One routine of a scheduler, in the scheduler's list (the newest stands first).
class CoroutineNode {
  public:
    static constexpr int NO_FRAME_WAIT = -1;
    static constexpr float NO_TIME_WAIT = -1.0f;

    explicit CoroutineNode(ScheduledRoutine routine) : fiber(std::move(routine)) {}

    CoroutineNode* listPrevious = nullptr;
    std::shared_ptr<CoroutineNode> listNext;
    ScheduledRoutine fiber;
    bool finished = false;
    int waitForFrame = NO_FRAME_WAIT;
    float waitForTime = NO_TIME_WAIT;
    std::shared_ptr<CoroutineNode> waitForCoroutine;

  private:
    friend class CoroutineScheduler;
    bool inList_ = false;
};

class CoroutineScheduler {
  public:
    CoroutineScheduler() = default;
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    /// Puts the routine first in the list; its first step runs in the next pass. Null for no routine.
    std::shared_ptr<CoroutineNode> StartCoroutine(ScheduledRoutine routine);
    /// Drops every routine (they are not marked finished).
    void StopAllCoroutines();
    bool HasCoroutines() const { return first_ != nullptr; }
    int CountCoroutines() const;

    /// One pass after `elapsed` seconds of the owner's time.
    void UpdateAllCoroutines(float elapsed);
    /// One pass at the given frame and time.
    void UpdateAllCoroutines(int frame, float time);

    int currentFrame() const { return currentFrame_; }
    float currentTime() const { return currentTime_; }

  private:
    void Advance(const std::shared_ptr<CoroutineNode>& node);
    void Unlink(CoroutineNode& node);

    std::shared_ptr<CoroutineNode> first_;
    int currentFrame_ = 0;
    float currentTime_ = 0.0f;
};

}  // namespace sy
