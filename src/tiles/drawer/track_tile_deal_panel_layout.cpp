// The deal panel's own plate: a dark panel with the deal's title, its tiles in a grid of stacks, the time
// until the deal changes and a buy button carrying the price.
#include "engine/object/game_object.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/text/text.h"
#include "tiles/drawer/track_tile_container_ui.h"
#include "tiles/drawer/track_tile_deal_panel.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "ui/controls/flat_button.h"
#include "ui/controls/two_tone_button.h"
#include "ui/round/round_widgets.h"

namespace sy {

TrackTileDealPanel& TrackTileDealPanel::Create(engine::Transform& parent, engine::Vector2 anchor,
                                               engine::Vector2 position) {
    namespace rui = round_ui;
    engine::ui::RectTransform& root = rui::Node(parent, "TileDealPanel", anchor, position, {WIDTH, HEIGHT});
    rui::Panel(root, rui::PANEL);
    auto& panel = root.gameObject().AddComponent<TrackTileDealPanel>();
    rui::LocalisedLabel(rui::Node(root.transform(), "Title", {0.5f, 1.0f}, {0, -18}, {WIDTH - 20, 30}),
                        "UI_Shop_TileDeal", 20, rui::GOLD, true);

    engine::ui::RectTransform& grid =
        rui::Node(root.transform(), "Tiles", {0.5f, 1.0f}, {0, -76}, {WIDTH - 16, 84});
    auto& layout = grid.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
    layout.cellSize = engine::Vector2(104.0f, 84.0f);
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& container = grid.gameObject().AddComponent<TrackTileContainerUI>();
    container.gridLayout = layout;
    container.gridLayoutRows = {
        {{1, 3}, 1, {104.0f, 84.0f}}, {{4, 6}, 2, {64.0f, 42.0f}}, {{7, 12}, 2, {40.0f, 42.0f}}};
    container.openSlot = TrackTileDrawerSlot::Create(grid.transform(), "OpenSlot");
    panel.tileUI = container;

    engine::ui::Text& time = rui::Label(
        rui::Node(root.transform(), "TimeLeft", {0.5f, 0.0f}, {0, 58}, {WIDTH - 20, 22}), 15, rui::SOFT);
    panel.timeRemainingLabel = time;
    TwoToneButton& buy = FlatButton(root.transform(), "Buy", "", {0.5f, 0.0f}, {0, 26}, {180, 40}, rui::GO);
    panel.purchaseButton = static_cast<engine::ui::Button&>(buy);
    panel.priceLabel = FlatButtonLabel(buy);
    // Only the buy button takes the pointer: the map under the rest of the panel stays tappable.
    for (engine::ui::Graphic* g : root.gameObject().GetComponentsInChildren<engine::ui::Graphic>(true))
        g->raycastTarget = false;
    for (engine::ui::Graphic* g : buy.gameObject().GetComponentsInChildren<engine::ui::Graphic>(true))
        g->raycastTarget = true;
    root.gameObject().SetActive(false);
    return panel;
}

}  // namespace sy
