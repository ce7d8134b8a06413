/*
 * Keeps one queue of idle tiles per definition pointer. The static Add and Get look for a living
 * pool and forward to AddTile and GetTile on it.
 */
#include "tiles/track_tile_pool.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "tiles/track_tile_piece.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackTilePool);

void TrackTilePool::Add(TrackTilePiece& tile) {
    if (IsNotDestroyed()) {
        instance()->AddTile(tile);
    } else {
        tile.RemoveFromBoard();
        engine::Destroy(&tile.gameObject());
    }
}

TrackTilePiece* TrackTilePool::Get(const TrackTileDefinition* definition) {
    return IsNotDestroyed() ? instance()->GetTile(definition) : nullptr;
}

void TrackTilePool::AddTile(TrackTilePiece& tile) {
    // Inactive and parented here means already queued; a second entry would hand the same object
    // out twice. An inactive tile elsewhere is still taken in.
    if (!tile.gameObject().activeSelf() && tile.transform().parent() == &transform()) return;  // already here
    deadTiles_[tile.tileDef.get()].emplace_back(tile);
    tile.OnDespawned();
    engine::GameObject& go = tile.gameObject();
    go.SetActive(false);
    go.transform().SetParent(&transform(), false);
    go.transform().localRotation = engine::IdentityQuaternion();
    go.transform().localScale = engine::Vector3(1.0f);
}

TrackTilePiece* TrackTilePool::GetTile(const TrackTileDefinition* definition) {
    auto it = deadTiles_.find(definition);
    if (it == deadTiles_.end()) return nullptr;
    while (!it->second.empty()) {
        TrackTilePiece* tile = it->second.front().Get();
        // Popped before the check, so dead entries leave the queue as they are met: with one dead
        // and one live tile, both are removed and the second is returned.
        it->second.pop_front();
        if (!tile) continue;  // destroyed while it waited
        tile->transform().SetParent(nullptr, false);
        tile->gameObject().SetActive(true);
        tile->OnRespawned();
        return tile;
    }
    return nullptr;
}

int TrackTilePool::CountFor(const TrackTileDefinition* definition) const {
    auto it = deadTiles_.find(definition);
    if (it == deadTiles_.end()) return 0;
    int n = 0;
    // Dead entries stay queued until GetTile reaches them, so the queue's size could be too high.
    for (const auto& ref : it->second)
        n += ref.IsAlive() ? 1 : 0;
    return n;
}

}  // namespace sy
