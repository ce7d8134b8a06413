/*
 * Holds a prize under the attach point, times its hide and hands a tile prize over to the player.
 * AttachTile blocks the tile's input and ClaimTile lifts that same block, so a tile stays blocked
 * until it is claimed. Finish and Update share the hide timer that decides when the finished event
 * begins.
 */
#include "tiles/bags/gacha_result_model.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/map_context.h"
#include "tiles/track_tile_bank.h"

namespace sy {

engine::Transform& GachaResultModel::GetAttachPoint() {
    return attachPoint ? *attachPoint.Get() : transform();
}

void GachaResultModel::AttachTile(std::shared_ptr<const TrackTileDefinition> definition, TileValue value) {
    TrackTilePiece& tile = TrackTileBank::CreateTile(std::move(definition), value);
    attachedTile_ = &tile;
    attachedObject_ = &tile.gameObject();
    tile.transform().SetParent(&GetAttachPoint(), false);
    tile.transform().localPosition = engine::Vector3(0.0f);
    tile.transform().localRotation = engine::IdentityQuaternion();
    tile.transform().localScale = engine::Vector3(1.0f);
    tile.BlockInteraction(InteractionBlockReason::ANIMATING);
    SetTileValue(value);
}

void GachaResultModel::SetTileValue(TileValue value) {
    const auto i = static_cast<std::size_t>(value);
    // A value past the table, or one with an empty entry, leaves the text as it was.
    if (i < rareStrings.size() && !rareStrings[i].empty()) rareTextForTile = rareStrings[i];
    if (i < tileDescriptionStrings.size() && !tileDescriptionStrings[i].empty())
        tileDescription = tileDescriptionStrings[i];
}

void GachaResultModel::AttachPrefab(engine::GameObject& prize) {
    attachedObject_ = &prize;
    prize.transform().SetParent(&GetAttachPoint(), false);
    prize.transform().localPosition = engine::Vector3(0.0f);
    prize.transform().localRotation = engine::IdentityQuaternion();
    prize.transform().localScale = engine::Vector3(1.0f);
}

void GachaResultModel::Finish() {
    finished_ = true;
    // The timer starts only from the showing state, so a second Finish does not restart it.
    if (showing_) hideLeft_ = hideDuration;
    showing_ = false;
}

void GachaResultModel::Update() {
    if (hideLeft_ > 0.0f) hideLeft_ = std::max(0.0f, hideLeft_ - engine::Time::deltaTime());
    // With 0.4 s left and frames of 0.25 s, the timer goes to 0.15 and is then held at 0, and that
    // second frame already raises the event.
    if (finished_ && !IsShowing()) OnFinishedAnimation.Invoke(*this);
}

void GachaResultModel::ClaimTile() {
    TrackTilePiece* tile = attachedTile_.Get();
    if (!tile) return;
    tile->UnblockInteraction(InteractionBlockReason::ANIMATING);
    tile->gameObject().layer = TrackTilePiece::TILE_LAYER;
    // Without a drawer the tile stays under the attach point, with its input block already lifted.
    if (TrackTileDrawer* drawer = MapContext::DrawerOf(*this)) {
        tile->transform().SetParent(nullptr, true);
        drawer->AddTiles(*tile, 1);
        PlayerTileBank::ReleaseCarriedEntry(*tile);
    }
}

}  // namespace sy
