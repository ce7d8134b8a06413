/*
 * Scales, adds, banks, spends and reads amounts of a single currency. The operators build new
 * values, while the bank and spend calls pass currency and value to the one CurrencyManager and
 * return its verdict, so no balance is held here.
 */
#include "economy/currency/currency_amount.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "economy/currency/currency_manager.h"
#include "economy/currency/multi_currency.h"
#include "engine/assets/field_reader.h"

namespace sy::economy {

namespace {

// Keeps the low 32 bits, going through unsigned types so the wrap is well defined: 2147483647 * 2
// = 4294967294 comes back as -2.
std::int32_t Wrap(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

/// Nearest integer, halves to even, held within the 32-bit range.
std::int32_t RoundHalfEven(double v) {
    const double r = std::nearbyint(v);
    // The negated comparison is also true for NaN, which therefore becomes the minimum instead of
    // reaching an undefined cast.
    if (!(r > std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (!(r < std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

}  // namespace

CurrencyAmount operator*(const CurrencyAmount& a, std::int32_t n) {
    return {a.currency, Wrap(static_cast<std::int64_t>(a.value) * n)};
}

CurrencyAmount operator*(const CurrencyAmount& a, float f) {
    // Both factors widen to double first, since a float cannot hold every integer above 16777216.
    // 5 * 0.5f gives 2.5, which rounds to 2.
    return {a.currency, RoundHalfEven(static_cast<double>(a.value) * static_cast<double>(f))};
}

MultiCurrency operator+(const CurrencyAmount& a, const CurrencyAmount& b) {
    MultiCurrency sum(a);
    return sum.Add(b);
}

bool CurrencyAmount::CanAfford() const {
    // Only compares and reserves nothing; SpendAmount does not call it and relies on the manager's
    // own answer.
    return currency.balance() >= value;
}

bool CurrencyAmount::AddToBank() const {
    return CurrencyManager::Instance().GiveCurrency(currency, value);
}

bool CurrencyAmount::AddToBank(engine::Vector2 viewportPoint) const {
    return CurrencyManager::Instance().GiveCurrency(currency, value, viewportPoint);
}

bool CurrencyAmount::AddToBank(CurrencyQueueID queue) const {
    return CurrencyManager::Instance().GiveCurrency(currency, value, queue);
}

bool CurrencyAmount::SpendAmount(const OnSpendCurrencyResult& callback) const {
    const bool spent = CurrencyManager::Instance().SpendCurrency(currency, value);
    if (callback) callback(spent, *this);
    return spent;
}

std::string CurrencyAmount::ToString() const {
    return fmt::format("{0} {1}", value, currency.name());
}

CurrencyAmount CurrencyAmount::Read(const engine::FieldReader& reader) {
    CurrencyAmount amount;
    if (reader.Has("currency")) {
        const nlohmann::json& c = reader.json().at("currency");
        std::string name;
        if (c.is_string()) {
            name = c.get<std::string>();
        } else if (c.is_object() && c.contains("_name") && c.at("_name").is_string()) {
            name = c.at("_name").get<std::string>();
        } else {
            reader.Fail("currency", "expected a currency name or {\"_name\": ...}");
        }
        // An empty name is reported as a failure, whereas an absent "currency" key leaves the
        // default, Coins.
        if (name.empty()) reader.Fail("currency", "the currency has no name");
        amount.currency = Currency(name);
    }
    amount.value = reader.Get<std::int32_t>("value", 0);
    return amount;
}

}  // namespace sy::economy
