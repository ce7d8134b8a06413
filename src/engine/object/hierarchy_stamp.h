#pragma once
// HierarchyStamp: one counter for the whole scene that moves on every change of what is where: an object
// made, destroyed, moved to another parent or sibling place, switched on or off, a component added or
// removed, a behaviour enabled or disabled. Caches built over the hierarchy (the UI's flat draw and layout
// lists) compare it with the stamp they were built at and rebuild only when it moved. It only grows, so
// a cache can never mistake an old state for the current one.
#include <cstdint>

namespace engine {

class HierarchyStamp {
  public:
    static std::uint64_t Current() { return value_; }
    static void Bump() { ++value_; }

  private:
    static inline std::uint64_t value_ = 1;
};

}  // namespace engine
