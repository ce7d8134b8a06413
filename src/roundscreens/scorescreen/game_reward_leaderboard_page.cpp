// The score screen's leaderboard page: the scope buttons and the open button above the list of rows, the
// spinner while it waits, and the cannot-connect panel with its retry button.
#include "engine/assets/prefab.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/text/text.h"
#include "presentation/animators/rotates_stepped.h"
#include "roundscreens/scorescreen/game_reward_leaderboard_view_table.h"
#include "ui/leaderboard/leaderboard_view_table_row.h"
#include "ui/round/round_widgets.h"

namespace sy {
namespace {

using engine::Color;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using namespace round_ui;

const Color LEADERBOARD_ROW{0.16f, 0.22f, 0.32f, 1.0f};
constexpr float LEADERBOARD_ROW_WIDTH = 720.0f;
constexpr float LEADERBOARD_ROW_HEIGHT = 40.0f;
constexpr float LEADERBOARD_ROW_SPACING = 4.0f;

/// One row: the rank, the player's picture, the name and the score.
void BuildLeaderboardRow(engine::GameObject& root) {
    root.layer = engine::ui::UI_LAYER;
    RectTransform& node = RectTransform::Of(root);
    node.SetSizeDelta({LEADERBOARD_ROW_WIDTH, LEADERBOARD_ROW_HEIGHT});
    Image& face = Panel(node, LEADERBOARD_ROW);
    RectTransform& rank = Node(root.transform(), "Rank", {0.0f, 0.5f}, {40, 0}, {64, 34});
    Text& rankLabel = Label(rank, 22, GOLD, true);
    RectTransform& picture = Node(root.transform(), "Picture", {0.0f, 0.5f}, {100, 0}, {30, 30});
    Image& pictureImage = Panel(picture, Color::White(), "knob");
    pictureImage.SetType(Image::Type::Simple);
    RectTransform& name = Node(root.transform(), "Name", {0.0f, 0.5f}, {330, 0}, {400, 34});
    Text& nameLabel = Label(name, 22, INK);
    nameLabel.SetAlignment(engine::TextAnchor::MiddleLeft);
    nameLabel.SetResizeTextForBestFit(true);  // long player names shrink to their box
    nameLabel.SetBestFitRange(12.0f, 22.0f);
    RectTransform& score = Node(root.transform(), "Score", {1.0f, 0.5f}, {-90, 0}, {160, 34});
    Text& scoreLabel = Label(score, 22, INK, true);
    scoreLabel.SetAlignment(engine::TextAnchor::MiddleRight);

    auto& row = root.AddComponent<LeaderboardViewTableRow>();
    row.labels.formatlabels = {{"{2}", &rankLabel}, {"{0}", &nameLabel}, {"{1}", &scoreLabel}};
    row.profileImage = &pictureImage;
    row.defaultProfileImage = engine::ui::UiSprites::Get("knob");
    row.background = &face;
    row.rowTint = LEADERBOARD_ROW;
}

}  // namespace

GameRewardLeaderboardViewTable& GameRewardLeaderboardViewTable::Build(engine::Transform& page,
                                                                      std::shared_ptr<const LevelData> level,
                                                                      HighScores highScores) {
    // Built inactive: the table starts its work when its tab shows it.
    page.gameObject().SetActive(false);
    engine::ui::Button& time = Button(page, "TimeScope", "", {0.0f, 1.0f}, {110, -30}, {200, 48}, NEUTRAL);
    engine::ui::Button& users = Button(page, "UserScope", "", {0.0f, 1.0f}, {320, -30}, {200, 48}, NEUTRAL);
    engine::ui::Button& open =
        Button(page, "OpenLeaderboard", "UI_Leaderboards_Open", {1.0f, 1.0f}, {-130, -30}, {240, 48}, GO);

    RectTransform& area = Node(page, "Rows", {0.5f, 1.0f}, {0, -200}, {LEADERBOARD_ROW_WIDTH, 270});
    RectTransform& rows =
        Node(area.transform(), "Container", {0.5f, 1.0f}, {0, -86}, {LEADERBOARD_ROW_WIDTH, 172});
    rows.SetPivot({0.5f, 1.0f});
    rows.SetAnchoredPosition({0, 0});
    auto& layout = rows.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.spacing = LEADERBOARD_ROW_SPACING;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;

    // The wait: a gold disc whose dark notch ticks round like a clock's hand.
    RectTransform& spinner = Node(page, "Spinner", {0.5f, 0.5f}, {0, -30}, {64, 64});
    Panel(spinner, GOLD, "knob").SetType(Image::Type::Simple);
    RectTransform& notch = Node(spinner.transform(), "Notch", {0.5f, 0.5f}, {0, 20}, {14, 14});
    Panel(notch, Color(0.07f, 0.10f, 0.15f, 1.0f), "knob").SetType(Image::Type::Simple);
    spinner.gameObject().AddComponent<RotatesStepped>();

    RectTransform& cant = Node(page, "CantConnect", {0.5f, 0.5f}, {0, -40}, {640, 200});
    Panel(cant, Color(0.07f, 0.10f, 0.15f, 0.95f));
    RectTransform& cantText = Node(cant.transform(), "Text", {0.5f, 1.0f}, {0, -56}, {600, 80});
    LocalisedLabel(cantText, "UI_Leaderboards_CantConnect", 24, INK, true);
    engine::ui::Button& retry = Button(cant.transform(), "TryAgain", "UI_Leaderboards_TryAgain", {0.5f, 0.0f},
                                       {0, 50}, {240, 56}, GO);

    auto& table = page.gameObject().AddComponent<GameRewardLeaderboardViewTable>();
    table.rowPrefab = std::make_shared<engine::Prefab>("LeaderboardRow", BuildLeaderboardRow);
    table.rowHeight = LEADERBOARD_ROW_HEIGHT;
    table.rowSpacing = LEADERBOARD_ROW_SPACING;
    table.scrollArea = &area.gameObject();
    table.rowContainer = &rows;
    table.openLeaderboardButton = &open;
    table.spinner = &spinner.gameObject();
    table.cantConnectPanel = &cant.gameObject();
    table.tryAgainButton = &retry;
    table.toggleTimeScope = &time;
    table.toggleTimeScopeText = time.gameObject().GetComponentInChildren<Text>(true);
    table.toggleUserScope = &users;
    table.toggleUserScopeText = users.gameObject().GetComponentInChildren<Text>(true);
    table.Bind(std::move(level), std::move(highScores));
    spinner.gameObject().SetActive(false);
    cant.gameObject().SetActive(false);
    return table;
}

}  // namespace sy
