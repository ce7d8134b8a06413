#pragma once
// PurchaseRateLimiter: allows a purchase once per authored span and keeps the last purchase time in the
// save under its own key. A limiter left without its own key shares its time with every other such
// limiter; that is reported (file and field) when it is read.
#include <string>

#include "core/time/date_utils_date_time.h"
#include "core/time/time_units.h"
#include "engine/assets/field_reader.h"
#include "engine/object/component.h"

namespace sy::economy {

class PurchaseRateLimiter : public engine::Behaviour {
  public:
    static constexpr const char* DEFAULT_KEY = "SET ME";

    float timeLimit = -1.0f;  // in timeUnit; 0 or below: no limit
    TimeUnit timeUnit = TimeUnit::SECONDS;
    std::string saveKey = DEFAULT_KEY;

    DateTime lastPurchaseTime() const;
    void SetLastPurchaseTime(const DateTime& utc);
    TimeSpan TimeRemaining() const;
    bool IsLimited() const { return TimeRemaining() > TimeSpan::zero(); }
    /// The last purchase is now; the purchase that calls this saves the player data itself.
    void RecordPurchase();

    void Read(const engine::FieldReader& r);
};

}  // namespace sy::economy
