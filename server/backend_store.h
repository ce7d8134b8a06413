#pragma once
// The back-end server's storage: players, their sessions, user data with its data version, statistics,
// display names, title data and the catalogue, in one SQLite file that outlives the process. Every
// statement binds its values; none is built from text. Not thread-safe: the service serialises calls.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace backend_server {

struct Player {
    std::string playFabId;
    bool newlyCreated = false;
};

/// One row of a leaderboard: rank from 0 at the top.
struct ScoreRow {
    std::string playFabId;
    std::string displayName;
    std::int64_t value = 0;
    std::int64_t rank = 0;
};

/// An update that would take a player's user data over its cap; nothing of it is stored.
class DataQuotaError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class BackendStore {
  public:
    /// Opens (or creates) the database; throws std::runtime_error when it cannot.
    explicit BackendStore(const std::string& file);
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    /// The player of a device id in a title; made when `create` is set and none exists.
    std::optional<Player> FindOrCreatePlayer(const std::string& titleId, const std::string& deviceId,
                                             bool create);
    /// A player keeps at most this many tickets; an older one stops working.
    static constexpr int MAX_SESSIONS_PER_PLAYER = 8;
    /// Stores a new ticket and prunes the expired ones and the player's oldest beyond the limit.
    void StoreSession(const std::string& ticket, const std::string& playFabId, std::int64_t lifeSeconds);
    /// The player a session ticket belongs to, while it is younger than `lifeSeconds`.
    std::optional<std::string> PlayerOfSession(const std::string& ticket, std::int64_t lifeSeconds);
    /// Session tickets stored (for the tests of their pruning).
    std::int64_t SessionCount();

    std::uint32_t DataVersion(const std::string& playFabId);
    std::map<std::string, std::string> UserData(const std::string& playFabId);
    /// Writes and removes in one transaction and returns the new data version (one more than before).
    /// Throws DataQuotaError, storing nothing, when the player's data would then exceed `maxBytes`.
    std::uint32_t UpdateUserData(const std::string& playFabId, const std::map<std::string, std::string>& data,
                                 const std::vector<std::string>& keysToRemove, std::uint64_t maxBytes);

    void SetStatistic(const std::string& playFabId, const std::string& name, std::int64_t value);
    std::optional<std::int64_t> Statistic(const std::string& playFabId, const std::string& name);
    void SetDisplayName(const std::string& playFabId, const std::string& name);
    std::map<std::string, std::string> TitleData(const std::string& titleId);
    void SetTitleData(const std::string& titleId, const std::string& key, const std::string& value);
    /// The catalogue items (JSON texts) of a version.
    std::vector<std::string> CatalogItems(const std::string& titleId, const std::string& version);
    std::string TitleOfPlayer(const std::string& playFabId);
    std::string DisplayName(const std::string& playFabId);

    /// Keeps the better of the posted and the stored score; returns the one kept.
    std::int64_t SubmitScore(const std::string& board, const std::string& playFabId, std::int64_t value);
    /// Higher scores first; of equal scores the one posted first ranks higher.
    std::vector<ScoreRow> TopScores(const std::string& titleId, const std::string& board, std::int64_t start,
                                    std::int64_t count);
    /// `count` rows around the player (the player's own row among them), or the top when it has none.
    std::vector<ScoreRow> ScoresAroundPlayer(const std::string& titleId, const std::string& board,
                                             const std::string& playFabId, std::int64_t count);

    /// Achievement progress in percent; a report never lowers it.
    std::map<std::string, double> Achievements(const std::string& playFabId);
    double ReportAchievement(const std::string& playFabId, const std::string& id, double percent);

    /// Event counters only grow.
    std::map<std::string, std::int64_t> EventCounters(const std::string& playFabId);
    std::int64_t IncrementEvent(const std::string& playFabId, const std::string& id, std::int64_t steps);

  private:
    void Exec(const char* sql);
    sqlite3* db_ = nullptr;
};

}  // namespace backend_server
