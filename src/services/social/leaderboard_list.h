#pragma once
// LeaderboardList: the service's key of each leaderboard (a Game Center id and a Play Games id; the game
// uses the Play Games one), loaded once from "services/LeaderboardList". The keys belong to the game's
// service account, so they are data, not code. LeaderboardUtils reads it.
#include <map>
#include <optional>
#include <string>

#include "core/singletons/singleton_scriptable_object.h"
#include "services/social/leaderboard_id.h"

namespace sy {

class LeaderboardList : public SingletonScriptableObject<LeaderboardList> {
  public:
    static constexpr const char* kResourceName = "services/LeaderboardList";
    static constexpr const char* ADD = "Add New";
    static constexpr const char* Select = "";

    struct LeaderboardKey {
        std::string iOS_id;
        std::string gpgs_id;
        const std::string& id() const { return gpgs_id; }
        const std::string& gpgs_ID() const { return gpgs_id; }
        const std::string& gamecenter_ID() const { return iOS_id; }
    };

    std::map<LeaderboardId, LeaderboardKey> list;

    /// An entry named by something other than a leaderboard, or without a Play Games id, is an error of
    /// the file (named with the field).
    void Read(const engine::FieldReader& reader) override;
    /// The Play Games id of the entry; none when the list has no entry.
    std::optional<std::string> GetLeaderboardKey(LeaderboardId id) const;
};

struct LeaderboardUtils {
    static bool IsValid(LeaderboardId id) { return id != LeaderboardId::INVALID; }
    /// The service key; none when the list (or the asset) has no entry.
    static std::optional<std::string> ID(LeaderboardId id);
};

}  // namespace sy
