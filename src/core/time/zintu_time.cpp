/*
 * Supplies the game's calendar time from one shared clock. The current time is the device's UTC
 * time less an offset, the network's when one is set and the platform's otherwise. Clock and
 * SharedClock create a SystemUnbiasedClock when there is none, so callers need not run Init first.
 */
#include "core/time/zintu_time.h"

#include <cmath>
#include <utility>

#include "engine/log/log.h"

namespace sy {

DateTime IUnbiasedClock::UtcNow() const {
    // A positive offset means the device is ahead: 12:00:30 with an offset of 30 gives 12:00:00.
    const auto correction =
        std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(OffsetSeconds()));
    return DeviceUtcNow() - correction;
}

DateTime SystemUnbiasedClock::DeviceUtcNow() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return {std::chrono::duration_cast<TimeSpan>(now), DateTimeKind::Utc};
}

double SystemUnbiasedClock::OffsetSeconds() const {
    // The separate flag lets a network offset of exactly 0 win over the platform's.
    return hasNetworkOffset_ ? networkOffset_ : platformOffset_;
}

void SystemUnbiasedClock::SetNetworkOffset(double seconds) {
    // NaN or infinity cannot become ticks, so the previous offset stays in force.
    if (!std::isfinite(seconds)) return;
    hasNetworkOffset_ = true;
    networkOffset_ = seconds;
}

void SystemUnbiasedClock::ClearNetworkOffset() {
    hasNetworkOffset_ = false;
    networkOffset_ = 0.0;
}

std::shared_ptr<IUnbiasedClock>& ZintuTime::unbiasedTime() {
    static std::shared_ptr<IUnbiasedClock> clock;  // the game's one calendar clock
    return clock;
}

void ZintuTime::Init() {
    if (!unbiasedTime()) unbiasedTime() = std::make_shared<SystemUnbiasedClock>();
}

IUnbiasedClock& ZintuTime::Clock() {
    Init();
    return *unbiasedTime();
}

std::shared_ptr<IUnbiasedClock> ZintuTime::SharedClock() {
    Init();
    return unbiasedTime();
}

// After a null, the next access creates a new SystemUnbiasedClock.
void ZintuTime::SetClock(std::shared_ptr<IUnbiasedClock> clock) {
    unbiasedTime() = std::move(clock);
}

DateTime ZintuTime::UtcNow() {
    return Clock().UtcNow();
}

DateTime ZintuTime::Now() {
    return Clock().Now();
}

DateTime ZintuTime::ValidTimeIfCorrupt(const DateTime& date) {
    const DateTime now = UtcNow();
    const TimeSpan ahead = date - now;
    // Dates before 1970 cannot come from the game; they are as broken as dates far in the future.
    const bool beforeEpoch = date.ToUniversalTime().ticks.count() < 0;
    // WholeDays drops the fraction, so a date passes until it is a full MAX_DAYS_AHEAD + 1 days
    // ahead.
    if (WholeDays(ahead) <= MAX_DAYS_AHEAD && !beforeEpoch) return date;
    engine::Log::Error("Corrupt time value found: {0} now:{1} days:{2}", date.ToString(), now.ToString(),
                       TotalDays(ahead));
    return now;
}

}  // namespace sy
