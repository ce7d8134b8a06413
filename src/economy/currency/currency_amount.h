#pragma once
// CurrencyAmount: an amount of one currency. Every price, reward and queued coin animation is one (or a
// MultiCurrency of several). Arithmetic never changes its operands, and a sum of two currencies keeps both.
#include <cstdint>
#include <functional>
#include <string>

#include "economy/currency/currency.h"
#include "engine/math/types.h"
#include "round/cargo/cargo_currency.h"

namespace engine {
class FieldReader;
}

namespace sy::economy {

class MultiCurrency;

class CurrencyAmount {
  public:
    /// Called after a spend with whether it succeeded and what was asked.
    using OnSpendCurrencyResult = std::function<void(bool success, const CurrencyAmount& amount)>;

    CurrencyAmount() = default;
    CurrencyAmount(std::int32_t v) : value(v) {}  // NOLINT: an integer is an amount of Coins
    CurrencyAmount(Currency c, std::int32_t v) : currency(std::move(c)), value(v) {}
    /// The round's form of an amount (currency name and value).
    explicit CurrencyAmount(const sy::CurrencyAmount& round)
        : currency(round.currency.empty() ? Currency::Coins() : Currency(round.currency)),
          value(round.value) {}
    sy::CurrencyAmount ToRound() const { return {currency.name(), value}; }

    Currency currency = Currency::Coins();
    std::int32_t value = 0;

    friend bool operator==(const CurrencyAmount& a, const CurrencyAmount& b) {
        return a.currency == b.currency && a.value == b.value;
    }
    /// Value times n, in 32-bit arithmetic that wraps.
    friend CurrencyAmount operator*(const CurrencyAmount& a, std::int32_t n);
    /// Value times f rounded to the nearest integer, a half to the even neighbour.
    friend CurrencyAmount operator*(const CurrencyAmount& a, float f);
    /// The two amounts as one bag: amounts of the same currency add up, of two currencies both are kept.
    friend MultiCurrency operator+(const CurrencyAmount& a, const CurrencyAmount& b);

    /// The balance is at least the value.
    bool CanAfford() const;
    /// Gives the amount through the currency manager; false when refused (a negative amount).
    bool AddToBank() const;
    /// The same, first announced for coins flying in from a viewport point.
    bool AddToBank(engine::Vector2 viewportPoint) const;
    /// The same, first announced as waiting in a collection queue.
    bool AddToBank(CurrencyQueueID queue) const;
    /// Spends the amount; the callback (when given) runs after the balance and the manager's events.
    bool SpendAmount(const OnSpendCurrencyResult& callback = {}) const;

    /// "50 Coins"
    std::string ToString() const;

    /// Authored form: {"currency": {"_name": "Coins"}} or {"currency": "Coins"}, and "value".
    static CurrencyAmount Read(const engine::FieldReader& reader);
};

}  // namespace sy::economy
