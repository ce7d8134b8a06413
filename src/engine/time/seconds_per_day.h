#pragma once
// The length of a day of the UTC clock in seconds (no leap seconds): every day, week and year the game
// counts in seconds is worked out from this one number.

namespace engine {

inline constexpr int SECONDS_PER_DAY = 86400;

}  // namespace engine
