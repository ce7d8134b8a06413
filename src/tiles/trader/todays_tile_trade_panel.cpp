#include "tiles/trader/todays_tile_trade_panel.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/trader/tile_trader_data.h"
#include "ui/tweens/ui_show_hide_tween.h"

namespace sy {

void TodaysTileTradeRow::ShowTiles(
    const std::vector<std::shared_ptr<const TrackTileDefinition>>& definitions) {
    const std::size_t n = std::min(tiles.size(), definitions.size());
    for (std::size_t i = 0; i < n; ++i)
        tiles[i] = definitions[i];
}

void TodaysTileTradePanel::Start() {
    if (TodaysTileTradeRow* row = platinumRow.Get()) row->gameObject().SetActive(false);
    subscriptions_ += MapTileEditMode::OnEnterEditLayoutMode.Subscribe([this] { UpdateLayout(); });
    UpdateLayout();
    TileTraderData::OnEnterWorldMap();
}

bool TodaysTileTradePanel::HasSeenPanelToday() const {
    return tileTraderData && tileTraderData->HasSeenTodayTiles();
}

bool TodaysTileTradePanel::CanShow() const {
    return tileTraderData && !HasSeenPanelToday();
}

void TodaysTileTradePanel::UpdateLayout() {
    const float aspect = engine::Screen::height() > 0 ? static_cast<float>(engine::Screen::width()) /
                                                            static_cast<float>(engine::Screen::height())
                                                      : 1.0f;
    portrait_ = aspect <= switchWhenAspectLessThan;
}

void TodaysTileTradePanel::Show() {
    if (!gameObject().activeInHierarchy()) return;
    hideIn_ = -1.0f;
    delay_ = showDelay;
}

void TodaysTileTradePanel::Reveal() {
    if (!tileTraderData) return;
    tileTraderData->MarkAsSeen();
    tileTraderData->CheckToGenerateNewTiles();
    if (TodaysTileTradeRow* row = ironRow.Get()) row->ShowTiles(tileTraderData->GetTiles(TileValue::Iron));
    if (TodaysTileTradeRow* row = alloyRow.Get()) row->ShowTiles(tileTraderData->GetTiles(TileValue::Alloy));
    if (UIShowHideTween* tween = showHideTween.Get()) tween->Show();
    showing_ = true;
    hideIn_ = showDuration;
}

void TodaysTileTradePanel::Hide() {
    delay_ = hideIn_ = -1.0f;
    if (UIShowHideTween* tween = showHideTween.Get()) tween->Hide();
    showing_ = false;
}

void TodaysTileTradePanel::Update() {
    const float dt = engine::Time::deltaTime();
    if (delay_ >= 0.0f && (delay_ -= dt) < 0.0f) Reveal();
    if (hideIn_ >= 0.0f && (hideIn_ -= dt) < 0.0f) Hide();
}

}  // namespace sy
