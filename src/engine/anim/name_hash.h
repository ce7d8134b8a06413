#pragma once
// The name hash that addresses animator parameters and states: 32-bit FNV-1a over the name's bytes,
// read as a signed int. Authored data stores these values, so the function must never change.
#include <cstdint>
#include <string_view>

namespace engine {

constexpr int NameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace engine
