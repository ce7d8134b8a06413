#pragma once
// TrackTileMeshData: the looks of a track tile, made in code. A tile is a base plate in its value's colour
// (Wood, Iron, Alloy, Platinum) with one piece of track per connection: two rails on sleepers, straight
// across the cell or curving between two neighbouring sides. Each connection has three looks: fully
// connected (on a kept path of the network: bright rails), half connected (entered by a search but on no
// kept path) and unconnected (dull).
#include <array>
#include <memory>

#include "engine/render/mesh.h"
#include "playerdata/records/tile_save_records.h"
#include "worldmap/network/used_connections.h"

namespace sy {

class TrackTileMeshData {
  public:
    enum class State { FULLY_CONNECTED = 0, HALF_CONNECTED = 1, UNCONNECTED = 2 };

    /// The shipped looks (made on first use; read-only afterwards).
    static const TrackTileMeshData& Shared();
    TrackTileMeshData();

    /// The track piece between two different sides (order ignored); nullptr for a side joined to itself.
    const engine::Mesh* GetMesh(CompassDirection from, CompassDirection to, State state) const;
    /// A flat ribbon along the track between two sides (white, tinted per draw); nullptr for a == b.
    const engine::Mesh* GetHighlightMesh(CompassDirection from, CompassDirection to) const;
    /// The base plate of a tile value (any other value: the Wood plate).
    const engine::Mesh* GetTileMesh(TileValue value) const;
    static engine::Color PlateColour(TileValue value);
    /// How a connection shows by the last path rebuild's record of its cell.
    static State StateFor(const UsedConnections* used, CompassDirection a, CompassDirection b);
    /// Index of the side pair {a, b} in 0..5; -1 when a == b.
    static int PairIndex(CompassDirection a, CompassDirection b);

  private:
    std::array<std::array<std::shared_ptr<const engine::Mesh>, 3>, 6> pieces_;
    std::array<std::shared_ptr<const engine::Mesh>, 6> highlights_;
    std::array<std::shared_ptr<const engine::Mesh>, 4> plates_;
};

}  // namespace sy
