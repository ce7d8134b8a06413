#pragma once
// CurrencyTimeMatrix: turns a length of time into a price (hurrying a shipment), from one authored cost
// per unit of time, drawn on straight lines between the two units around the span.
#include <array>
#include <cstdint>

#include "core/time/date_utils_date_time.h"
#include "core/time/time_units.h"
#include "economy/currency/currency_amount.h"
#include "engine/assets/data_asset.h"

namespace sy::economy {

class CurrencyTimeMatrix : public engine::DataAsset {
  public:
    using TimeUnit = sy::TimeUnit;
    static constexpr std::array<TimeUnit, 5> UNITS{TimeUnit::SECONDS, TimeUnit::MINUTES, TimeUnit::HOURS,
                                                   TimeUnit::DAYS, TimeUnit::WEEKS};

    Currency currency = Currency::Coins();
    std::array<std::int32_t, 5> costMatrix{};  // by unit, in the order of UNITS

    std::int32_t CostOf(TimeUnit unit) const;
    void SetCost(TimeUnit unit, std::int32_t cost);
    CurrencyAmount GetCost(TimeSpan span) const;

    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy::economy
