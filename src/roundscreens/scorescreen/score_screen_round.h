#pragma once
// ScoreScreenRound: what the score screen and its panels read of the round that has ended, handed to them
// by the place that builds the screen: the round's statistics, its level and whether the launch replaced
// the city's level data, and the two ways out (the same city again, the world map).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/object/ref.h"
#include "round/level/level_data.h"

namespace sy {

class LevelStats;
class RoundHighScores;
class ScoreScreenTutorials;

struct ScoreScreenRound {
    engine::Ref<LevelStats> stats;
    std::shared_ptr<const LevelData> level;
    bool levelDataOverridden = false;
    /// The level's HUD items, which tell a pickup round from a cargo round.
    HUDElement hud = HUDElement::STAR_COUNT | HUDElement::CARGO_COUNT;
    std::function<void()> playAgain;
    std::function<void()> quitToMap;
    /// The XP bar's next container: it has one or is buying it, and the coins still missing for it.
    std::function<bool()> xpBarHasContainer;
    std::function<std::int64_t()> xpBarCostRemaining;
    /// The player's local high-score tables the round keeps; none (or null): the level has no scores.
    std::function<RoundHighScores*()> highScores;
    /// The tutorials the screen may queue; none: it queues nothing.
    engine::Ref<ScoreScreenTutorials> tutorials;
    /// The city level played, when the launch stands for no city of its own but the level is one of a
    /// city's (a level opened by its path); below 0: the level the statistics chose.
    int cityLevel = -1;

    /// The city level the round played.
    int PlayedLevel() const;

    /// A round whose level has no leaderboard.
    bool SpecialEventRound() const;
    /// The round's score is a new high score of a level that had one already.
    bool DidAchieveHighScore() const;
    int HighScore() const;
    /// The round's high-score tables; null without them.
    RoundHighScores* scores() const { return highScores ? highScores() : nullptr; }
};

}  // namespace sy
