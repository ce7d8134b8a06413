#pragma once
// LeaderboardViewTable: the location window's leaderboard page: for a city it lists the scores of the
// city's current level: the player's own best scores kept in the save (LOCAL), or the top scores of the
// game's board for friends (FRIENDS) or for everyone (WORLD). The chosen list and period are device
// settings ("PreferredLeaderboardType", default WORLD; "PreferredTimeScope", default the week); a player
// who is not signed in sees an empty friends or world list under its caption. Three tabs under the caption
// switch the list; the player's own list carries a badge until its tab is first opened.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/events/ui_platform_hooks.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
namespace ui {
class RectTransform;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace sy {

class LeaderboardViewTableRow;
class MapTileLocation;

class LeaderboardViewTable : public engine::Behaviour {
  public:
    enum class LeaderboardType { LOCAL = 0, FRIENDS = 1, WORLD = 2 };
    static constexpr const char* PreferredLeaderboardType = "PreferredLeaderboardType";
    static constexpr const char* PreferredTimeScope = "PreferredTimeScope";

    struct LeaderboardData {
        std::string name;
        std::int64_t score = 0;
        std::int64_t rank = 0;
    };

    /// The page (a 380 x 420 panel to the left of `window`); `localScores` reads the save's list of a
    /// board, best first.
    static LeaderboardViewTable& Create(engine::Transform& window,
                                        std::function<std::vector<int>(int leaderboard)> localScores);

    std::shared_ptr<engine::Prefab> rowPrefab;
    engine::Ref<engine::ui::RectTransform> container;
    engine::Ref<engine::ui::Text> caption;
    /// The note shown while the list is empty.
    engine::Ref<engine::GameObject> noScores;
    std::string currentPlayerNameString = "UI_Leaderboards_Me";
    std::function<std::vector<int>(int leaderboard)> localScores;

    /// The stored choices (read when the page is made).
    LeaderboardType lbType() const { return lbType_; }
    void SetLbType(LeaderboardType type);
    SocialTimeScope preferredTimeScope() const { return timeScope_; }
    void SetPreferredTimeScope(SocialTimeScope scope);
    /// The board's user scope for a list kind: 0 everyone (WORLD), 1 friends only (the others).
    static int GetUserScope(LeaderboardType type) { return type == LeaderboardType::WORLD ? 0 : 1; }

    /// A city gets the page when the local list is chosen or its level has a board.
    bool ShouldInstantiateForLocation(const MapTileLocation& location) const;
    /// Fills the page for `location` (emptied for one that gets no page).
    void LoadDetails(const MapTileLocation& location);
    /// Empties the page; an answer still on its way fills nothing.
    void Clear();
    /// The tab of a list kind, or null.
    engine::ui::Toggle* tab(LeaderboardType type) const;
    std::size_t RowCount() const;

    /// The local entries of a board's list: ranked from 1, all under the player's name.
    static std::vector<LeaderboardData> LocalEntries(const std::vector<int>& scores, const std::string& name);

  protected:
    void Awake() override;

  private:
    void AddTabs(engine::ui::RectTransform& page);
    void LoadEntries(const std::vector<LeaderboardData>& entries);
    void ShowCaption();
    void ShowNoScores(bool shown);

    std::vector<engine::Ref<engine::ui::Toggle>> tabs_;  // by list kind
    engine::Ref<MapTileLocation> shown_;
    LeaderboardType lbType_ = LeaderboardType::WORLD;
    SocialTimeScope timeScope_ = SocialTimeScope::Week;
    int request_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sy
