/*
 * Reduces a round's statistics to the plain values the star medals show, and star counts to a
 * whole percentage.
 */
#include "roundscreens/scorescreen/star_medal_city.h"

#include <algorithm>
#include <cmath>

#include "round/scoring/level_stats.h"

namespace sy {

int StarPercentage(int collected, int spawned) {
    if (spawned <= 0) return 0;
    const double share = static_cast<double>(collected) * 100.0 / static_cast<double>(spawned);
    // 1 of 8 stars is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38; 9 of 8 is held at 100.
    return std::clamp(static_cast<int>(std::nearbyint(share)), 0, 100);  // the default mode: halves to even
}

StarMedalRound StarMedalRound::From(const LevelStats& stats) {
    StarMedalRound round;
    round.playedLevel = stats.selectedDifficultyLevel;
    round.starsCollected = stats.starsCollected;
    round.starsSpawned = stats.starsSpawnedInLevel;
    round.allStars = stats.DidAchieveAllStars(true);
    round.levelledUp = stats.didLevelUpDuringRound;
    return round;
}

}  // namespace sy
