#pragma once
// TrackTileMeshData: the looks of a track tile, made in code. A tile is a base plate in its value's colour
// (Wood, Iron, Alloy, Platinum) with one piece of track per connection: two rails on sleepers, straight
// across the cell or curving between two neighbouring sides. Each connection has three looks: fully
// connected (on a kept path of the network: bright rails), half connected (entered by a search but on no
// kept path) and unconnected (dull).
#include <array>
#include <memory>

#include "engine/math/types.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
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
    /// The same ribbon at twice its width (a picture's thick route lines); nullptr for a == b.
    std::shared_ptr<const engine::Mesh> GetWideHighlightMesh(CompassDirection from,
                                                             CompassDirection to) const;
    /// The ribbon from side `from` up to `fill` (0..1, in twentieths) of the way to side `to`; nullptr when
    /// nothing of it shows. Made on first use of each step and shared: never change it.
    std::shared_ptr<engine::Mesh> GetPartialHighlightMesh(CompassDirection from, CompassDirection to,
                                                          float fill) const;
    /// The point `t` of the way along the track from side `from` to side `to`, relative to the cell's centre
    /// as (x, z) on the ground.
    static engine::Vector2 HighlightPoint(CompassDirection from, CompassDirection to, float t);
    /// The material of a piece in `state`: off the map (drawer, displays) always the full look's; on the
    /// map the edit look (while the layout is edited) marks half-joined and loose track in warm tints so the
    /// player sees what still has to join, the browse look only dims loose track. Shared: never change it.
    static const std::shared_ptr<engine::Material>& GetMaterial(State state, bool isInEditMode,
                                                                bool isInWorld);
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
    std::array<std::shared_ptr<const engine::Mesh>, 6> wideHighlights_;
    std::array<std::shared_ptr<const engine::Mesh>, 4> plates_;
    static constexpr int FILL_STEPS = 20;
    /// By ordered side pair (from * 4 + to) and fill step.
    mutable std::array<std::array<std::shared_ptr<engine::Mesh>, FILL_STEPS + 1>, 16> partialHighlights_;
};

}  // namespace sy
