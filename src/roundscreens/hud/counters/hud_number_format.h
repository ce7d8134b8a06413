#pragma once
// Numbers on the round's screens: group separators and no decimals ("12,345").
#include <string>

namespace sy::hud {

std::string FormatN0(long long value);

}  // namespace sy::hud
