/*
 * Carries one bridge from ghost to built to destroyed. CreateBridgeForCells comes first, since it
 * stores the cells and sets the visual that committing, collapsing and style lookups read.
 * Committing then takes tiles into ownedTilePieces_, a list of refs that can outlast their tiles,
 * so each reader checks a ref before using it. Tiles leave the list in one of two ways: handed
 * back alive to the caller, or destroyed, at the latest when the bridge itself is.
 */
#include "tiles/bridges/tile_bridge.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "tiles/bridges/bridge_build_bubble_controller.h"
#include "tiles/bridges/bridge_effects.h"
#include "tiles/bridges/clickable_tile_bridge.h"
#include "tiles/bridges/tile_bridge_controller.h"
#include "tiles/bridges/track_tile_bridge_style_mesh_data.h"
#include "tiles/bridges/visual_tile_bridge.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/map_utilities.h"
#include "worldmap/world_map.h"

namespace sy {

void TileBridge::CreateBridgeForCells(BridgeConnectionMap cells,
                                      std::shared_ptr<const TrackTileBridgeStyleMeshData> style) {
    tiles_ = std::move(cells);
    // Without cells the median is the invalid coordinate, so the bridge stays where it is instead
    // of moving there.
    if (!tiles_.GetUniqueCoordinates().empty())
        transform().SetPosition(WorldMap::GetCellPosition(MedianCell()));
    // Reuses the visual already on the object and adds one only when it is missing, so the bridge
    // never gets a second look here.
    VisualTileBridge* visual = GetComponent<VisualTileBridge>();
    if (!visual) visual = &gameObject().AddComponent<VisualTileBridge>();
    visual_ = visual;
    visual->CreateBridgeForCells(tiles_, std::move(style));
}

MapCoord TileBridge::MedianCell() const {
    std::vector<MapCoord> coords = tiles_.GetUniqueCoordinates();
    // The bridge's middle for the camera and the bubble.
    return coords.empty() ? MapCoord::Invalid() : MapUtilities::GetMedianMapCoord(std::move(coords));
}

void TileBridge::CommitBridgeAndTakeTiles(const std::vector<TrackTilePiece*>& tiles) {
    hasBeenCommitted_ = true;
    if (VisualTileBridge* visual = visual_.Get(); visual && visual->style())
        visual->SetBridgeSharedMaterial(visual->style()->GetMaterials(false));
    for (TrackTilePiece* tile : tiles)
        if (tile) TakeTile(*tile);
    // The click component arrives only on commit, so a ghost does not answer taps. The check keeps
    // a repeated commit from adding a second component and subscription.
    if (!GetComponent<ClickableTileBridge>()) {
        auto& clickable = gameObject().AddComponent<ClickableTileBridge>();
        clickable.tileBridge = this;
        touched_ =
            clickable.OnPlayerTouchedBridge.Subscribe([this](TileBridge&) { HandleOnTouchedTileBridge(); });
    }
}

void TileBridge::HandleOnTouchedTileBridge() {
    TileBridgeController* controller = TileBridgeController::instance();
    BridgeBuildBubbleController* bubbles = BridgeBuildBubbleController::instance();
    // A ghost that is built but whose map changes are not yet committed is still not active, so
    // tapping it offers nothing.
    if (!controller || !bubbles || !controller->IsBridgeActive(*this)) return;
    // The callback looks the controller up again when the bubble is pressed, because the one found
    // above may be gone by then.
    bubbles->CreateBubbleToDestroyBridge(*this, [](TileBridge& bridge) {
        if (TileBridgeController* c = TileBridgeController::instance()) c->RunDestroyBridgeDialog(bridge);
    });
}

void TileBridge::TakeTile(TrackTilePiece& tile) {
    engine::Transform& tx = tile.transform();
    // The parent is set before the height: localPosition is measured from the parent, so
    // TILE_HEIGHT would otherwise be relative to something else.
    tx.SetParent(&transform(), true);
    tile.BlockInteraction(InteractionBlockReason::IS_BRIDGE);
    engine::Vector3 local = tx.localPosition;
    local.y = TILE_HEIGHT;
    tx.localPosition = local;
    // Taking the same tile twice lists it once, which keeps ownedTileCount and the sounds per tile
    // right.
    if (std::find(ownedTilePieces_.begin(), ownedTilePieces_.end(), &tile) == ownedTilePieces_.end())
        ownedTilePieces_.emplace_back(tile);
}

TrackTileBridgeData TileBridge::GetSaveData() const {
    if (!savedStyleName_.empty()) return tiles_.ToRecord(savedStyleName_, TileValue::Alloy);
    const auto s = style();
    return tiles_.ToRecord(s ? s->bridgeStyleName : std::string(), TileValue::Alloy);
}

void TileBridge::Collapse(float deathTime) {
    if (VisualTileBridge* visual = visual_.Get()) {
        visual->PlayDestructionPartcles();
        visual->Collapse(deathTime);
    }
}

void TileBridge::PlayCreationSFX() const {
    BridgeEffects::Play(BridgeEffects::Sound::BridgeCreated, transform().position());
    for (const TrackTilePiece* tile : ownedTilePieces())
        BridgeEffects::Play(BridgeEffects::Sound::SingleTileInBridge, tile->transform().position());
}

void TileBridge::DestroyTiles() {
    for (const auto& ref : ownedTilePieces_)
        if (TrackTilePiece* tile = ref.Get(); tile && !tile->IsMarkedForDestroy())
            TrackTileBank::DestroyTile(*tile);
    // Cleared so that a second call, such as the one from OnDestroy, finds nothing left to
    // destroy.
    ownedTilePieces_.clear();
}

std::vector<TrackTilePiece*> TileBridge::ReleaseOwnedTiles() {
    std::vector<TrackTilePiece*> out = ownedTilePieces();
    for (TrackTilePiece* tile : out) {
        tile->transform().SetParent(nullptr, true);
        tile->UnblockInteraction(InteractionBlockReason::IS_BRIDGE);
    }
    // Once the list is empty, DestroyTiles in OnDestroy has nothing to act on. This is what lets
    // released tiles outlive the bridge, so release them before the bridge goes.
    ownedTilePieces_.clear();
    return out;
}

std::vector<TrackTilePiece*> TileBridge::ownedTilePieces() const {
    std::vector<TrackTilePiece*> out;
    for (const auto& ref : ownedTilePieces_)
        if (TrackTilePiece* tile = ref.Get()) out.push_back(tile);
    return out;
}

std::shared_ptr<const TrackTileBridgeStyleMeshData> TileBridge::style() const {
    const VisualTileBridge* visual = visual_.Get();
    return visual ? visual->style() : nullptr;
}

std::string TileBridge::ToString() const {
    return "[TileBridge " + tiles_.CoordinatesText() + "]";
}

void TileBridge::OnDestroy() {
    touched_ = engine::Subscription();
    DestroyTiles();
}

}  // namespace sy
