/*
 * Does the arithmetic on a short list of currency amounts, with both adding and subtracting going
 * through Get, which keeps names unique.
 */
#include "round/cargo/cargo_currency.h"

namespace sy {

MultiCurrency& MultiCurrency::operator+=(const CurrencyAmount& amount) {
    Get(amount.currency).value += amount.value;
    return *this;
}

MultiCurrency& MultiCurrency::operator+=(const MultiCurrency& other) {
    for (const CurrencyAmount& a : other.amounts_)
        *this += a;
    return *this;
}

MultiCurrency& MultiCurrency::operator-=(const MultiCurrency& other) {
    // Nothing stops at zero: taking 5 from an absent currency leaves an entry of -5.
    for (const CurrencyAmount& a : other.amounts_)
        Get(a.currency).value -= a.value;
    return *this;
}

CurrencyAmount& MultiCurrency::Get(const std::string& currency) {
    for (CurrencyAmount& a : amounts_) {
        if (a.currency == currency) return a;
    }
    // Appending may move the entries, so a reference from an earlier Get must not be kept.
    return amounts_.emplace_back(CurrencyAmount{currency, 0});
}

std::int32_t MultiCurrency::ValueOf(const std::string& currency) const {
    for (const CurrencyAmount& a : amounts_) {
        if (a.currency == currency) return a.value;
    }
    return 0;
}

}  // namespace sy
