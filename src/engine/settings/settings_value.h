#pragma once
// One stored setting: a 32-bit int, a 64-bit int, a float or a string, kept with its type.
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using SettingValue = std::variant<std::int32_t, std::int64_t, float, std::string>;

}  // namespace engine
