/*
 * Shows the start date plus elapsed frame seconds while a frame source is set, and the device
 * clock plus a fixed shift afterwards.
 */
#include "core/frame_stepped_clock.h"

#include <chrono>
#include <utility>

namespace sy {

FrameSteppedClock::FrameSteppedClock(SecondsSource frameSeconds, DeviceSource deviceNow)
    : frameSeconds_(std::move(frameSeconds)), deviceNow_(std::move(deviceNow)) {
    start_ = Device();
    startSeconds_ = frameSeconds_ ? frameSeconds_() : 0.0;
}

DateTime FrameSteppedClock::Device() const {
    return deviceNow_ ? deviceNow_() : SystemUnbiasedClock::DeviceUtcNow();
}

DateTime FrameSteppedClock::DeviceUtcNow() const {
    if (!frameSeconds_) return Device() + shiftAfterFrames_;
    const double seconds = frameSeconds_() - startSeconds_;
    return start_ + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}

void FrameSteppedClock::StopFollowingFrames() {
    if (!frameSeconds_) return;
    // The shown time must be read before the source is cleared, since DeviceUtcNow branches on it.
    // Showing 10:00 with the device at 10:03 gives a shift of −3 minutes.
    const DateTime shown = DeviceUtcNow();
    frameSeconds_ = nullptr;
    shiftAfterFrames_ = shown - Device();
}

}  // namespace sy
