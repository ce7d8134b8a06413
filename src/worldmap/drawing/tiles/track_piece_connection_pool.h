#pragma once
// TrackPieceConnectionPool: the scene's store of released track pieces, kept per connection (either
// orientation) so that a piece can be handed out again instead of being made. Released pieces wait
// inactive under the pool. The static entry points act only while a pool exists: without one, a released
// piece is destroyed and a request yields nothing.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/object/ref.h"
#include "engine/pool/pooled_ref.h"
#include "playerdata/records/tile_save_records.h"

namespace sy {

class TrackPieceConnection;

class TrackPieceConnectionPool : public SingletonBehaviour<TrackPieceConnectionPool> {
  public:
    /// Pools the piece when a pool exists, else destroys its scene object.
    static void Add(TrackPieceConnection& piece);
    /// The most recently released piece of that connection, active again; empty when there is no pool or
    /// no such piece.
    static engine::PooledRef<TrackPieceConnection> Get(const SquareGridConnection& connection);

    void AddPiece(TrackPieceConnection& piece);
    engine::PooledRef<TrackPieceConnection> GetPiece(const SquareGridConnection& connection);
    /// Released pieces waiting for that connection.
    int CountFor(const SquareGridConnection& connection) const;

  private:
    std::unordered_map<std::int32_t, std::vector<engine::Ref<TrackPieceConnection>>> deadConnections_;
};

}  // namespace sy
