#pragma once
// ListStack: a list used as a stack. Position 0 is the bottom, the last position the top; every list
// operation (walking, reading by position) stays available.
#include <vector>

namespace sy {

template <typename T>
class ListStack : public std::vector<T> {
  public:
    void Push(const T& item) { this->push_back(item); }
    void Push(T&& item) { this->push_back(std::move(item)); }

    /// Removes and returns the top; the default value (null, zero) when empty.
    T Pop() {
        if (this->empty()) return T{};
        T top = std::move(this->back());
        this->pop_back();
        return top;
    }

    /// The top without removing it; the default value when empty.
    T Peek() const { return this->empty() ? T{} : this->back(); }

    int Count() const { return static_cast<int>(this->size()); }
};

}  // namespace sy
