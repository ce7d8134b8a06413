#pragma once
// ScreenSoundCues: the sound groups (data/audio/sound_bank.json) the end-of-round screens play at their
// moments. The names come from the Game scene's data; an empty name plays nothing. Played through the
// engine's audio manager, whose buses the player's sound switch mutes.
#include <string>

namespace sy {

// The sound groups the screens play unless their scene data names others.
inline constexpr const char* STAR_TICK_SOUND = "UI_Star_Tick";
inline constexpr const char* STAR_COMPLETE_SOUND = "UI_Star_Complete";
inline constexpr const char* STAR_NEW_LEVEL_SOUND = "UI_Star_New";
inline constexpr const char* STAR_ALL_UNLOCKED_SOUND = "UI_Star_Unlocked";
inline constexpr const char* SCORE_SHOWN_SOUND = "UI_Score_Show";
inline constexpr const char* BUTTON_CLICK_SOUND = "UI_Button_Click";
inline constexpr const char* SALVAGE_SHOWN_SOUND = "UI_Salvage_Show";
inline constexpr const char* SALVAGE_ENDED_SOUND = "UI_Salvage_End";
inline constexpr const char* SALVAGE_BEGUN_SOUND = "UI_Salvage_Begin";
/// The cargo count-up opens and its boxes begin to fill.
inline constexpr const char* CARGO_COUNT_SOUND = "UI_CargoCount";
inline constexpr const char* CARGO_COUNT_START_SOUND = "UI_CargoCount_Start";
/// The count-up's boxes start sending their coins.
inline constexpr const char* CARGO_COUNT_END_SOUND = "UI_CargoCount_End";
inline constexpr const char* THREE_STAR_START_SOUND = "UI_ThreeStar_Start";
inline constexpr const char* THREE_STAR_LOOP_SOUND = "UI_ThreeStar_Loop";
inline constexpr const char* THREE_STAR_SPARKLE_SOUND = "UI_ThreeStar_Sparkle";
inline constexpr const char* THREE_STAR_QUICK_SOUND = "UI_ThreeStar_Start_Quick";
inline constexpr const char* THREE_STAR_STOP_SOUND = "UI_ThreeStar_Stop";

struct ScreenSoundCues {
    std::string scoreTick = STAR_TICK_SOUND;
    std::string percentageTick = STAR_TICK_SOUND;
    std::string hit100Percent = STAR_COMPLETE_SOUND;
    std::string newDifficultyUnlocked = STAR_NEW_LEVEL_SOUND;
    std::string viewAllUnlocked = STAR_ALL_UNLOCKED_SOUND;
    std::string screenShown = SCORE_SHOWN_SOUND;
    std::string buttonPressed = BUTTON_CLICK_SOUND;
    std::string salvageShown = SALVAGE_SHOWN_SOUND;
    std::string salvageSkipped = SALVAGE_ENDED_SOUND;
    std::string salvageBegun = SALVAGE_BEGUN_SOUND;

    static void Play(const std::string& group);
};

}  // namespace sy
