/*
 * Groups digits by hand with a fixed comma, whatever the player's language.
 */
#include "roundscreens/hud/counters/hud_number_format.h"

namespace sy::hud {

std::string FormatN0(long long value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 and then
    // 1,234,567. Stopping at 0 keeps "123" free of a leading comma, and the sign is added last so
    // it is never counted as a digit.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return negative ? "-" + digits : digits;
}

}  // namespace sy::hud
