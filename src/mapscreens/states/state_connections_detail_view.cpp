/*
 * Ties two static tile events to the time this component is enabled: OnEnable collects the
 * subscriptions and OnDisable drops them, so tile actions made while the view is off do not pop
 * some other state.
 */
#include "mapscreens/states/state_connections_detail_view.h"

#include "engine/assets/type_registry.h"
#include "tiles/track_tile_piece.h"
#include "ui/windows/state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(State_ConnectionsDetailView);

void State_ConnectionsDetailView::OnEnable() {
    closers_ += TrackTilePiece::OnSelectedStatic.Subscribe([](TrackTilePiece&) { Close(); });
    closers_ += TrackTilePiece::OnPiecePickedUpStatic.Subscribe([](TrackTilePiece&, MapCoord) { Close(); });
}

void State_ConnectionsDetailView::OnDisable() {
    closers_.Clear();
}

void State_ConnectionsDetailView::Close() {
    if (StateManager* manager = StateManager::instance()) manager->PopState();
}

}  // namespace sy
