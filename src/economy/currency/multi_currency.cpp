/*
 * Keeps the amounts in a vector that is searched from the front by currency. Get is the lookup
 * that adds a missing entry, and adding, subtracting and capping build on it, while ValueOf and
 * the comparison go through Find and leave the bag alone. Banking and spending pass the entries on
 * one by one, with spending checking the whole bag first.
 */
#include "economy/currency/multi_currency.h"

#include <fmt/format.h>

#include <cmath>

#include "economy/currency/currency_manager.h"

namespace sy::economy {

MultiCurrency::MultiCurrency(const sy::MultiCurrency& round) {
    // Going through Add merges a currency that is listed twice into one entry.
    for (const sy::CurrencyAmount& a : round.amounts())
        Add(CurrencyAmount(a));
}

CurrencyAmount* MultiCurrency::Find(const Currency& currency) {
    for (CurrencyAmount& a : amounts_) {
        if (a.currency == currency) return &a;
    }
    return nullptr;
}

const CurrencyAmount* MultiCurrency::Find(const Currency& currency) const {
    for (const CurrencyAmount& a : amounts_) {
        if (a.currency == currency) return &a;
    }
    return nullptr;
}

CurrencyAmount& MultiCurrency::Get(const Currency& currency) {
    if (CurrencyAmount* found = Find(currency)) return *found;
    // This may move the vector's storage, so a reference from an earlier Get must not be used
    // after another currency is added.
    amounts_.emplace_back(currency, 0);
    return amounts_.back();
}

std::int32_t MultiCurrency::ValueOf(const Currency& currency) const {
    const CurrencyAmount* found = Find(currency);
    return found ? found->value : 0;
}

MultiCurrency& MultiCurrency::Add(const CurrencyAmount& amount) {
    Get(amount.currency).value += amount.value;
    return *this;
}

MultiCurrency& MultiCurrency::Add(const MultiCurrency& other) {
    // A bag can be added to itself: its currencies are all present, so Get does not grow the
    // vector under the loop.
    for (const CurrencyAmount& a : other.amounts_)
        Add(a);
    return *this;
}

MultiCurrency& MultiCurrency::Subtract(const CurrencyAmount& amount) {
    // A currency the bag lacks starts at 0 and goes below it: taking 30 leaves an entry of -30.
    Get(amount.currency).value -= amount.value;
    return *this;
}

MultiCurrency& MultiCurrency::Subtract(const MultiCurrency& other) {
    for (const CurrencyAmount& a : other.amounts_)
        Subtract(a);
    return *this;
}

MultiCurrency& MultiCurrency::CapAmount(const CurrencyAmount& amount) {
    CurrencyAmount& entry = Get(amount.currency);
    // An upper limit only: a cap of 50 turns 80 into 50 and leaves 20 alone. A missing currency
    // gains an entry of 0, or the cap itself if that is negative.
    entry.value = std::min(entry.value, amount.value);
    return *this;
}

bool MultiCurrency::Any() const {
    for (const CurrencyAmount& a : amounts_) {
        if (a.value > 0) return true;
    }
    return false;
}

bool MultiCurrency::CanAfford() const {
    // Entries are judged one at a time against the balance, which is enough because no two share a
    // currency.
    for (const CurrencyAmount& a : amounts_) {
        if (!a.CanAfford()) return false;
    }
    return true;
}

void MultiCurrency::AddToBank() const {
    for (const CurrencyAmount& a : amounts_)
        a.AddToBank();
}

void MultiCurrency::AddToBank(engine::Vector2 viewportPoint) const {
    for (const CurrencyAmount& a : amounts_)
        a.AddToBank(viewportPoint);
}

void MultiCurrency::AddToBank(CurrencyQueueID queue) const {
    for (const CurrencyAmount& a : amounts_)
        a.AddToBank(queue);
}

bool MultiCurrency::SpendAmount() const {
    // All or nothing: a bag whose second entry cannot be paid must not have taken the first.
    bool affordable = true;
    for (const CurrencyAmount& a : amounts_) {
        // The manager refuses to spend a negative amount, so such an entry counts as unpayable
        // here, before anything is taken. The loop goes on after a failure so that the remaining
        // unpayable entries are announced too.
        if (a.value < 0 || !a.CanAfford()) {
            affordable = false;
            CurrencyManager::OnAttemptSpendCurrencyFailed.Invoke(a.currency);
        }
    }
    if (!affordable) return false;
    for (const CurrencyAmount& a : amounts_)
        a.SpendAmount();
    return true;
}

MultiCurrency operator*(const MultiCurrency& a, float f) {
    MultiCurrency out;
    for (const CurrencyAmount& e : a.amounts_) {
        // floor goes down for negative values as well: 5 times 0.5 gives 2, but -5 times 0.5 gives
        // -3. The product is clamped below because an oversized double cannot be cast to 32 bits.
        const double v = std::floor(static_cast<double>(e.value) * static_cast<double>(f));
        out.amounts_.emplace_back(e.currency,
                                  static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)));
    }
    return out;
}

bool operator==(const MultiCurrency& a, const MultiCurrency& b) {
    for (const CurrencyAmount& e : a.amounts_) {
        if (b.ValueOf(e.currency) != e.value) return false;
    }
    // The first loop misses currencies that only b holds: an empty bag would otherwise equal one
    // with 5 coins.
    for (const CurrencyAmount& e : b.amounts_) {
        if (a.ValueOf(e.currency) != e.value) return false;
    }
    return true;
}

std::string MultiCurrency::ToString() const {
    std::string s = "[MultiCurrency: ";
    for (const CurrencyAmount& a : amounts_)
        s += fmt::format("{0} +{1} ", a.currency.ToString(), a.value);
    return s + "]";
}

}  // namespace sy::economy
