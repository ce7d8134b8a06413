#pragma once
// TweenHandle: a value that names one tween or chain of the running engine. It never dangles: once the
// tween has completed or was destroyed, the handle simply reports it as no longer alive.
#include <cstdint>

namespace engine {

class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : id_(id) {}

    std::uint64_t id() const { return id_; }
    bool IsSet() const { return id_ != 0; }
    /// Made, waiting in a chain or running: not yet completed, destroyed or killed.
    bool IsAlive() const;
    /// Starts a tween that was made without starting (Tween::Make). Members of a chain start with it.
    void Play() const;
    /// Ends the tween now where it stands, without its callbacks. A chain takes its tweens with it.
    void Destroy() const;
    /// Holds a running tween where it stands: the engine stops advancing it, and its owner advances it by
    /// hand with Advance (a tween of a chain is the chain's to drive, and is left alone).
    void Pause() const;
    bool IsPaused() const;
    /// Advances a paused tween by `seconds` now. True when it has finished or no longer exists.
    bool Advance(float seconds) const;

    bool operator==(const TweenHandle&) const = default;

  private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
