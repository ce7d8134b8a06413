#pragma once
// What the level statistics write and report when a round's results are in, each through a small link
// that its owner sets on the round's context: the player's progress (the city's record, the game-wide
// trains total, the high-score table), the round's city (its level completion), the play-service events,
// and the round screens' crash screen. The happenings of other parts of the round that the statistics
// count arrive through the round's LevelStatsFeeds.
#include <string>

namespace sy {

/// The player's progress, as a round's results are written into it. Without it nothing is written.
class LevelStatsProgress {
  public:
    virtual ~LevelStatsProgress() = default;
    /// The city's progress record gains one round played, the delivered trains ("trns") and the freight
    /// ("tfd").
    virtual void AddRoundToCity(const std::string& city, int trainsDelivered, int freightDelivered) = 0;
    /// The city's "cns" gains the coins.
    virtual void AddCoinsToCity(const std::string& city, int coins) = 0;
    /// The save's game-wide trains total gains the delivered trains.
    virtual void AddTotalTrainsDelivered(int trainsDelivered) = 0;
    /// Posts the score to the high-score table of the leaderboard (which posts it on to the platform).
    virtual void PostHighScore(int leaderboard, int score) = 0;
};

/// The round's city on the world map.
class LevelStatsCity {
  public:
    virtual ~LevelStatsCity() = default;
    /// The larger of the lowest city level allowed and the level the player selected.
    virtual int CityLevelForCurrentObjective() const = 0;
    /// Keeps the best completion of the level; true when this call completed it for the first time.
    virtual bool SetLevelCompletion(int level, int completion) = 0;
};

/// The platform's play-service events.
class LevelStatsPlayServices {
  public:
    virtual ~LevelStatsPlayServices() = default;
    static constexpr const char* FINISHED_ROUND = "FINISHED_ROUND";
    static constexpr const char* DELIVERED_TRAINS = "DELIVERED_TRAINS";
    virtual void SendIncrementEvent(const std::string& event, int amount) = 0;
    /// Reports a score to the platform's leaderboard (only while the player is signed in there).
    virtual void PostHighscore(int leaderboard, int score) {
        (void)leaderboard;
        (void)score;
    }
};

/// The round screens' crash screen.
class LevelStatsScreens {
  public:
    virtual ~LevelStatsScreens() = default;
    /// The crash-loss and salvage screen is in use (the player has placed tiles). Without a link: false.
    virtual bool CrashScreenEnabled() const = 0;
};

}  // namespace sy
