#pragma once
// The calendar clock of a run that steps fixed frames (headless and offscreen runs): it reads the device
// clock once, when it is made, and from then on advances with the engine's frame clock. Shipment timers,
// shop limits and objective deadlines then fall due after the same frames on a fast machine and on a slow
// one, so a run with a given seed repeats.
#include <functional>
#include <utility>

#include "core/time/zintu_time.h"
#include "engine/event/event.h"

namespace sy {

class FrameSteppedClock : public SystemUnbiasedClock {
  public:
    using SecondsSource = std::function<double()>;
    using DeviceSource = std::function<DateTime()>;

    /// `frameSeconds` reads the frame clock's seconds; `deviceNow` is the device clock (the system clock
    /// unless a test gives its own).
    explicit FrameSteppedClock(SecondsSource frameSeconds, DeviceSource deviceNow = {});

    DateTime DeviceUtcNow() const override;

    /// The frame clock goes away (the engine quits): from now on the clock runs with the device clock
    /// again, on from the time it shows now, so it never jumps.
    void StopFollowingFrames();
    bool followsFrames() const { return static_cast<bool>(frameSeconds_); }
    /// Keeps the subscription that stops the following when the frame clock's engine quits.
    void HoldUntilQuit(engine::Subscription quit) { untilQuit_ = std::move(quit); }

  private:
    DateTime Device() const;

    SecondsSource frameSeconds_;
    DeviceSource deviceNow_;
    DateTime start_;
    double startSeconds_ = 0.0;
    TimeSpan shiftAfterFrames_{};  // what the device clock is behind the time shown once frames stop
    engine::Subscription untilQuit_;
};

}  // namespace sy
