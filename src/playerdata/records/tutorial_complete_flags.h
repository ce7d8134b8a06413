/*
 * Defines the flag bits, the operators that let the scoped enum work as a bit set, the table of
 * names and the helpers built on them. A flag set is passed by value and the helpers hold no
 * state: SetFlags and ClearFlags return a new set that the caller has to store. The name table
 * drives printing, lookup by name and the save form, so a member is known to those only through
 * its row there. IsSet asks for all bits of a mask, UsesFlag for at least one.
 */
#pragma once
// TutorialCompleteFlags: the player's 30 named progress flags, one bit each of a signed 32-bit set. Data
// assets store flag sets by their numbers; the save stores them by name (see TutorialFlagsSaveForm).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sy {

// Each member but NONE is a single bit, from 1 (bit 0) to 536870912 (bit 29). Both numbers and
// names are stored outside the code: giving a member another value changes what stored numbers
// mean, and renaming it makes names already in saves unknown, so they are ignored on reading. A
// new member needs a row in kTutorialFlagNames and a larger array size there; a bit above 29 also
// needs a higher limit in ReadTutorialFlagsField.
enum class TutorialCompleteFlags : std::int32_t {
    NONE = 0,
    GoToEditTiles = 1,
    GoPlaceATile = 2,
    PressedEditModeButton = 4,
    PlacedTiles = 8,
    ParisSwipeAcrossFinger = 16,
    StartShowingCosmetics = 32,
    USEME_A = 64,
    HighlightTileTrader = 128,
    ShowTileTrader = 256,
    HasCompletedTileTrade = 512,
    IsAnUnseenTileInDrawer = 1024,
    GoFlashTrackNumbers = 2048,
    GoConnectFirstTrain = 4096,
    HasBegunSecondShift = 8192,
    PlayerHasBeenWelcomed = 16384,
    HideDottedLinesOnMap = 32768,
    ShowPortNotifyButton = 65536,
    StarsFinishedFlashing = 131072,
    FlashStarCounter = 262144,
    USEME_I = 524288,
    ShowTileShop = 1048576,
    USEME_Y = 2097152,
    ObjectiveGenerationEnabled = 4194304,
    ShowInterstitialAds = 8388608,
    ShowSalvageWindow = 16777216,
    UnlockRocketBoosts = 33554432,
    AlloyTilesAvailable = 67108864,
    HasBuiltWaterBridge = 134217728,
    CrashObjectivesEnabled = 268435456,
    USEME_X = 536870912,
};

// A scoped enum has no bitwise operators of its own, so these go through the signed 32-bit value
// and back. The result may be a combination that matches no single member, which the fixed
// underlying type allows.
constexpr TutorialCompleteFlags operator|(TutorialCompleteFlags a, TutorialCompleteFlags b) {
    return static_cast<TutorialCompleteFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr TutorialCompleteFlags operator&(TutorialCompleteFlags a, TutorialCompleteFlags b) {
    return static_cast<TutorialCompleteFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Flips all 32 bits, the unnamed bits 30 and 31 included, so the result serves as a mask for &
// rather than as a set to store. ~PlacedTiles is -9: every bit except the one worth 8.
constexpr TutorialCompleteFlags operator~(TutorialCompleteFlags a) {
    return static_cast<TutorialCompleteFlags>(~static_cast<std::int32_t>(a));
}
// Changes `a` in place and returns it, which lets loops gather flags starting from NONE.
constexpr TutorialCompleteFlags& operator|=(TutorialCompleteFlags& a, TutorialCompleteFlags b) {
    return a = a | b;
}
// Keeps the sign: a set holding bit 31 comes out negative.
constexpr std::int32_t ToInt(TutorialCompleteFlags f) {
    return static_cast<std::int32_t>(f);
}

/// Every member in declaration order (NONE first), with its name.
inline constexpr std::array<std::pair<TutorialCompleteFlags, const char*>, 31> kTutorialFlagNames{{
    {TutorialCompleteFlags::NONE, "NONE"},
    {TutorialCompleteFlags::GoToEditTiles, "GoToEditTiles"},
    {TutorialCompleteFlags::GoPlaceATile, "GoPlaceATile"},
    {TutorialCompleteFlags::PressedEditModeButton, "PressedEditModeButton"},
    {TutorialCompleteFlags::PlacedTiles, "PlacedTiles"},
    {TutorialCompleteFlags::ParisSwipeAcrossFinger, "ParisSwipeAcrossFinger"},
    {TutorialCompleteFlags::StartShowingCosmetics, "StartShowingCosmetics"},
    {TutorialCompleteFlags::USEME_A, "USEME_A"},
    {TutorialCompleteFlags::HighlightTileTrader, "HighlightTileTrader"},
    {TutorialCompleteFlags::ShowTileTrader, "ShowTileTrader"},
    {TutorialCompleteFlags::HasCompletedTileTrade, "HasCompletedTileTrade"},
    {TutorialCompleteFlags::IsAnUnseenTileInDrawer, "IsAnUnseenTileInDrawer"},
    {TutorialCompleteFlags::GoFlashTrackNumbers, "GoFlashTrackNumbers"},
    {TutorialCompleteFlags::GoConnectFirstTrain, "GoConnectFirstTrain"},
    {TutorialCompleteFlags::HasBegunSecondShift, "HasBegunSecondShift"},
    {TutorialCompleteFlags::PlayerHasBeenWelcomed, "PlayerHasBeenWelcomed"},
    {TutorialCompleteFlags::HideDottedLinesOnMap, "HideDottedLinesOnMap"},
    {TutorialCompleteFlags::ShowPortNotifyButton, "ShowPortNotifyButton"},
    {TutorialCompleteFlags::StarsFinishedFlashing, "StarsFinishedFlashing"},
    {TutorialCompleteFlags::FlashStarCounter, "FlashStarCounter"},
    {TutorialCompleteFlags::USEME_I, "USEME_I"},
    {TutorialCompleteFlags::ShowTileShop, "ShowTileShop"},
    {TutorialCompleteFlags::USEME_Y, "USEME_Y"},
    {TutorialCompleteFlags::ObjectiveGenerationEnabled, "ObjectiveGenerationEnabled"},
    {TutorialCompleteFlags::ShowInterstitialAds, "ShowInterstitialAds"},
    {TutorialCompleteFlags::ShowSalvageWindow, "ShowSalvageWindow"},
    {TutorialCompleteFlags::UnlockRocketBoosts, "UnlockRocketBoosts"},
    {TutorialCompleteFlags::AlloyTilesAvailable, "AlloyTilesAvailable"},
    {TutorialCompleteFlags::HasBuiltWaterBridge, "HasBuiltWaterBridge"},
    {TutorialCompleteFlags::CrashObjectivesEnabled, "CrashObjectivesEnabled"},
    {TutorialCompleteFlags::USEME_X, "USEME_X"},
}};

/// Operations over flag sets.
struct TutorialCompleteFlagsUtils {
    static constexpr TutorialCompleteFlags ReusableFlags = TutorialCompleteFlags::NONE;

    /// Every bit of `check` is in `flags` (true for NONE).
    static constexpr bool IsSet(TutorialCompleteFlags flags, TutorialCompleteFlags check) {
        // Comparing with `check`, not with zero, is what demands every bit. For flags 1 and check
        // 9 (1 + 8) the AND gives 1, which is not 9, so the answer is false; UsesFlag answers true
        // for the same pair.
        return (flags & check) == check;
    }
    static constexpr TutorialCompleteFlags SetFlags(TutorialCompleteFlags flags,
                                                    TutorialCompleteFlags value) {
        // Bits already set stay set, so setting a flag twice gives the same set as setting it
        // once.
        return flags | value;
    }
    static constexpr TutorialCompleteFlags ClearFlags(TutorialCompleteFlags flags,
                                                      TutorialCompleteFlags value) {
        // Only the bits in `value` go: clearing 8 from 9 leaves 1, and clearing a bit that is not
        // set changes nothing. Unnamed bits in `flags` survive, because ~value has them set.
        return flags & ~value;
    }
    /// The two sets share at least one bit.
    static constexpr bool UsesFlag(TutorialCompleteFlags flags, TutorialCompleteFlags check) {
        // A check of NONE shares no bit with anything and gives false, whereas IsSet gives true
        // for it.
        return (flags & check) != TutorialCompleteFlags::NONE;
    }
    static constexpr bool IsFlagReusable(TutorialCompleteFlags) { return true; }
    /// "[NONE,GoToEditTiles,PlacedTiles,]": every member whose bits are all set, each followed by a comma.
    static std::string ToHumanString(TutorialCompleteFlags flags);
    /// The member called `name` (exact case); none for an unknown name.
    static std::optional<TutorialCompleteFlags> FromName(std::string_view name);
    /// The pieces of a flag text between commas, without the spaces around them; empty pieces left out.
    static std::vector<std::string_view> SplitNames(std::string_view text);
};

}  // namespace sy
