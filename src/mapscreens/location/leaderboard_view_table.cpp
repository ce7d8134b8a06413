/*
 * Builds the leaderboard page of the location window in code and fills it with scores for one
 * location. Create makes the nodes and tabs, Awake restores the stored kind and time scope, and
 * LoadDetails empties the page and gets entries either from the local scores or from a download.
 * Both ways end in LoadEntries, which makes one row per entry. A request counter raised by Clear
 * ties each download to the page it was asked for, so a late answer can't fill a page that has
 * moved on.
 */
#include "mapscreens/location/leaderboard_view_table.h"

#include <array>
#include <utility>

#include "engine/assets/prefab.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/text/text.h"
#include "mapscreens/widgets/toggle_notify_badge.h"
#include "round/level/level_data.h"
#include "ui/layout/ui_node.h"
#include "ui/leaderboard/leaderboard_view_table_row.h"
#include "ui/localisation/language/localisation.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

SY_REGISTER_COMPONENT(LeaderboardViewTable);

namespace leaderboard_view_table_detail {

using engine::Color;
using engine::ui::RectTransform;

const Color PAGE{0.13f, 0.19f, 0.27f, 0.96f};
const Color ROW{0.20f, 0.27f, 0.37f, 1.0f};
const Color TEXT{0.96f, 0.95f, 0.90f, 1.0f};
const Color RANK{0.98f, 0.80f, 0.30f, 1.0f};
const Color CAPTION{0.72f, 0.78f, 0.84f, 1.0f};
constexpr float ROW_WIDTH = 276.0f;
constexpr float ROW_HEIGHT = 30.0f;

// Shared setup for the page's texts. They take no raycasts, so a label lying over a tab doesn't
// catch the press meant for the tab.
engine::ui::Text& PageLabel(RectTransform& rt, float size, Color colour, engine::TextAnchor anchor,
                            bool bold) {
    auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(anchor);
    text.SetColor(colour);
    text.SetBold(bold);
    text.raycastTarget = false;
    return text;
}

// Builder handed to the row prefab: it assembles the template that LoadEntries instantiates for
// each score. The size set here counts, because the layout group doesn't control its children's
// size.
void BuildRow(engine::GameObject& root) {
    root.layer = engine::ui::UI_LAYER;
    RectTransform& node = RectTransform::Of(root);
    node.SetSizeDelta({ROW_WIDTH, ROW_HEIGHT});
    auto& face = root.AddComponent<engine::ui::Image>();
    face.SetSprite(engine::ui::UiSprites::Get("panel"));
    face.SetType(engine::ui::Image::Type::Sliced);
    face.SetColor(ROW);
    RectTransform& rank = UiNode(root.transform(), "Rank", {0.0f, 0.5f}, {26, 0}, {44, 26});
    engine::ui::Text& rankLabel = PageLabel(rank, 17, RANK, engine::TextAnchor::MiddleCenter, true);
    RectTransform& name = UiNode(root.transform(), "Name", {0.0f, 0.5f}, {120, 0}, {140, 26});
    engine::ui::Text& nameLabel = PageLabel(name, 17, TEXT, engine::TextAnchor::MiddleLeft, false);
    // Long player names shrink to their box.
    nameLabel.SetResizeTextForBestFit(true);
    nameLabel.SetBestFitRange(10.0f, 17.0f);
    RectTransform& score = UiNode(root.transform(), "Score", {1.0f, 0.5f}, {-50, 0}, {80, 26});
    engine::ui::Text& scoreLabel = PageLabel(score, 17, TEXT, engine::TextAnchor::MiddleRight, true);
    auto& row = root.AddComponent<LeaderboardViewTableRow>();
    // The placeholders follow the order of SetScore's arguments, not the order on screen: {0} is
    // the name, {1} the score and {2} the rank, although the rank stands first in the row.
    row.labels.formatlabels = {{"{2}", &rankLabel}, {"{0}", &nameLabel}, {"{1}", &scoreLabel}};
    row.background = &face;
    // No round is loaded on the map: the rows keep the page's own colour.
    row.rowTint = ROW;
}

}  // namespace leaderboard_view_table_detail

LeaderboardViewTable& LeaderboardViewTable::Create(
    engine::Transform& window, std::function<std::vector<int>(int leaderboard)> localScores) {
    using namespace leaderboard_view_table_detail;
    RectTransform& root = UiNode(window, "Leaderboard", {0.0f, 0.5f}, {-156, 0}, {300, 420});
    auto& background = root.gameObject().AddComponent<engine::ui::Image>();
    background.SetSprite(engine::ui::UiSprites::Get("panel"));
    background.SetType(engine::ui::Image::Type::Sliced);
    background.SetColor(PAGE);
    RectTransform& captionNode = UiNode(root.transform(), "Caption", {0.5f, 1.0f}, {0, -30}, {276, 32});
    engine::ui::Text& captionLabel =
        PageLabel(captionNode, 20, CAPTION, engine::TextAnchor::MiddleCenter, true);
    RectTransform& rows = UiNode(root.transform(), "Rows", {0.5f, 1.0f}, {0, -100}, {ROW_WIDTH, 306});
    // With the pivot on the top edge, the position below puts that edge 100 units under the page's
    // top, and the rows fill downwards from there.
    rows.SetPivot({0.5f, 1.0f});
    rows.SetAnchoredPosition({0, -100});
    auto& layout = rows.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    // Nine rows fit the container's height of 306: nine times 30 plus eight gaps of 4 make 302.
    layout.spacing = 4.0f;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    // Rows keep the size BuildRow gave them; the group only places them.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;

    RectTransform& emptyNode = UiNode(root.transform(), "NoScores", {0.5f, 1.0f}, {0, -136}, {260, 60});
    PageLabel(emptyNode, 17, CAPTION, engine::TextAnchor::MiddleCenter, false);
    emptyNode.gameObject().AddComponent<LocalisedUIText>().UpdateString("UI_Leaderboards_NoScores");

    // The references are filled in before the last two calls, since ShowCaption does nothing until
    // the caption is set.
    auto& table = root.gameObject().AddComponent<LeaderboardViewTable>();
    table.noScores = &emptyNode.gameObject();
    table.rowPrefab = std::make_shared<engine::Prefab>("LeaderboardViewTableRow", BuildRow);
    table.container = &rows;
    table.caption = &captionLabel;
    table.localScores = std::move(localScores);
    table.AddTabs(root);
    table.ShowCaption();
    return table;
}

// Builds one toggle for each kind and wires it to reload the page. The order of the kinds must
// match the indexes used in tab().
void LeaderboardViewTable::AddTabs(engine::ui::RectTransform& page) {
    using namespace leaderboard_view_table_detail;
    // Me, friends and the world side by side under the caption; the chosen one lit.
    static constexpr std::array<std::pair<LeaderboardType, const char*>, 3> kinds{
        {{LeaderboardType::LOCAL, "UI_Leaderboards_Me"},
         {LeaderboardType::FRIENDS, "UI_Leaderboards_Friends"},
         {LeaderboardType::WORLD, "UI_Leaderboards_World"}}};
    auto& group = page.gameObject().AddComponent<engine::ui::ToggleGroup>();
    // The caption names the chosen tab in the player's language, worded again at a switch.
    Localisation::OnLanguageDidChange().Subscribe(id(), [this](LanguageId) { ShowCaption(); });
    // Sized before the loop, so each toggle can be stored at the index of its kind.
    tabs_.assign(kinds.size(), {});
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const auto [type, key] = kinds[i];
        // Centres the three tabs on the page: the offsets are -92, 0 and 92, which leaves gaps of
        // 4 between boxes 88 wide.
        const float x = (static_cast<float>(i) - 1.0f) * 92.0f;
        RectTransform& box = UiNode(page.transform(), key, {0.5f, 1.0f}, {x, -72}, {88, 30});
        auto& face = box.gameObject().AddComponent<engine::ui::Image>();
        face.SetSprite(engine::ui::UiSprites::Get("button"));
        face.SetType(engine::ui::Image::Type::Sliced);
        face.SetColor(leaderboard_view_table_detail::ROW);
        RectTransform& lit = UiNode(box.transform(), "Chosen", {0.5f, 0.0f}, {0, 3}, {76, 4});
        auto& bar = lit.gameObject().AddComponent<engine::ui::Image>();
        bar.SetColor(RANK);
        bar.raycastTarget = false;
        RectTransform& labelNode = UiNode(box.transform(), "Label", {0.5f, 0.5f}, {0, 1}, {84, 26});
        engine::ui::Text& label = PageLabel(labelNode, 15, TEXT, engine::TextAnchor::MiddleCenter, true);
        label.SetResizeTextForBestFit(true);
        label.SetBestFitRange(10.0f, 15.0f);
        // Worded again at a language switch, without waiting for the map to load anew.
        labelNode.gameObject().AddComponent<LocalisedUIText>().UpdateString(key);
        auto& toggle = box.gameObject().AddComponent<engine::ui::Toggle>();
        toggle.targetGraphic = &face;
        toggle.graphic = &bar;
        toggle.SetGroup(&group);
        // Lights the stored choice without raising the change event, as building the page is not a
        // choice by the player.
        toggle.SetIsOnWithoutNotify(type == lbType_);
        tabs_[i] = &toggle;
        // Held while the page lives.
        toggle.onValueChanged.Subscribe(id(), [this, type = type](bool on) {
            // A switch changes two toggles, the one going off and the one coming on; only the
            // latter acts. A kind that is already current is ignored, so nothing is loaded twice.
            if (!on || type == lbType_) return;
            // Must come before LoadDetails, which reads the kind to choose its source. If no
            // location has been shown yet, only the setting and the caption change.
            SetLbType(type);
            if (const MapTileLocation* location = shown_.Get()) LoadDetails(*location);
        });
        if (type != LeaderboardType::LOCAL || lbType_ == LeaderboardType::LOCAL) continue;
        // The player's own scores are news until that tab has been opened once.
        RectTransform& badgeNode = UiNode(box.transform(), "NewBadge", {1.0f, 1.0f}, {-4, -4}, {14, 14});
        auto& dot = badgeNode.gameObject().AddComponent<engine::ui::Image>();
        dot.SetSprite(engine::ui::UiSprites::Get("button"));
        dot.SetType(engine::ui::Image::Type::Sliced);
        dot.SetColor(Color(0.90f, 0.22f, 0.18f, 1.0f));
        dot.raycastTarget = false;
        badgeNode.gameObject().AddComponent<ToggleNotifyBadge>();
    }
}

// Gives null before AddTabs has filled the list, or when the toggle no longer exists.
engine::ui::Toggle* LeaderboardViewTable::tab(LeaderboardType type) const {
    const auto i = static_cast<std::size_t>(type == LeaderboardType::LOCAL     ? 0
                                            : type == LeaderboardType::FRIENDS ? 1
                                                                               : 2);
    return i < tabs_.size() ? tabs_[i].Get() : nullptr;
}

void LeaderboardViewTable::Awake() {
    const engine::Settings& settings = engine::Settings::Main();
    const int type = settings.GetInt(PreferredLeaderboardType, static_cast<int>(LeaderboardType::WORLD));
    const int scope = settings.GetInt(PreferredTimeScope, static_cast<int>(SocialTimeScope::Week));
    // The stored number is checked before the cast, so a damaged setting such as 7 never becomes
    // an enum value. It is logged, and the field keeps its initial value; the time scope below is
    // treated alike.
    if (type < 0 || type > 2) {
        engine::Log::Error("Stored setting '{0}': {1} is no leaderboard kind; showing the world's",
                           PreferredLeaderboardType, type);
    } else {
        lbType_ = static_cast<LeaderboardType>(type);
    }
    if (scope < 0 || scope > 2) {
        engine::Log::Error("Stored setting '{0}': {1} is no time scope; showing the week's",
                           PreferredTimeScope, scope);
    } else {
        timeScope_ = static_cast<SocialTimeScope>(scope);
    }
}

// Stores the choice at once, so Awake finds it next time. The rows are not touched: the caller
// must run LoadDetails to show the new kind.
void LeaderboardViewTable::SetLbType(LeaderboardType type) {
    lbType_ = type;
    engine::Settings::Main().SetInt(PreferredLeaderboardType, static_cast<int>(type));
    ShowCaption();
}

// Like SetLbType, this changes the setting and the caption but loads no scores.
void LeaderboardViewTable::SetPreferredTimeScope(SocialTimeScope scope) {
    timeScope_ = scope;
    engine::Settings::Main().SetInt(PreferredTimeScope, static_cast<int>(scope));
    ShowCaption();
}

void LeaderboardViewTable::ShowNoScores(bool shown) {
    if (engine::GameObject* note = noScores.Get()) {
        note->SetActive(shown);
        // The text is fetched each time the note appears, so it is in the current language.
        if (shown)
            if (auto* text = note->GetComponent<engine::ui::Text>())
                text->SetText(Localisation::GetString("UI_Leaderboards_NoScores"));
    }
}

void LeaderboardViewTable::ShowCaption() {
    engine::ui::Text* text = caption.Get();
    if (!text) return;
    // The player's own table has no time scope, so its caption is a single string. The other kinds
    // join two, for example friends and all-time.
    if (lbType_ == LeaderboardType::LOCAL) {
        text->SetText(Localisation::GetString(currentPlayerNameString));
        return;
    }
    const char* who =
        lbType_ == LeaderboardType::FRIENDS ? "UI_Leaderboards_Friends" : "UI_Leaderboards_World";
    const char* when =
        timeScope_ == SocialTimeScope::AllTime ? "UI_Leaderboards_AllTime" : "UI_Leaderboards_Weekly";
    text->SetText(Localisation::GetString(who) + " · " + Localisation::GetString(when));
}

bool LeaderboardViewTable::ShouldInstantiateForLocation(const MapTileLocation& location) const {
    // The check for location data also protects LoadDetails, which uses it without testing again.
    if (!location.isCity || !location.locationData) return false;
    // The player's own kind passes even when the level has no leaderboard; LoadDetails then stops
    // on the invalid board number.
    if (lbType_ == LeaderboardType::LOCAL) return true;
    const std::shared_ptr<const LevelData> level = location.locationData->activeLevelData();
    return level && level->HasLeaderboard();
}

// Ranks come from the position alone: scores 90 and 70 get ranks 1 and 2. Nothing is sorted here,
// so the supplier's order decides.
std::vector<LeaderboardViewTable::LeaderboardData> LeaderboardViewTable::LocalEntries(
    const std::vector<int>& scores, const std::string& name) {
    std::vector<LeaderboardData> entries;
    for (std::size_t i = 0; i < scores.size(); ++i)
        entries.push_back({name, scores[i], static_cast<std::int64_t>(i + 1)});
    return entries;
}

void LeaderboardViewTable::Clear() {
    // Makes every download still under way outdated: its answer will carry an older number.
    ++request_;
    // The note is shown until LoadEntries has something to put in its place, so it also stands
    // while a download runs or when no source exists.
    ShowNoScores(true);
    if (engine::ui::RectTransform* rows = container.Get()) {
        // The rows are gathered first, so that hiding and destroying them can't disturb the walk
        // over the children.
        std::vector<engine::GameObject*> made;
        for (int i = 0; i < rows->transform().childCount(); ++i)
            made.push_back(&rows->transform().GetChild(i)->gameObject());
        for (engine::GameObject* go : made) {
            go->SetActive(false);  // out of the layout at once; gone at the end of the frame
            engine::Destroy(*go);
        }
    }
}

// Destroyed rows stay children until the frame ends and must be left out: after 5 old rows are
// replaced by 3 new ones, the container may hold 8, but the count is 3.
std::size_t LeaderboardViewTable::RowCount() const {
    const engine::ui::RectTransform* rows = container.Get();
    if (!rows) return 0;
    std::size_t n = 0;
    for (int i = 0; i < rows->transform().childCount(); ++i)
        if (!rows->transform().GetChild(i)->gameObject().IsMarkedForDestroy()) ++n;
    return n;
}

void LeaderboardViewTable::LoadDetails(const MapTileLocation& location) {
    // Remembered before any early return, so a tab switch can try the same location again with
    // another kind. The cast is needed because the reference holds a non-const location.
    shown_ = const_cast<MapTileLocation*>(&location);
    Clear();
    ShowCaption();
    if (!ShouldInstantiateForLocation(location)) return;
    const std::shared_ptr<const LevelData> level = location.locationData->activeLevelData();
    // Only the player's own kind can get here without a leaderboard; for the others
    // ShouldInstantiateForLocation has already asked for one.
    const int board = level && level->HasLeaderboard() ? level->leaderboard : LevelData::LEADERBOARD_INVALID;
    if (lbType_ == LeaderboardType::LOCAL) {
        if (board == LevelData::LEADERBOARD_INVALID || !localScores) return;
        LoadEntries(LocalEntries(localScores(board), Localisation::GetString(currentPlayerNameString)));
        return;
    }
    const auto& download = UIPlatformHooks::Get().downloadScores;
    if (!download) return;  // no game services: nobody is signed in
    // Taken after Clear has raised the counter, so it is this page's number. If it is 4 and the
    // player switches tabs, the counter becomes 5 and the answer for 4 is dropped.
    const int request = request_;
    download(board, timeScope_, lbType_ == LeaderboardType::FRIENDS,
             [this, alive = alive_, request](std::vector<SocialBoardScore> scores) {
                 // The alive flag is tested first, because reading request_ needs a table that
                 // still exists.
                 if (!*alive || request != request_) return;  // the page moved on meanwhile
                 // Scores without a known user are left out, and the others keep the rank they
                 // came with: if the second of three is unknown, the page shows ranks 1 and 3.
                 std::vector<LeaderboardData> entries;
                 for (const SocialBoardScore& s : scores)
                     if (s.userFound) entries.push_back({s.name, s.score, s.rank});
                 LoadEntries(entries);
             });
}

// Adds rows without removing old ones, so Clear must have run before, as it does in LoadDetails.
// An empty list leaves the note visible; without a prefab or container nothing changes.
void LeaderboardViewTable::LoadEntries(const std::vector<LeaderboardData>& entries) {
    engine::ui::RectTransform* rows = container.Get();
    if (!rowPrefab || !rows) return;
    ShowNoScores(entries.empty());
    for (const LeaderboardData& entry : entries) {
        engine::GameObject& made = engine::Instantiate(*rowPrefab, &rows->transform());
        if (LeaderboardViewTableRow* row = made.GetComponent<LeaderboardViewTableRow>())
            row->SetScore(entry.name, entry.score, entry.rank);
    }
}

}  // namespace sy
