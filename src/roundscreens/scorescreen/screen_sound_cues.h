#pragma once
// ScreenSoundCues: the sound groups (data/audio/sound_bank.json) the end-of-round screens play at their
// moments. The names come from the Game scene's data; an empty name plays nothing. Played through the
// engine's audio manager, whose buses the player's sound switch mutes.
#include <string>

namespace sy {

struct ScreenSoundCues {
    std::string scoreTick = "UI_Star_Tick";
    std::string percentageTick = "UI_Star_Tick";
    std::string hit100Percent = "UI_Star_Complete";
    std::string newDifficultyUnlocked = "UI_Star_New";
    std::string viewAllUnlocked = "UI_Star_Unlocked";
    std::string screenShown = "UI_Score_Show";
    std::string buttonPressed = "UI_Button_Click";
    std::string salvageShown = "UI_Salvage_Show";
    std::string salvageSkipped = "UI_Salvage_Skip";
    std::string salvageBegun = "UI_Salvage_Begin";

    static void Play(const std::string& group);
};

}  // namespace sy
