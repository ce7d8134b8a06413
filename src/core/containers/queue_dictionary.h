#pragma once
// QueueDictionary: first-in-first-out queues kept per key; QueueUtils: helpers for queues.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <type_traits>
#include <unordered_map>

namespace sy {

template <typename KeyType, typename ValueType>
class QueueDictionary {
  public:
    /// Appends `value` to the queue of `key`; a key's queue, once made, is kept even when empty.
    void Enqueue(const KeyType& key, ValueType value) { dictionary[key].push_back(std::move(value)); }

    /// The oldest value queued under `key`, removed; the default value when there is none.
    ValueType Dequeue(const KeyType& key) {
        auto it = dictionary.find(key);
        if (it == dictionary.end() || it->second.empty()) return ValueType{};
        ValueType v = std::move(it->second.front());
        it->second.pop_front();
        return v;
    }

    bool Contains(const KeyType& key, const ValueType& value) const {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) return false;
        return std::find(it->second.begin(), it->second.end(), value) != it->second.end();
    }

    std::unordered_map<KeyType, std::deque<ValueType>> dictionary;
};

class QueueUtils {
  public:
    /// Takes items out oldest first until the queue (std::queue or std::deque) is empty, calling `action`
    /// on each when it is set, so a null action still empties the queue. Items that `action` queues are
    /// taken in the same call.
    template <typename Queue, typename Action>
    static void ForEachDequeue(Queue& queue, const Action& action) {
        while (!queue.empty()) {
            auto item = std::move(queue.front());
            if constexpr (requires { queue.pop_front(); }) {
                queue.pop_front();
            } else {
                queue.pop();
            }
            if constexpr (!std::is_same_v<Action, std::nullptr_t>) {
                if constexpr (std::is_constructible_v<bool, const Action&>) {
                    if (!action) continue;
                }
                action(item);
            }
        }
    }

    /// True when `queue` is null or holds no item.
    template <typename Queue>
    static bool IsNullOrEmpty(const Queue* queue) {
        return queue == nullptr || queue->empty();
    }
};

}  // namespace sy
