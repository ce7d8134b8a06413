// The tile trader's named events: the wheel sliding its winner out, the value of a tile won, and the
// trader's tiles and trades.
#include "presentation/events/game_event_binding.h"
#include "presentation/events/game_event_sources.h"
#include "tiles/trader/map_tile_trade_window.h"
#include "tiles/trader/map_tile_trader.h"
#include "tiles/trader/tile_machine_tile_cog.h"
#include "tiles/trader/tile_trading_machine.h"
#include "ui/layout/zintu_scroll_rect.h"

namespace sy {

using E = NotifyOnEvent::EventName;

namespace {

// With any set, the value is never looked at; otherwise only a tile equal to the given value calls
// back. The callback and both settings are copied, since the handler outlives this call.
void OnTradedValue(GameEventBinding& binding, const std::function<void()>& call, bool any, TileValue only) {
    binding.On(TileTradingMachine::OnTradedTileValue, [call, any, only](TileValue value) {
        if (any || value == only) call();
    });
}

}  // namespace

// Most of these events pass no arguments and take the callback as it is. Only the traded value
// needs a filter, which OnTradedValue supplies.
bool GameEventSources::BindTrader(E name, GameEventBinding& binding, const std::function<void()>& call) {
    switch (name) {
        case E::OnTileDrawerScroll:
            // The drag event is a static one of the scroll rect class, not of a particular drawer,
            // and no test here narrows it down to one.
            binding.On(ZintuScrollRect::OnDragXUpdate(), call);
            return true;
        case E::OnTileSlideOut:
            binding.On(TileMachineTileCog::OnTileSlideOut, call);
            return true;
        case E::OnTraderTileValueIron:
            OnTradedValue(binding, call, false, TileValue::Iron);
            return true;
        case E::OnTraderTileValueAlloy:
            OnTradedValue(binding, call, false, TileValue::Alloy);
            return true;
        case E::OnTraderTileValuePlatinum:
            OnTradedValue(binding, call, false, TileValue::Platinum);
            return true;
        case E::OnTraderTileValueAny:
            // Wood is only a filler for the last parameter, because true makes the handler skip
            // the comparison. There is no separate case for Wood, so a traded Wood tile is
            // reported through this name alone.
            OnTradedValue(binding, call, true, TileValue::Wood);
            return true;
        case E::OnTraderChangedTiles:
            binding.On(MapTileTradeWindow::OnChangedTilesInTrader, call);
            return true;
        case E::OnTileAddedToTrader:
            binding.On(MapTileTrader::OnTileAddedToTrader, call);
            return true;
        case E::OnTraderTradeBegin:
            binding.On(MapTileTradeWindow::OnBeganTileTrade, call);
            return true;
        default:
            return false;
    }
}

}  // namespace sy
