#pragma once
// Letter-case-free comparison of authored names (kinds, faces, lookup keys), ASCII only.
#include <algorithm>
#include <cctype>
#include <string_view>

namespace sy::objectives {

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace sy::objectives
