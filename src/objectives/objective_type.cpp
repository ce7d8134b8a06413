/*
 * Converts objective kinds, difficulties and tutorial orders between enum values and their names.
 * One table expanded from SY_OBJECTIVE_TYPES serves naming, parsing and the check of stored
 * numbers, so a kind added to that list is known to all three. The parsers share one linear search
 * and leave it to the caller what an unknown name means.
 */
#include "objectives/objective_type.h"

#include "objectives/text_compare.h"

#include <array>
#include <utility>

namespace sy::objectives {

namespace {

constexpr std::array kTypes{
#define SY_OBJECTIVE_TYPE_PAIR(name, value) \
    std::pair<ObjectiveType, std::string_view>{ObjectiveType::name, #name},
    SY_OBJECTIVE_TYPES(SY_OBJECTIVE_TYPE_PAIR)
#undef SY_OBJECTIVE_TYPE_PAIR
};

template <typename E, std::size_t N>
std::optional<E> ParseByName(std::string_view name,
                             const std::array<std::pair<E, std::string_view>, N>& all) {
    for (const auto& [value, member] : all) {
        if (EqualsIgnoreCase(name, member)) return value;
    }
    return std::nullopt;
}

}  // namespace

std::string_view Name(ObjectiveType type) {
    for (const auto& [value, name] : kTypes) {
        if (value == type) return name;
    }
    // Reached by a cast number that no member has, such as 3.
    return {};
}

std::optional<ObjectiveType> ParseObjectiveType(std::string_view name) {
    // Objective tables written before the spelling was mended name two kinds "RECIEVE_…".
    constexpr std::array kOlderSpellings{
        std::pair<ObjectiveType, std::string_view>{ObjectiveType::RECEIVE_X_TOTAL_FREIGHT,
                                                   "RECIEVE_X_TOTAL_FREIGHT"},
        std::pair<ObjectiveType, std::string_view>{ObjectiveType::RECEIVE_X_TOTAL_FREIGHT_FROM_C_,
                                                   "RECIEVE_X_TOTAL_FREIGHT_FROM_C_"}};
    // Current names go first; "RECIEVE_X_TOTAL_FREIGHT" misses here and then gives
    // RECEIVE_X_TOTAL_FREIGHT (100) from the older table.
    if (std::optional<ObjectiveType> type = ParseByName(name, kTypes)) return type;
    return ParseByName(name, kOlderSpellings);
}

// A range test would not do, because the stored values have gaps: 2 and 4 are members, 3 is not.
bool IsObjectiveType(int value) {
    for (const auto& [type, name] : kTypes) {
        if (static_cast<int>(type) == value) return true;
    }
    return false;
}

std::optional<ObjectiveDifficulty> ParseObjectiveDifficulty(std::string_view name) {
    using D = ObjectiveDifficulty;
    // Written by hand, unlike kTypes: a difficulty added to the enum parses only once it has an
    // entry here.
    constexpr std::array all{std::pair<D, std::string_view>{D::Normal, "Normal"},
                             std::pair<D, std::string_view>{D::Hard, "Hard"},
                             std::pair<D, std::string_view>{D::Chaos, "Chaos"},
                             std::pair<D, std::string_view>{D::ChaosPlus, "ChaosPlus"}};
    return ParseByName(name, all);
}

std::optional<TutorialOrder> ParseTutorialOrder(std::string_view name) {
    using T = TutorialOrder;
    constexpr std::array all{std::pair<T, std::string_view>{T::MAP_PRE_OBJECTIVE, "MAP_PRE_OBJECTIVE"},
                             std::pair<T, std::string_view>{T::MAP_PRE_REWARD, "MAP_PRE_REWARD"},
                             std::pair<T, std::string_view>{T::MAP_POST_REWARD, "MAP_POST_REWARD"},
                             std::pair<T, std::string_view>{T::GAME_PRE_GAME_ROUND, "GAME_PRE_GAME_ROUND"}};
    return ParseByName(name, all);
}

}  // namespace sy::objectives
