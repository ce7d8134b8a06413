/*
 * Does the bookkeeping of currency waiting to be shown, one MultiCurrency per slot. Index checks
 * the slot for every access, and removals are all or nothing.
 */
#include "economy/currency/currency_collection_queue.h"

#include "engine/log/log.h"

namespace sy::economy {

std::size_t CurrencyCollectionQueue::Index(CurrencyQueueID slot) {
    const auto i = static_cast<std::size_t>(slot);
    // A negative slot becomes a huge unsigned number, so this one test catches both ends.
    if (i >= SLOTS) {
        engine::Log::Error("Currency queue slot {0} does not exist; using NONE", static_cast<int>(slot));
        return 0;
    }
    return i;
}

void CurrencyCollectionQueue::Add(CurrencyQueueID slot, const CurrencyAmount& amount) {
    const std::size_t i = Index(slot);
    queued_[i] = queued_[i] + amount;
}

bool CurrencyCollectionQueue::Remove(CurrencyQueueID slot, const CurrencyAmount& amount) {
    const std::size_t i = Index(slot);
    const std::int32_t held = queued_[i].ValueOf(amount.currency);
    // With 30 held, removing 50 changes nothing, while removing 30 leaves 0.
    if (held < amount.value) {
        engine::Log::Error("Can't remove {0} from currency queue: amount: {1}", amount.ToString(),
                           CurrencyAmount(amount.currency, held).ToString());
        return false;
    }
    queued_[i] = queued_[i] - amount;
    return true;
}

bool CurrencyCollectionQueue::Remove(CurrencyQueueID slot) {
    // Iterates over a copy because each Remove below replaces the slot's contents.
    const MultiCurrency listed = queued_[Index(slot)];
    for (const CurrencyAmount& amount : listed.Amounts())
        Remove(slot, amount);
    return true;
}

// 10 Coins in one slot and 5 in another give 15.
MultiCurrency CurrencyCollectionQueue::GetQueuedValue() const {
    MultiCurrency sum;
    for (const MultiCurrency& slot : queued_)
        sum.Add(slot);
    return sum;
}

bool CurrencyCollectionQueue::Any() const {
    for (const MultiCurrency& slot : queued_) {
        if (slot.Any()) return true;
    }
    return false;
}

// Raises no event, so counters notice only when they next read the queue.
void CurrencyCollectionQueue::Clear() {
    for (MultiCurrency& slot : queued_)
        slot = MultiCurrency();
}

}  // namespace sy::economy
