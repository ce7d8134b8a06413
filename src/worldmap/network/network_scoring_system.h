#pragma once
// NetworkScoringSystem: the one-number rating of the player's track network, shown on the map's screens
// and posted to the network-rating leaderboard. After every path rebuild it rates every pair of network
// locations by how directly the track joins them against their grid distance, adds weighted terms for
// connected cities, tiles used and wasted track, and multiplies the sum; the weights come from
// NetworkScoringData.
//
// Only committed layouts are posted: a rebuild while the player edits the map recomputes the score but
// posts nothing; the commit posts the score of the layout committed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/network/leaderboard_poster.h"
#include "worldmap/network/location_route_search.h"
#include "worldmap/network/network_scoring_data.h"

namespace sy {

class WorldMapLocations;
class WorldMap;
class WorldMapPathFinder;

class NetworkScoringSystem : public SingletonBehaviour<NetworkScoringSystem> {
  public:
    static constexpr int NETWORK_LEADERBOARD = 256;  // the NetworkRating leaderboard

    /// One rated pair; locations are indices into the registry's `locations`.
    struct LocationPairConnectionScore {
        int fromLocation = -1;
        int toLocation = -1;
        bool directConnection = false;
        int manhattanDistance = 0;
        int networkDistance = 0;
        int hubsAlongPath = 0;
        int pathValueIndex = 0;

        int GetInefficiencyScore(const NetworkScoringData& d) const;
        int GetRawConnectionScore(const NetworkScoringData& d) const;
        int GetConnectionScoreMultiplier(const NetworkScoringData& d) const;
        int GetConnectionScore(const NetworkScoringData& d) const;
        bool IsDirectConnection() const { return directConnection; }
        std::string GetDebugInfo(const NetworkScoringData& d, const std::string& fromName,
                                 const std::string& toName) const;
    };

    struct NetworkScore {
        int totalInterconnections = 0;
        int directManhattanDistance = 0;
        int directNetworkDistance = 0;
        int totalManhattanDistance = 0;
        int totalNetworkDistance = 0;
        int totalHubsInConnections = 0;
        int connectionsScore = 0;
        int connectedCities = 0;
        int tilesUsed = 0;
        int danglingConnections = 0;
        const NetworkScoringData* scoringData = nullptr;

        int tilesWastedDirect() const { return directNetworkDistance - directManhattanDistance; }
        int tilesWastedAll() const;
        int connectedCitiesScore() const { return connectedCities * scoringData->citiesMultiplier; }
        int tilesUsedScore() const { return tilesUsed * scoringData->tilesUsedMultiplier; }
        int tilesWastedDirectScore() const {
            return scoringData->wastedInDirectConnectionsMupliter * tilesWastedDirect();
        }
        int tilesWastedAllScore() const {
            return tilesWastedAll() * scoringData->wastedInAllConnectionsMultiplier;
        }
        /// Shown in the debug text only; not part of the final score.
        int danglingConnectionsScore() const {
            return danglingConnections * scoringData->danglingBranchMultiplier;
        }
        int finalScore() const;
        std::string ToString() const;
    };

    std::shared_ptr<const NetworkScoringData> scoringData;
    bool printDebugInfo = false;
    /// Where scores are posted: the recording twin until the game's map assembly hands it the games
    /// service's leaderboards.
    std::shared_ptr<LeaderboardPoster> poster = std::make_shared<RecordingLeaderboardPoster>();
    /// Whether the player is editing the layout (the edit mode answers); none means never.
    std::function<bool()> isEditing;

    /// Fields (World scene): "scoringData" (the weights' resource path), "printDebugInfo".
    void Read(const engine::FieldReader& r);

    void HandleOnMapPathsRebuilt();
    /// The committed layout's score is posted.
    void HandleOnCommitMapChanges();
    /// The last score; computed (and not posted) when there is none yet.
    int GetNetworkScore();
    int CalculateNetworkScore();
    const std::vector<LocationPairConnectionScore>& cityScores() const { return cityScores_; }
    const NetworkScore& lastScore() const { return score_; }
    const std::string& debugInfo() const { return debugInfo_; }
    /// The number of half-connected tile connections: entered by a search but on no kept path.
    static int CountDanglingPieces(const WorldMapPathFinder& finder);
    /// Every track tile standing on the map now, joined or not: read from the cells, so a score asked for
    /// before the first path search counts them too.
    static int CountTilesOnMap(const WorldMap& map);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Post();
    LocationPairConnectionScore ScorePair(const WorldMapLocations& registry, int from, int to,
                                          const std::vector<int>& route);

    int networkScore_ = -1;
    std::vector<LocationPairConnectionScore> cityScores_;
    NetworkScore score_;
    std::string debugInfo_;
    LocationRouteSearch routes_;
    std::vector<int> route_;
    engine::Subscription rebuilt_;
};

}  // namespace sy
