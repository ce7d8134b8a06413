#pragma once
// MultiCurrency: a bag of amounts of several currencies, at most one entry per currency, in the order the
// currencies were first added. Reading never adds an entry; a currency the bag lacks counts as 0.
// Spending a bag is all or nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/currency/currency_amount.h"

namespace sy::economy {

class MultiCurrency {
  public:
    MultiCurrency() = default;
    explicit MultiCurrency(const CurrencyAmount& amount) { Add(amount); }
    /// The round's bag.
    explicit MultiCurrency(const sy::MultiCurrency& round);

    /// The entry of a currency, added at 0 when missing (for callers that change it in place).
    CurrencyAmount& Get(const Currency& currency);
    /// The value of a currency, 0 when missing; adds nothing.
    std::int32_t ValueOf(const Currency& currency) const;
    /// The amount of a currency (value 0 when missing); adds nothing.
    CurrencyAmount AmountOf(const Currency& currency) const { return {currency, ValueOf(currency)}; }
    const std::vector<CurrencyAmount>& Amounts() const { return amounts_; }

    MultiCurrency& Add(const CurrencyAmount& amount);
    MultiCurrency& Add(const MultiCurrency& other);
    MultiCurrency& Subtract(const CurrencyAmount& amount);
    MultiCurrency& Subtract(const MultiCurrency& other);
    /// The currency's entry becomes the smaller of its value and the given value.
    MultiCurrency& CapAmount(const CurrencyAmount& amount);
    void Clear() { amounts_.clear(); }
    void Reset() { amounts_.clear(); }

    /// Some entry is above 0.
    bool Any() const;
    /// Every entry can be paid; an empty bag can.
    bool CanAfford() const;
    /// Gives every entry, in order, zero entries included.
    void AddToBank() const;
    void AddToBank(engine::Vector2 viewportPoint) const;
    void AddToBank(CurrencyQueueID queue) const;
    /// Spends every entry, or none when one of them cannot be paid (each unpaid one is reported as a
    /// failed spend); true when spent.
    bool SpendAmount() const;

    friend MultiCurrency operator+(const MultiCurrency& a, const CurrencyAmount& b) {
        return MultiCurrency(a).Add(b);
    }
    friend MultiCurrency operator+(const MultiCurrency& a, const MultiCurrency& b) {
        return MultiCurrency(a).Add(b);
    }
    friend MultiCurrency operator-(const MultiCurrency& a, const CurrencyAmount& b) {
        return MultiCurrency(a).Subtract(b);
    }
    friend MultiCurrency operator-(const MultiCurrency& a, const MultiCurrency& b) {
        return MultiCurrency(a).Subtract(b);
    }
    /// Each value times f, rounded down.
    friend MultiCurrency operator*(const MultiCurrency& a, float f);
    /// Every currency of either bag has the same value in both (missing counts as 0).
    friend bool operator==(const MultiCurrency& a, const MultiCurrency& b);

    /// "[MultiCurrency: [Coins:250] +50 ]"
    std::string ToString() const;

  private:
    CurrencyAmount* Find(const Currency& currency);
    const CurrencyAmount* Find(const Currency& currency) const;

    std::vector<CurrencyAmount> amounts_;
};

}  // namespace sy::economy
