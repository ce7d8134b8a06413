#pragma once
// CurrencyCollectionQueue: currency that has been given but whose coins have not landed yet, in six slots
// by origin. Every counter shows a balance less everything queued here, so the count-up happens when an
// amount leaves the queue. A slot is replaced, never edited in place; an emptied currency stays at 0.
#include <array>
#include <cstddef>

#include "economy/currency/multi_currency.h"

namespace sy::economy {

class CurrencyCollectionQueue {
  public:
    static constexpr std::size_t SLOTS = static_cast<std::size_t>(CurrencyQueueID::MAX_QUEUE_COUNT);

    void Add(CurrencyQueueID slot, const CurrencyAmount& amount);
    void Add(const CurrencyAmount& amount) { Add(CurrencyQueueID::NONE, amount); }
    /// Takes the amount out of the slot; false (logged, nothing changed) when the slot holds less.
    bool Remove(CurrencyQueueID slot, const CurrencyAmount& amount);
    bool Remove(const CurrencyAmount& amount) { return Remove(CurrencyQueueID::NONE, amount); }
    /// Empties every amount listed in the slot.
    bool Remove(CurrencyQueueID slot);
    const MultiCurrency& GetFirstMatching(CurrencyQueueID slot) const { return queued_[Index(slot)]; }
    /// The sum of all slots.
    MultiCurrency GetQueuedValue() const;
    bool Any() const;
    void Clear();

  private:
    static std::size_t Index(CurrencyQueueID slot);
    std::array<MultiCurrency, SLOTS> queued_;
};

}  // namespace sy::economy
