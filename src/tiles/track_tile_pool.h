#pragma once
// TrackTilePool: the World scene's store of released tile objects, queued per shape object (the catalogue's
// definition), first released first handed out. Released tiles wait inactive under the pool, with their
// attachment and track pieces, until the catalogue asks for their shape again; the pool lives and dies
// with its scene. Without a pool a released tile is destroyed and requests yield nothing.
//
// Hold a tile that may go back to the pool as an engine::PooledRef (TrackTilePool::HandleOf): a plain Ref
// would still answer once the object is handed out again as another tile.
#include <deque>
#include <unordered_map>

#include "core/singletons/singleton_behaviour.h"
#include "engine/object/ref.h"
#include "engine/pool/pooled_ref.h"

namespace sy {

class TrackTileDefinition;
class TrackTilePiece;

class TrackTilePool : public SingletonBehaviour<TrackTilePool> {
  public:
    /// Pools the tile when a pool exists, else destroys its scene object.
    static void Add(TrackTilePiece& tile);
    /// The oldest released tile of exactly that shape object, active again; nullptr when there is no
    /// pool or no such tile.
    static TrackTilePiece* Get(const TrackTileDefinition* definition);
    static engine::PooledRef<TrackTilePiece> HandleOf(TrackTilePiece& tile) {
        return engine::PooledRef<TrackTilePiece>(tile);
    }

    void AddTile(TrackTilePiece& tile);
    TrackTilePiece* GetTile(const TrackTileDefinition* definition);
    /// Released tiles waiting for that shape.
    int CountFor(const TrackTileDefinition* definition) const;

  private:
    std::unordered_map<const TrackTileDefinition*, std::deque<engine::Ref<TrackTilePiece>>> deadTiles_;
};

}  // namespace sy
