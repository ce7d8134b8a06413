#pragma once
// The saved crash-prevention allowance "PREVENT_CRASHES_REMAINING": −n means crash prevention is on for n
// more crash-free rounds; 0 or more means off. It lives in the save's integer store (through the save
// owner); reads mend a stored value that no rule can have written.
#include <cstdint>

namespace sy {

class CrashPreventionAllowance {
  public:
    static constexpr const char* KEY = "PREVENT_CRASHES_REMAINING";
    /// No rule gives more rounds than this; a larger stored allowance is a broken save.
    static constexpr std::int32_t MAX_ROUNDS = 1000;

    /// The stored value (0 without a save). A positive value reads (and is stored back) as 0, one below
    /// −MAX_ROUNDS as −MAX_ROUNDS, each with a logged warning.
    static std::int32_t Read();
    /// Stores the value through the save owner (which schedules a save); nothing without a save.
    static void Write(std::int32_t value);
    /// Crash prevention is on: the stored value is below 0.
    static bool IsOn() { return Read() < 0; }
};

}  // namespace sy
