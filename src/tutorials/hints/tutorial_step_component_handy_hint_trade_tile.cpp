/*
 * Supplies the screen points of a drag from a drawer stack to the tile trader, and reads the tile
 * value and connections that pick the stack. The trader's handle is kept between calls, while the
 * stack and the empty slot are looked for again each time, so a slot filled since the last hint is
 * passed over.
 */
#include "tutorials/hints/tutorial_step_component_handy_hint_trade_tile.h"

#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "tiles/bags/tile_catalogue_field.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/trader/map_tile_trade_slot.h"
#include "tiles/trader/map_tile_trader.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentHandyHintTradeTile);

void TutorialStepComponentHandyHintTradeTile::Read(const engine::FieldReader& r) {
    ReadCommon(r);
    tileValue = ReadTileValue(r, "tileValue", tileValue);
    // Emptied first so that a second read replaces the list instead of adding to it.
    connections.clear();
    if (r.Has("connections")) {
        for (const engine::FieldReader& e : r.Array("connections")) {
            // An entry that is not a string becomes empty text and so fails the length test. "NS"
            // is loaded from 'N' and 'S'; "N", "NSE" and the number 7 all end in the same error.
            const std::string text = e.json().is_string() ? e.json().get<std::string>() : std::string();
            const auto c = text.size() == 2 ? SquareGridConnection::LoadFromCompressedString(text[0], text[1])
                                            : std::nullopt;
            if (!c) r.Fail("connections", "\"" + text + "\" is no connection (two of N, E, S, W)");
            // Reached only with a value in `c`: this relies on Fail not returning.
            connections.push_back(*c);
        }
    }
}

bool TutorialStepComponentHandyHintTradeTile::DragPoints(TrackTileDrawer& drawer, engine::Vector2& from,
                                                         engine::Vector2& to) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    // The trader is loaded the first time its window opens, and kept: found then, once.
    if (!tileTrader_) tileTrader_ = engine::Ref<MapTileTrader>(engine::FindObjectOfType<MapTileTrader>());
    TrackTileDrawerSlot* slot = connections.empty() ? drawer.GetSlotWithNumerousMatchingTile(tileValue)
                                                    : drawer.FindSimilarSlot(tileValue, connections);
    const engine::Transform* take = StackPoint(slot);
    // Stays null when there is no trader yet or every trade-in slot is taken.
    const engine::Transform* give = nullptr;
    if (const MapTileTrader* trader = tileTrader_.Get())
        for (const engine::Ref<MapTileTradeSlot>& s : trader->tradeInSlots)
            if (const MapTileTradeSlot* open = s.Get(); open && open->IsEmpty()) {
                // The slot's own transform stands in when it has no attach point.
                give = open->attachpoint.Get();
                if (!give) give = &open->transform();
                break;
            }
    // Without a stack or an empty slot that end is the screen's corner.
    from = take ? ScreenPointOf(*take) : engine::Vector2(0.0f);
    to = give ? ScreenPointOf(*give) : engine::Vector2(0.0f);
    // True even when an end is missing, so only a missing camera withholds the drag.
    return true;
}

}  // namespace sy
