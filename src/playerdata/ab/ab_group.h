/*
 * Defines the test groups and the table that pairs each one with its saved name. The enum and the
 * table have to be changed together.
 */
#pragma once
// The player's A/B group, saved by member name in the save's "ABGroup". Saves hold these exact numbers.
#include <array>
#include <cstdint>

#include "playerdata/save/save_codec.h"

namespace sy {

// Each test has an A and a B member. The numbers are written out because they are not continuous:
// 5 and 6 have no member, so automatic numbering would shift the later groups.
enum class ABGroup : std::int32_t {
    Unassigned = 0,
    TileShopPromotionLabels_A = 1,
    TileShopPromotionLabels_B = 2,
    TileShopDailyFreeTile_A = 3,
    TileShopDailyFreeTile_B = 4,
    IntersitialAdFrequency_A = 7,
    IntersitialAdFrequency_B = 8,
    PreventCrashes_A = 9,
    PreventCrashes_B = 10,
    LessTalkingMonsTutorial_A = 11,
    LessTalkingMonsTutorial_B = 12,
    FreeGiftPack_A = 13,
    FreeGiftPack_B = 14,
};

template <>
struct SaveEnumNames<ABGroup> {
    using G = ABGroup;
    // The size is fixed at 13, one entry per member. Raise it with each added member: too many
    // entries do not compile, while too few leave an Unassigned entry with a null name.
    static constexpr std::array<std::pair<G, const char*>, 13> values{{
        {G::Unassigned, "Unassigned"},
        {G::TileShopPromotionLabels_A, "TileShopPromotionLabels_A"},
        {G::TileShopPromotionLabels_B, "TileShopPromotionLabels_B"},
        {G::TileShopDailyFreeTile_A, "TileShopDailyFreeTile_A"},
        {G::TileShopDailyFreeTile_B, "TileShopDailyFreeTile_B"},
        {G::IntersitialAdFrequency_A, "IntersitialAdFrequency_A"},
        {G::IntersitialAdFrequency_B, "IntersitialAdFrequency_B"},
        {G::PreventCrashes_A, "PreventCrashes_A"},
        {G::PreventCrashes_B, "PreventCrashes_B"},
        {G::LessTalkingMonsTutorial_A, "LessTalkingMonsTutorial_A"},
        {G::LessTalkingMonsTutorial_B, "LessTalkingMonsTutorial_B"},
        {G::FreeGiftPack_A, "FreeGiftPack_A"},
        {G::FreeGiftPack_B, "FreeGiftPack_B"},
    }};
};

}  // namespace sy
