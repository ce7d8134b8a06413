#pragma once
// TrackPieceConnection: one connection of a track tile, a child object of the tile's TrackTileMesh. It
// holds the look the path network gives the connection (fully, half or not connected) and the shared
// mesh of that look; the map's tile view draws the mesh at the tile's cell.
#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/tile_save_records.h"
#include "worldmap/drawing/tiles/track_tile_mesh_data.h"

namespace engine {
class Mesh;
}

namespace sy {

class TrackTileMesh;

class TrackPieceConnection : public engine::Behaviour {
  public:
    SquareGridConnection connection{CompassDirection::NORTH, CompassDirection::SOUTH};
    /// False while the tile is off the map (drawer, displays).
    bool isInWorld = true;

    /// Takes the look of `state` from the mesh data.
    void SetState(const TrackTileMeshData& meshData, TrackTileMeshData::State state);
    TrackTileMeshData::State GetState() const { return connectionState_; }
    void SetInWorld(bool flag) { isInWorld = flag; }
    /// The shared mesh of the current look; nullptr before the first SetState.
    const engine::Mesh* mesh() const { return mesh_; }
    /// The tile mesh among the parents that owns this piece (looked up once).
    TrackTileMesh* tileMesh();

    /// Release steps, run by the piece pool: forget the owner, back in the world, fully connected.
    void OnDespawned();
    /// Counts the times the piece went back to the pool (engine::PooledRef reads it).
    std::uint32_t handOutCount() const { return handOutCount_; }

  private:
    TrackTileMeshData::State connectionState_ = TrackTileMeshData::State::FULLY_CONNECTED;
    const engine::Mesh* mesh_ = nullptr;  // owned by the shared mesh data, which outlives every piece
    engine::Ref<TrackTileMesh> tileMesh_;
    std::uint32_t handOutCount_ = 0;
};

}  // namespace sy
