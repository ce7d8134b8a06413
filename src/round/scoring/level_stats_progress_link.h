#pragma once
// Where a round's results land in the save: LevelStats' progress link over the save's owner
// (PlayerProgression) writes the city's progress record (rounds, trains, freight, coins), the game-wide
// trains total and the local high-score table; the city-levels link keeps each city level's best star
// completion. Neither asks for a save: the round's end has just saved and the next save writes these.
// RoundProgressLinks registers both for the round while it lives.
#include <functional>
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/assembly/round_services.h"
#include "round/level/player_ab_groups.h"
#include "round/scoring/level_stats_services.h"

namespace sy {

struct LevelProgress;
class RoundContext;
class PlayerDataStore;
class PlayerProgression;

class PlayerProgressionStatsLink : public LevelStatsProgress {
  public:
    /// Where a posted score goes on to the platform's board; null (or none given) posts it nowhere else.
    using PlayServices = std::function<LevelStatsPlayServices*()>;
    explicit PlayerProgressionStatsLink(PlayerProgression& progression, PlayServices playServices = {})
        : progression_(progression), playServices_(std::move(playServices)) {}

    void AddRoundToCity(const std::string& city, int trainsDelivered, int freightDelivered) override;
    void AddCoinsToCity(const std::string& city, int coins) override;
    void AddTotalTrainsDelivered(int trainsDelivered) override;
    void PostHighScore(int leaderboard, int score) override;

    /// The name a leaderboard's local list is kept under in the save.
    static std::string LeaderboardName(int leaderboard);

  private:
    PlayerDataStore* Save() const;

    PlayerProgression& progression_;
    PlayServices playServices_;
};

/// The save's local high-score lists, by a level's leaderboard, for the round's level data.
class PlayerProgressionHighScores : public RoundHighScores {
  public:
    explicit PlayerProgressionHighScores(PlayerProgression& progression) : progression_(progression) {}

    int GetHighScore(int leaderboard) const override;
    void SetHighscoreFromServer(int leaderboard, int score) override;
    std::vector<int> GetLocalScoreList(int leaderboard) const override;

  private:
    PlayerProgression& progression_;
};

/// A city's levels as the save keeps them, for the city of the running round.
class PlayerProgressionCityLevels : public LevelStatsCity {
  public:
    /// `numberOfLevels`: how many levels the city has; its last one records no completion.
    PlayerProgressionCityLevels(PlayerProgression& progression, std::string city, int numberOfLevels)
        : progression_(progression), city_(std::move(city)), numberOfLevels_(numberOfLevels) {}

    /// The level the player selected (the unlocked level when none is): no objective raises it here.
    int CityLevelForCurrentObjective() const override;
    /// Keeps the larger completion, marks the level complete at 100; true when this call completed it.
    bool SetLevelCompletion(int level, int completion) override;

  private:
    LevelProgress* Record() const;

    PlayerProgression& progression_;
    std::string city_;
    int numberOfLevels_ = 0;
};

/// Sets the save's links on the round's context while it lives (when the save's owner exists and nothing
/// else set those links first): the results, the high-score tables, the city's levels and the player's A/B
/// groups.
class RoundProgressLinks : public engine::Behaviour {
  public:
    RoundProgressLinks() = default;
    RoundProgressLinks(const RoundProgressLinks& other) : engine::Behaviour(other) {}
    ~RoundProgressLinks() override;

  protected:
    /// Before the statistics start, so that they read the city's level through the link.
    void Awake() override;
    void OnDestroy() override;

  private:
    void Release();

    std::unique_ptr<PlayerProgressionStatsLink> progress_;
    std::unique_ptr<PlayerProgressionHighScores> highScores_;
    std::unique_ptr<PlayerProgressionCityLevels> cityLevels_;
    PlayerABGroups abGroups_;
    engine::Ref<RoundContext> round_;
};

}  // namespace sy
