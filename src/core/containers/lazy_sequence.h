#pragma once
// Sequences that do their work only as they are walked.
//
// A `Walker` hands out the elements of one walk, one at a time, and cannot start over. A `LazySequence`
// makes a fresh walker each time it is walked (each begin()), so walking it twice walks it from the start
// twice. Whatever a walker holds (inner walkers, sources) is released when the walker is dropped, whether
// it ran to the end or was abandoned.
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

namespace sy {

/// One walk over a sequence: Next() gives the next element, or nothing once the walk is over.
template <typename T>
class Walker {
  public:
    Walker() = default;
    explicit Walker(std::function<std::optional<T>()> next) : next_(std::move(next)) {}

    /// The next element; nothing at the end (and on every call after it).
    std::optional<T> Next() {
        if (!next_) return std::nullopt;
        std::optional<T> v = next_();
        if (!v) next_ = nullptr;  // release what the walk held as soon as it is over
        return v;
    }

  private:
    std::function<std::optional<T>()> next_;
};

template <typename T>
class LazySequence;

/// A walker over `range`; the range must outlive the walker. It reads nothing before its first Next() and
/// never reads ahead of the element it gives.
template <std::ranges::input_range R>
auto MakeWalker(R& range) {
    using T = std::ranges::range_value_t<R>;
    if constexpr (std::is_same_v<std::remove_cv_t<R>, LazySequence<T>>) {
        return range.GetWalker();
    } else {
        using It = decltype(std::ranges::begin(range));
        return Walker<T>([r = &range, it = std::optional<It>()]() mutable -> std::optional<T> {
            if (!it) {
                it.emplace(std::ranges::begin(*r));
            } else {
                ++*it;
            }
            if (*it == std::ranges::end(*r)) return std::nullopt;
            return T(**it);
        });
    }
}

template <typename T>
class LazySequence {
  public:
    using value_type = T;
    /// `start` makes the walker of one walk.
    explicit LazySequence(std::function<Walker<T>()> start) : start_(std::move(start)) {}

    class iterator {
      public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        iterator() = default;
        explicit iterator(Walker<T> walker) : state_(std::make_shared<State>(State{std::move(walker), {}})) {
            ++*this;
        }
        const T& operator*() const { return *state_->current; }
        iterator& operator++() {
            state_->current = state_->walker.Next();
            if (!state_->current) state_.reset();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !state_; }

      private:
        struct State {
            Walker<T> walker;
            std::optional<T> current;
        };
        std::shared_ptr<State> state_;
    };

    iterator begin() const { return iterator(start_()); }
    std::default_sentinel_t end() const { return {}; }

    /// A fresh walker, for code that walks by hand.
    Walker<T> GetWalker() const { return start_(); }

  private:
    std::function<Walker<T>()> start_;
};

}  // namespace sy
