#pragma once
// RoundLink<T>: where the round finds one of its neighbours (the input manager, the tutorials, the level
// controller…) through a small interface T. The neighbour registers itself while it exists; the round asks
// Current() and does without it when nothing is registered. A link clears itself when it goes away.
namespace sy {

template <typename T>
class RoundLink {
  public:
    RoundLink() = default;
    RoundLink(const RoundLink&) = delete;
    RoundLink& operator=(const RoundLink&) = delete;

    /// The registered neighbour, or null.
    static T* Current() { return static_cast<T*>(_current); }
    /// Registers `link` (null to clear), replacing any earlier one.
    static void SetCurrent(T* link) { _current = link; }
    /// Clears the registration when it is still `link`.
    static void Clear(const T* link) {
        if (_current == static_cast<const RoundLink*>(link)) _current = nullptr;
    }

  protected:
    virtual ~RoundLink() {
        if (_current == this) _current = nullptr;
    }

  private:
    static inline RoundLink* _current = nullptr;
};

}  // namespace sy
