#pragma once
// ZintuTime: the game's one clock for real calendar time (shipments, objectives, offers, reward timers,
// notifications). It reads the platform's unbiased clock, never the device clock directly; rounds run on
// the engine's frame time instead.
#include <memory>

#include "core/time/date_utils_date_time.h"

namespace sy {

/// The platform's clock: the device's UTC time less a correction in seconds (device time minus true time).
class IUnbiasedClock {
  public:
    virtual ~IUnbiasedClock() = default;
    /// The device's own UTC time, uncorrected.
    virtual DateTime DeviceUtcNow() const = 0;
    /// Seconds the device clock is ahead of true time; 0 when nothing is known.
    virtual double OffsetSeconds() const = 0;

    /// The corrected current time.
    DateTime UtcNow() const;
    DateTime Now() const { return UtcNow().ToLocalTime(); }
};

/// The device clock with the corrections the platform services learn: the offset of a network time answer
/// since the application last started or resumed wins over the platform's kept offset.
class SystemUnbiasedClock : public IUnbiasedClock {
  public:
    DateTime DeviceUtcNow() const override;
    double OffsetSeconds() const override;

    /// Set by the network time query when it answers; cleared when the application resumes.
    void SetNetworkOffset(double seconds);
    void ClearNetworkOffset();
    /// The platform clock plug-in's offset (with earlier network fix-ups); 0 on platforms without one.
    void SetPlatformOffset(double seconds) { platformOffset_ = seconds; }

  private:
    bool hasNetworkOffset_ = false;
    double networkOffset_ = 0.0;
    double platformOffset_ = 0.0;
};

class ZintuTime {
  public:
    /// Days a saved date may lie ahead of now before it counts as corrupt.
    static constexpr long long MAX_DAYS_AHEAD = 3650;

    /// Makes sure a clock is held (the system clock unless one was set). Called at boot and by every read.
    static void Init();
    static DateTime UtcNow();
    static DateTime Now();
    /// A date read from saved data, or UtcNow (logged) when it lies more than 3650 whole days ahead or
    /// before 1970-01-01.
    static DateTime ValidTimeIfCorrupt(const DateTime& date);

    /// Replaces the clock (tests, the platform services); nullptr returns to the system clock on next use.
    static void SetClock(std::shared_ptr<IUnbiasedClock> clock);
    static IUnbiasedClock& Clock();
    /// The clock held (made as by Init), for the platform services that feed its corrections.
    static std::shared_ptr<IUnbiasedClock> SharedClock();

  private:
    static std::shared_ptr<IUnbiasedClock>& unbiasedTime();
};

}  // namespace sy
