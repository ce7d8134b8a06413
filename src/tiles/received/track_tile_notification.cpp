/*
 * Ties the window's buttons to the tiles in the cloud. OK depends on GameStateManager::IsReady:
 * when it is false the tiles are banked and Update closes the window after the animation; when it
 * is true their definitions are queued and the world scene is loaded.
 */
#include "tiles/received/track_tile_notification.h"

#include "core/boot/loading_bar_display.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "round/states/game_state_manager.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/map_context.h"
#include "tiles/received/tile_cloud.h"
#include "tiles/received/tile_collection_animator.h"
#include "tiles/round_to_map_handover.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"

namespace sy {

void TrackTileNotification::Start() {
    // The first window to start holds the instance; one that starts later takes it only if that
    // one is gone.
    if (!instance_.IsAlive()) instance_ = this;
    UIStateWindow::Start();
}

void TrackTileNotification::OnDestroy() {
    // A window that is not the registered one leaves the instance alone.
    if (instance_.Get() == this) instance_.Reset();
    UIStateWindow::OnDestroy();
}

void TrackTileNotification::ShowTilesReceived(const std::vector<TileValueDefinition>& tiles) {
    if (TileCollectionAnimator* animator = tileAnimator.Get()) animator->ShowTilesReceived(tiles);
}

void TrackTileNotification::WindowWillShow() {
    if (TrackTileDrawer* drawer = MapContext::DrawerOf(*this)) drawer->ShowRewardGlow();
}

void TrackTileNotification::Update() {
    // Banked, the window goes by itself while its state is the one on top.
    const TileCollectionAnimator* animator = tileAnimator.Get();
    if (animator && animator->HasAnimatedAllTiles() && IsFocused()) CloseWindow();
}

void TrackTileNotification::Bank() {
    if (TileCollectionAnimator* animator = tileAnimator.Get()) animator->BankReceivedTiles();
}

bool TrackTileNotification::ProcessOKButton() {
    if (!GameStateManager::IsReady()) {
        // The flight has just begun at this point; Update closes the window when it has ended.
        Bank();
        return false;
    }
    // In a round: the world map shows them next; the objects here are only their look.
    std::vector<TileValueDefinition> queued;
    if (TileCollectionAnimator* animator = tileAnimator.Get())
        if (TileCloud* cloud = animator->tileCloud.Get())
            for (const engine::Ref<TrackTilePiece>& ref : cloud->GetAndClearTiles())
                if (TrackTilePiece* tile = ref.Get()) {
                    // Definition and value are copied before the piece is destroyed.
                    queued.push_back({tile->tileDef, tile->tileValue()});
                    TrackTileBank::DestroyTile(*tile);
                }
    if (roundToMap_)
        roundToMap_->QueueTiles(queued);
    else if (!queued.empty())
        engine::Log::Warning(
            "TrackTileNotification: nothing queues received tiles for the map; {0} tiles are "
            "shown only in the drawer",
            queued.size());
    // Comes after the queueing, so the tiles are handed over before the scene changes.
    LoadingBarDisplay::LoadScene(Scenes::World);
    return false;
}

// Unlike OK, this does not ask whether a round is running: the tiles are banked and no scene is
// loaded.
bool TrackTileNotification::ProcessCancelButton() {
    Bank();
    return false;
}

}  // namespace sy
