/*
 * Takes dropped tiles into a trader slot and animates them into place. AddDragAndDropObject passes
 * an accepted tile to AddTile and a refused one to the trader. AddTile starts the movement, Update
 * advances it and OnTileAnimationCompleted ends it. tweenTime_ carries that state: it is negative
 * while idle, and both ways of removing a tile reset it.
 */
#include "tiles/trader/map_tile_trade_slot.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "tiles/dragdrop/drag_and_drop_tile.h"
#include "tiles/tile_sounds.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/map_tile_trader.h"
#include "tiles/trader/trade_ledger.h"

namespace sy {

bool MapTileTradeSlot::CanAcceptTile(const TrackTilePiece& tile) const {
    const MapTileTrader* trader = tileTrader.Get();
    return IsEmpty() && trader && trader->IsValidTileValue(tile.tileValue());
}

void MapTileTradeSlot::AddDragAndDropObject(DragAndDropObject& obj) {
    auto* drag = dynamic_cast<DragAndDropTile*>(&obj);
    if (!drag) return;
    // The announced method counts for one drop, even a refused one. After
    // SetNextTileAutoAdded(Bulk) the next tile records Bulk and the one after it Manual. The
    // record is static, so the slots share it.
    if (nextTileAddedMethod != TileTradeMethod::Manual) {
        LastSlotAddedMethod = nextTileAddedMethod;
        nextTileAddedMethod = TileTradeMethod::Manual;
    } else {
        LastSlotAddedMethod = TileTradeMethod::Manual;
    }
    TrackTilePiece* piece = drag->tile();
    if (piece && CanAcceptTile(*piece)) {
        AddTile(*drag);
    } else if (MapTileTrader* trader = tileTrader.Get()) {
        trader->TakeRejectedTile(*this, *drag);
    }
    // Raised whether the tile was taken or refused, so no hover display outlives the drop.
    OnTileEndHover.Invoke(*this);
}

void MapTileTradeSlot::AddTile(DragAndDropTile& tile) {
    TrackTilePiece* piece = tile.tile();
    // Held until OnTileAnimationCompleted lifts the same reason.
    if (piece) piece->BlockInteraction(InteractionBlockReason::ANIMATING);
    tile.EnterTileDropArea(*this);
    // The glide starts where the tile is now and ends in the hole.
    tweenFrom_ = tile.transform().position();
    engine::Transform* hole = attachpoint ? attachpoint.Get() : &transform();
    tile.transform().SetParent(hole, false);
    tile.transform().localRotation = engine::Euler(270.0f, 0.0f, 0.0f);
    tile.transform().localScale = engine::Vector3(1.0f);
    // The new parent shifts the tile in the world, so its saved position is put back; without this
    // it would jump before the glide.
    tile.transform().SetPosition(tweenFrom_);
    tweenTime_ = 0.0f;
    // Set before OnTileAdded, so listeners find the slot occupied and animating.
    currentTile = &tile;
    OnTileAdded.Invoke(*this);
    TileSounds::Raise(TileSounds::Cue::TraderTileDroppedInPlace);
}

void MapTileTradeSlot::Update() {
    if (tweenTime_ < 0.0f) return;
    tweenTime_ += engine::Time::deltaTime();
    DragAndDropTile* tile = currentTile.Get();
    engine::Transform* hole = attachpoint ? attachpoint.Get() : &transform();
    if (tile) {
        // Worked out every frame, so the path follows a hole that moves.
        const engine::Vector3 above = hole->TransformPoint(engine::Vector3(0.0f, insertionLift, 0.0f));
        if (tweenTime_ < moveToSlotDuration) {
            const float t = tweenTime_ / moveToSlotDuration;
            // Eases out: halfway through the time, t = 0.5 gives 0.5 * 1.5 = 0.75 of the way.
            tile->transform().SetPosition(glm::mix(tweenFrom_, above, t * (2.0f - t)));
        } else {
            // Settles at an even pace. With the default durations, 0.425 s gives 0.075 / 0.15 =
            // 0.5, half the lift. A zero insertion time goes straight to the end instead of
            // dividing by zero.
            const float t = insertionDuration > 0.0f
                                ? std::min(1.0f, (tweenTime_ - moveToSlotDuration) / insertionDuration)
                                : 1.0f;
            tile->transform().SetPosition(glm::mix(above, hole->position(), t));
        }
    }
    // Outside the tile check, so the insertion still ends and its event still fires if the tile
    // was destroyed on the way.
    if (tweenTime_ >= moveToSlotDuration + insertionDuration) OnTileAnimationCompleted();
}

void MapTileTradeSlot::OnTileAnimationCompleted() {
    // Reset first, so IsAnimating is already false for listeners of OnTileFinishedInsertion.
    tweenTime_ = -1.0f;
    if (DragAndDropTile* tile = currentTile.Get()) {
        tile->transform().localPosition = engine::Vector3(0.0f);
        if (TrackTilePiece* piece = tile->tile())
            piece->UnblockInteraction(InteractionBlockReason::ANIMATING);
    }
    OnTileFinishedInsertion.Invoke(*this);
    TileSounds::Raise(TileSounds::Cue::TraderTileSettleIntoPlace);
}

void MapTileTradeSlot::RemoveTile() {
    currentTile.Reset();
    tweenTime_ = -1.0f;
    // Listeners see an empty slot but can still read LastSlotAddedMethod, which is reset only
    // afterwards.
    OnTileRemoved.Invoke(*this);
    LastSlotAddedMethod = TileTradeMethod::Manual;
}

DragAndDropTile* MapTileTradeSlot::RemoveCurrentTile() {
    DragAndDropTile* tile = currentTile.Get();
    currentTile.Reset();
    tweenTime_ = -1.0f;
    return tile;
}

TrackTilePiece* MapTileTradeSlot::GetCurrentPiece() const {
    const DragAndDropTile* tile = currentTile.Get();
    return tile ? tile->tile() : nullptr;
}

TileValue MapTileTradeSlot::GetCurrentTileValue() const {
    const TrackTilePiece* piece = GetCurrentPiece();
    // An empty slot also answers Wood; ask HasTile to tell the two apart.
    return piece ? piece->tileValue() : TileValue::Wood;
}

MapTileTradeSlot::TileTradeMethod MapTileTradeSlot::GetAndClearLastTradeMethod() {
    const TileTradeMethod method = LastSlotAddedMethod;
    LastSlotAddedMethod = TileTradeMethod::Manual;
    return method;
}

engine::Quaternion MapTileTradeSlot::GetRotationForTile(TileValue value) const {
    // Values past the table use its last angle, 150 degrees by default, and negative ones the
    // first.
    const int i = std::clamp(static_cast<int>(value), 0, static_cast<int>(rotationForValue.size()) - 1);
    return glm::angleAxis(glm::radians(rotationForValue[static_cast<std::size_t>(i)]),
                          engine::Vector3(1, 0, 0));
}

void MapTileTradeSlot::RemoveDragAndDropObject(DragAndDropObject& obj) {
    // Only the tile held here empties the slot; any other object leaving the area changes nothing.
    if (dynamic_cast<DragAndDropTile*>(&obj) && currentTile.Get() == &obj) RemoveTile();
}

void MapTileTradeSlot::OnDraggableObjectEnteredArea(DragAndDropObject& obj) {
    if (auto* tile = dynamic_cast<DragAndDropTile*>(&obj)) OnTileHovered.Invoke(*this, *tile);
}

void MapTileTradeSlot::OnDraggableObjectExitedArea(DragAndDropObject&) {
    OnTileEndHover.Invoke(*this);
}

void MapTileTradeBacking::AddDragAndDropObject(DragAndDropObject& obj) {
    auto* drag = dynamic_cast<DragAndDropTile*>(&obj);
    if (!drag || !drag->tile()) return;
    TradeLedger::SendToDrawer(*drag->tile());
}

}  // namespace sy
