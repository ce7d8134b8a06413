#pragma once
// A clock set by hand: the unbiased clock for tests and tools that need a fixed or stepped calendar time.
#include "core/time/zintu_time.h"

namespace sy {

class ManualUnbiasedClock : public IUnbiasedClock {
  public:
    explicit ManualUnbiasedClock(DateTime deviceUtc = {}, double offsetSeconds = 0.0)
        : deviceUtc_(deviceUtc), offset_(offsetSeconds) {}

    DateTime DeviceUtcNow() const override { return deviceUtc_; }
    double OffsetSeconds() const override { return offset_; }

    void SetDeviceUtc(DateTime utc) { deviceUtc_ = utc; }
    void SetOffsetSeconds(double seconds) { offset_ = seconds; }
    void Advance(TimeSpan span) { deviceUtc_ = deviceUtc_ + span; }

  private:
    DateTime deviceUtc_;
    double offset_;
};

}  // namespace sy
