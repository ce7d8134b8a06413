#pragma once
// A queue that hands out items by ascending key and, within one key, first in first out.
#include <deque>
#include <map>
#include <stdexcept>
#include <utility>

namespace sy {

template <typename T, typename SortKey>
class PriorityQueue {
  public:
    bool IsEmpty() const { return totalSize_ == 0; }
    int Count() const { return totalSize_; }

    void Enqueue(T item, const SortKey& prio) {
        storage_[prio].push_back(std::move(item));
        ++totalSize_;
    }

    /// The oldest item of the lowest key that has one.
    T Dequeue() {
        if (IsEmpty()) throw std::logic_error("Please check that priorityQueue is not empty before dequeing");
        for (auto& [key, queue] : storage_) {
            if (queue.empty()) continue;
            return Take(queue);
        }
        throw std::logic_error("Please check that priorityQueue is not empty before dequeing");
    }

    /// The oldest item under exactly `prio`; throws std::out_of_range when that key holds none.
    T Dequeue(const SortKey& prio) {
        auto it = storage_.find(prio);
        if (it == storage_.end() || it->second.empty())
            throw std::out_of_range("The priority queue holds no item under that key");
        return Take(it->second);
    }

    const T& Peek() const {
        for (const auto& [key, queue] : storage_) {
            if (!queue.empty()) return queue.front();
        }
        throw std::logic_error("Please check that priorityQueue is not empty before peeking");
    }

  private:
    T Take(std::deque<T>& queue) {
        T item = std::move(queue.front());
        queue.pop_front();
        --totalSize_;
        return item;
    }

    int totalSize_ = 0;
    // A key's queue stays once created, even when empty.
    std::map<SortKey, std::deque<T>> storage_;
};

}  // namespace sy
