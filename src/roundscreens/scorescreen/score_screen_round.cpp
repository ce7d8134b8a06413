/*
 * Answers what the score screen asks about the ended round from its statistics, level and
 * high-score tables, falling back to 0 or false when these are missing.
 */
#include "roundscreens/scorescreen/score_screen_round.h"

#include "engine/log/log.h"
#include "round/level/level_data.h"
#include "round/scoring/level_stats.h"

namespace sy {

bool ScoreScreenRound::SpecialEventRound() const {
    return level && !level->HasLeaderboard();
}

int ScoreScreenRound::PlayedLevel() const {
    if (cityLevel >= 0) return cityLevel;
    const LevelStats* s = stats.Get();
    return s ? s->selectedDifficultyLevel : 0;
}

int ScoreScreenRound::HighScore() const {
    return level ? level->GetHighScore(scores()) : 0;
}

bool ScoreScreenRound::DidAchieveHighScore() const {
    const LevelStats* s = stats.Get();
    if (!s || !level) {
        engine::Log::Error("asking for high score before GameRewardView is initialised");
        return false;
    }
    const RoundHighScores* tables = scores();
    const int high = level->GetHighScore(tables);
    // Equalling the high score counts, but a single entry does not: with a high of 500, a score of
    // 500 passes only once the local list holds two scores.
    return level->HasLeaderboard() && high >= 1 && s->scoreInRound >= high &&
           level->GetLocalScoreListSize(tables) > 1;
}

}  // namespace sy
