/*
 * Derives the wait until the next purchase from a time stamp in the active save. Nothing counts
 * down: TimeRemaining is worked out afresh on each call, and RecordPurchase restarts the wait by
 * moving the stamp to now.
 */
#include "economy/purchase/purchase_rate_limiter.h"

#include "core/time/zintu_time.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/save/active_save.h"

namespace sy::economy {

SY_REGISTER_COMPONENT(PurchaseRateLimiter);

void PurchaseRateLimiter::Read(const engine::FieldReader& r) {
    r.Read("timeLimit", timeLimit);
    const int unit = r.Get<int>("timeUnit", 0);
    // Checked as a plain number before the cast to the enum below.
    if (unit < 0 || unit > 3) r.Fail("timeUnit", "expected 0 to 3 (seconds, minutes, hours, days)");
    timeUnit = static_cast<TimeUnit>(unit);
    r.Read("saveKey", saveKey);
    if (timeLimit > 0.0f && (saveKey.empty() || saveKey == DEFAULT_KEY))
        engine::Log::Error(
            "{0}: field '{1}' is \"{2}\": this rate limiter shares its last purchase time with "
            "every other limiter without a key of its own",
            r.file(), r.FieldPath("saveKey"), saveKey);
}

DateTime PurchaseRateLimiter::lastPurchaseTime() const {
    PlayerDataStore* save = ActiveSave();
    // Without a save the date lies far in the past, so an ordinary limit reads as already over.
    return save ? save->GetTimeStamp(saveKey) : DateTime::FromCivil(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);
}

void PurchaseRateLimiter::SetLastPurchaseTime(const DateTime& utc) {
    if (PlayerDataStore* save = ActiveSave()) save->SetTimeStamp(saveKey, utc);
}

TimeSpan PurchaseRateLimiter::TimeRemaining() const {
    if (!(timeLimit > 0.0f)) return TimeSpan::zero();
    // A 4-hour limit and a purchase at 10:00 leave 1:30 at 12:30; at 15:00 the result is negative
    // and becomes zero.
    const TimeSpan left =
        lastPurchaseTime() + TimeUnits::GetAsTimeSpan(timeUnit, timeLimit) - ZintuTime::UtcNow();
    return left > TimeSpan::zero() ? left : TimeSpan::zero();
}

void PurchaseRateLimiter::RecordPurchase() {
    SetLastPurchaseTime(ZintuTime::UtcNow());
}

}  // namespace sy::economy
