#include "roundscreens/scorescreen/game_reward_high_score_panel.h"

#include "ui/controls/two_tone_graphic.h"

namespace sy {

void GameRewardHighScorePanel::Start() {
    if (!didAchieveHighScore || !didAchieveHighScore()) return;
    for (const auto& ref : flashForHighScore)
        if (TwoToneGraphic* graphic = ref.Get()) graphic->StartFlashing();
    for (const auto& ref : enableForHighScore)
        if (engine::GameObject* go = ref.Get()) go->SetActive(true);
}

}  // namespace sy
