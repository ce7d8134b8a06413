/*
 * Turns pointer events on a bridge into touch reports and hands the same events on to another
 * object. Start finds the map, ties the colliders to its edit session and looks up the forwarder.
 * From then on each handler runs TouchBridge and forwards whatever the result. One tap can
 * therefore raise OnPlayerTouchedBridge several times, on down, up and click, and listeners must
 * bear the repeats.
 */
#include "tiles/bridges/clickable_tile_bridge.h"

#include "engine/ui/events/execute_events.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/bridges/visual_tile_bridge.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_piece.h"

namespace sy {

void ClickableTileBridge::Start() {
    map_ = MapContext::Of(*this);
    if (MapContext* map = map_.Get()) {
        subscriptions_ += map->editSession.OnEnterEditLayoutMode.Subscribe([this] { SetColliders(true); });
        subscriptions_ += map->editSession.OnExitEditLayoutMode.Subscribe([this] { SetColliders(false); });
    }
    // The enter event only tells of later changes, so a bridge that starts while editing is
    // already on needs its colliders switched on here.
    if (MapContext::IsEditing(map_.Get())) SetColliders(true);
    // A forwarder set beforehand is kept; the map is asked only when there is none.
    if (MapContext* map = map_.Get(); map && !eventForwarder && map->findBridgeEventForwarder)
        if (engine::GameObject* forwarder = map->findBridgeEventForwarder()) eventForwarder = forwarder;
}

void ClickableTileBridge::OnDestroy() {
    // The handlers capture this and must not stay subscribed to the map's session after it is
    // gone.
    subscriptions_.Clear();
}

void ClickableTileBridge::SetColliders(bool enabled) {
    TileBridge* bridge = tileBridge.Get();
    // Does nothing when the bridge is gone or has no visual.
    if (VisualTileBridge* visual = bridge ? bridge->visualBridge() : nullptr) {
        if (enabled)
            visual->EnableColliders();
        else
            visual->DisableColliders();
    }
}

bool ClickableTileBridge::TouchBridge() {
    TileBridge* bridge = tileBridge.Get();
    if (!bridge || !bridge->OwnsTiles() || !MapContext::IsEditing(map_.Get())) return false;
    // Compared with the count the bridge should own: 2 pieces found for 3 owned tiles means one is
    // missing.
    const std::vector<TrackTilePiece*> tiles = bridge->ownedTilePieces();
    // A tile gone, or one under a running shipment: the bridge may not be touched now.
    if (tiles.size() != bridge->ownedTileCount()) return false;
    for (const TrackTilePiece* tile : tiles)
        if (tile->IsTileLocked()) return false;
    // Reached only when every check has passed. The true returned says the event was raised, not
    // that anyone listened.
    OnPlayerTouchedBridge.Invoke(*bridge);
    return true;
}

namespace ui = engine::ui;

void ClickableTileBridge::OnPointerDown(ui::PointerEventData& e) {
    // The result is ignored on purpose of the forwarding: a refused touch must still reach the
    // forwarder.
    TouchBridge();
    ui::ExecuteEvents::Execute<ui::IPointerDownHandler>(
        eventForwarder.Get(), [&](ui::IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void ClickableTileBridge::OnPointerClick(ui::PointerEventData& e) {
    TouchBridge();
    ui::ExecuteEvents::Execute<ui::IPointerClickHandler>(
        eventForwarder.Get(), [&](ui::IPointerClickHandler& h) { h.OnPointerClick(e); });
}

void ClickableTileBridge::OnPointerUp(ui::PointerEventData& e) {
    TouchBridge();
    ui::ExecuteEvents::Execute<ui::IPointerUpHandler>(eventForwarder.Get(),
                                                      [&](ui::IPointerUpHandler& h) { h.OnPointerUp(e); });
}

void ClickableTileBridge::OnBeginDrag(ui::PointerEventData& e) {
    TouchBridge();
    ui::ExecuteEvents::Execute<ui::IBeginDragHandler>(eventForwarder.Get(),
                                                      [&](ui::IBeginDragHandler& h) { h.OnBeginDrag(e); });
}

void ClickableTileBridge::OnDrag(ui::PointerEventData& e) {
    // Runs for every drag event, so one long drag over a touchable bridge reports it again and
    // again.
    TouchBridge();
    ui::ExecuteEvents::Execute<ui::IDragHandler>(eventForwarder.Get(),
                                                 [&](ui::IDragHandler& h) { h.OnDrag(e); });
}

void ClickableTileBridge::OnEndDrag(ui::PointerEventData& e) {
    // Tested afresh rather than remembered from the drag's start, as the edit mode may have closed
    // or a tile been locked meanwhile.
    TouchBridge();
    ui::ExecuteEvents::Execute<ui::IEndDragHandler>(eventForwarder.Get(),
                                                    [&](ui::IEndDragHandler& h) { h.OnEndDrag(e); });
}

}  // namespace sy
