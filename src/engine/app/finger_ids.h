#pragma once
// FingerIds: touch screens name each finger with a large number of their own; the game's touches use
// small ones from 1 up (0 is the mouse). A finger keeps its number while it is down, and a lifted
// finger's number goes to the next finger that comes down.
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class FingerIds {
  public:
    /// The number of the finger the system calls `systemId`. With `lifted` (its last event) the number is
    /// free again afterwards; a finger lifted that was never seen down gets a number it does not keep.
    int IdFor(std::int64_t systemId, bool lifted);
    /// Fingers down now.
    int count() const;
    void Clear() { slots_.clear(); }

  private:
    std::vector<std::optional<std::int64_t>> slots_;  // index + 1 is the finger's number
};

}  // namespace engine
