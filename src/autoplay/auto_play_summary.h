#pragma once
// AutoPlaySummary: what a run of the automated player did, kept from the moment it is made: the scenes
// entered, the rounds played (each by its level, in order) and how each ended, the cities and factories
// newly joined to the network, the times a factory's connections window opened, the tiles (net)
// placed on the map, the objectives completed, the city levels newly completed and the cities whose level
// rose by them, each currency's start balance, earnings, spendings and end balance, and the errors logged.
// The desktop's --autoplay run prints it as one JSON line at exit.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/log/log.h"

namespace engine {
class Scene;
}

namespace sy {

class RoundLevelController;

class AutoPlaySummary : public engine::LogSink {
  public:
    struct CurrencyRecord {
        std::int64_t start = 0;
        std::int64_t earned = 0;
        std::int64_t spent = 0;
        std::int64_t last = 0;
    };

    AutoPlaySummary();
    ~AutoPlaySummary() override;
    AutoPlaySummary(const AutoPlaySummary&) = delete;
    AutoPlaySummary& operator=(const AutoPlaySummary&) = delete;

    void Write(const engine::LogEntry& entry) override;
    /// Counts how `level`'s round ends, instead of the round before (the summary outlives every round; each
    /// joins it when it is built).
    void JoinRound(RoundLevelController& level);
    /// The summary as one line of JSON.
    std::string ToJson() const;

    std::map<std::string, int> scenesEntered;
    int roundsPlayed = 0;
    std::map<std::string, int> roundEndings;
    /// The level of each round played, by its file name ("mons_2"), in the order played.
    std::vector<std::string> levelsPlayed;
    std::set<std::string> citiesConnected;
    std::set<std::string> factoriesConnected;
    int factoryWindowsOpened = 0;
    int tilesPlaced = 0;
    std::set<int> objectivesCompleted;
    std::map<std::string, CurrencyRecord> currencies;
    int errorsLogged = 0;
    bool stoppedByTouch = false;

  private:
    void TrackCurrency(const std::string& name);
    int TilesOnMapInSave() const;
    /// Each city's completed levels as the save holds them now.
    static std::map<std::string, int> CompletedLevelsInSave();

    void ListenToCommitsOf(const engine::Scene& scene);

    engine::SubscriptionSet subscriptions_;
    engine::Subscription mapCommits_;
    engine::Subscription roundEnded_;
    int tilesOnMapAtStart_ = 0;
    std::map<std::string, int> completedLevelsAtStart_;
};

}  // namespace sy
