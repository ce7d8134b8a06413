#pragma once
// Names and members of enumerations. C++ cannot list an enumeration's members, so each enumeration that
// needs it gives a small table:
//
//     template <> struct sy::EnumTraits<Difficulty> {
//         static constexpr std::array members{Difficulty::Easy, Difficulty::Hard};
//         static constexpr std::array<std::string_view, 2> names{"Easy", "Hard"};
//     };
#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace sy {

/// Specialise with `members` (every member, in declaration order) and `names` (their names, in step).
template <typename E>
struct EnumTraits;

template <typename E>
concept ListedEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::members;
    EnumTraits<E>::names;
} && EnumTraits<E>::members.size() == EnumTraits<E>::names.size();

struct EnumUtils {
    /// True when `value` is exactly a member's name (letter case counts; numbers and lists of names are no
    /// names); result is then that member, otherwise the value 0.
    template <ListedEnum E>
    static bool TryParse(std::string_view value, E& result) {
        const auto& names = EnumTraits<E>::names;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == value) {
                result = EnumTraits<E>::members[i];
                return true;
            }
        }
        result = static_cast<E>(0);
        return false;
    }

    /// The member with the greatest value.
    template <ListedEnum E>
    static constexpr E MaxValue() {
        static_assert(EnumTraits<E>::members.size() > 0, "an enumeration without members has no maximum");
        using U = std::underlying_type_t<E>;
        const auto& m = EnumTraits<E>::members;
        return *std::max_element(m.begin(), m.end(),
                                 [](E a, E b) { return static_cast<U>(a) < static_cast<U>(b); });
    }

    /// The member's name; empty for a value that is no member.
    template <ListedEnum E>
    static constexpr std::string_view Name(E value) {
        const auto& m = EnumTraits<E>::members;
        for (std::size_t i = 0; i < m.size(); ++i)
            if (m[i] == value) return EnumTraits<E>::names[i];
        return {};
    }
};

}  // namespace sy
