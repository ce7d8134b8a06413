#pragma once
// StarMedalCity: what the star medals read and change of the round's city: its levels' saved progress, the
// rewards of its star levels and the level the next round plays. StarMedalRound: the round's star results
// the medals show. Both are handed to the medals' panel by whoever builds the score screen, so the medals
// never look the round or the save up themselves.
#include <string>

namespace sy {

class LevelStats;

class StarMedalCity {
  public:
    struct LevelRecord {
        bool complete = false;
        int bestStarsCollectedPercent = 0;
    };

    virtual ~StarMedalCity() = default;
    /// The number of levels less one; the medals are levels 0 … MaxLevel() - 1.
    virtual int MaxLevel() const = 0;
    virtual LevelRecord Level(int level) const = 0;
    virtual bool HasRewardForStarLevel(int level) const = 0;
    virtual bool HasReceivedRewardForStarLevel(int level) const = 0;
    virtual bool CanReceiveRewardForStarLevel(int level) const = 0;
    /// Gives the level's reward and records it as claimed; false when there was none to give.
    virtual bool ClaimRewardForStarLevel(int level) = 0;
    virtual int UnlockedLevel() const = 0;
    virtual int SelectedLevel() const = 0;
    /// The lowest level the city's current objective allows.
    virtual int MinimumAllowedLevel() const { return 0; }
    /// The player's choice of level: `level`, or the city's choice rule for the third level (see medal).
    virtual void SelectLevel(int level, bool force) = 0;
    /// The localised name of a level.
    virtual std::string LevelName(int level) const = 0;
};

struct StarMedalRound {
    int playedLevel = 0;
    int starsCollected = 0;
    int starsSpawned = 0;
    /// The round ended by time with every spawned star collected (a leaderboard level).
    bool allStars = false;
    bool levelledUp = false;

    /// The results of a finished round.
    static StarMedalRound From(const LevelStats& stats);

    /// The round's share of its stars in percent, as a fraction; 0 without stars.
    float Percent() const {
        return starsSpawned > 0
                   ? static_cast<float>(starsCollected) * 100.0f / static_cast<float>(starsSpawned)
                   : 0.0f;
    }
};

/// round(collected × 100 / spawned), halves to even, clamped to 0 … 100; 0 when nothing spawned.
int StarPercentage(int collected, int spawned);

}  // namespace sy
