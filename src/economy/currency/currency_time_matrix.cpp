/*
 * Prices a time span by picking the two neighbouring units around it and interpolating between
 * their authored costs. From a week upwards the weekly cost is multiplied instead. Costs are
 * stored by position in UNITS, so reading, setting and pricing all go through IndexOf.
 */
#include "economy/currency/currency_time_matrix.h"

#include <cmath>

#include "engine/assets/type_registry.h"

namespace sy::economy {

SY_REGISTER_DATA_ASSET(CurrencyTimeMatrix);

namespace {

// These are the field names that Read looks up under costMatrix, so changing one here means
// changing the authored data too.
const char* UnitName(CurrencyTimeMatrix::TimeUnit u) {
    switch (u) {
        case CurrencyTimeMatrix::TimeUnit::SECONDS:
            return "SECOND";
        case CurrencyTimeMatrix::TimeUnit::MINUTES:
            return "MINUTE";
        case CurrencyTimeMatrix::TimeUnit::HOURS:
            return "HOUR";
        case CurrencyTimeMatrix::TimeUnit::DAYS:
            return "DAY";
        case CurrencyTimeMatrix::TimeUnit::WEEKS:
            return "WEEK";
    }
    return "?";
}

std::size_t IndexOf(CurrencyTimeMatrix::TimeUnit u) {
    for (std::size_t i = 0; i < CurrencyTimeMatrix::UNITS.size(); ++i) {
        if (CurrencyTimeMatrix::UNITS[i] == u) return i;
    }
    return 0;
}

// In the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4. The clamp
// comes before the cast because converting a double outside the range is undefined.
std::int32_t RoundMatrixHalfEven(double v) {
    return static_cast<std::int32_t>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}

}  // namespace

std::int32_t CurrencyTimeMatrix::CostOf(TimeUnit unit) const {
    return costMatrix[IndexOf(unit)];
}

void CurrencyTimeMatrix::SetCost(TimeUnit unit, std::int32_t cost) {
    costMatrix[IndexOf(unit)] = cost;
}

CurrencyAmount CurrencyTimeMatrix::GetCost(TimeSpan span) const {
    const double days = TotalDays(span);
    // Two weeks cost twice the weekly cost. At exactly 7 days the line from day to week also ends
    // on that cost, so the price does not jump.
    if (days >= 7.0) return {currency, RoundMatrixHalfEven(days / 7.0 * CostOf(TimeUnit::WEEKS))};
    const double hours = days * 24.0;
    const double minutes = hours * 60.0;
    // Spans up to and including one minute keep this pair. The price is the same on both sides of
    // a unit's boundary, so it does not matter which pair takes the exact value.
    TimeUnit lower = TimeUnit::SECONDS, upper = TimeUnit::MINUTES;
    if (days >= 1.0) {
        lower = TimeUnit::DAYS;
        upper = TimeUnit::WEEKS;
    } else if (hours > 1.0) {
        lower = TimeUnit::HOURS;
        upper = TimeUnit::DAYS;
    } else if (minutes > 1.0) {
        lower = TimeUnit::MINUTES;
        upper = TimeUnit::HOURS;
    }
    // Seconds taken up to the next whole one, so a part-second still counts as one.
    const double seconds = std::ceil(std::chrono::duration<double>(span).count());
    const auto l = static_cast<double>(TimeUnits::GetSecondsValue(lower)),
               u = static_cast<double>(TimeUnits::GetSecondsValue(upper));
    // The share of the way from the lower unit to the upper: 90 minutes gives (5400 - 3600) /
    // (86400 - 3600), about 0.022, so costs of 10 an hour and 240 a day make 15.
    const auto x = static_cast<float>((seconds - l) / (u - l));
    return {currency, RoundMatrixHalfEven((1.0f - x) * static_cast<float>(CostOf(lower)) +
                                          x * static_cast<float>(CostOf(upper)))};
}

void CurrencyTimeMatrix::Read(const engine::FieldReader& r) {
    currency = Currency(r.Get<std::string>("currency", Currency::COINS));
    const engine::FieldReader costs = r.Child("costMatrix");
    for (TimeUnit unit : UNITS)
        SetCost(unit, costs.Get<std::int32_t>(UnitName(unit)));
}

}  // namespace sy::economy
