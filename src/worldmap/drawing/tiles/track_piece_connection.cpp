/*
 * Holds one track piece's state and the mesh that goes with it, and finds its owning tile on
 * demand, remembering it until the piece is despawned.
 */
#include "worldmap/drawing/tiles/track_piece_connection.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "worldmap/drawing/tiles/track_tile_mesh.h"

namespace sy {

void TrackPieceConnection::SetState(const TrackTileMeshData& meshData, TrackTileMeshData::State state) {
    connectionState_ = state;
    mesh_ = meshData.GetMesh(connection.from, connection.to, state);
    transform().localRotation = engine::IdentityQuaternion();
}

TrackTileMesh* TrackPieceConnection::tileMesh() {
    if (!tileMesh_.IsAlive())
        if (TrackTileMesh* owner = gameObject().GetComponentInParent<TrackTileMesh>()) tileMesh_ = owner;
    return tileMesh_.Get();
}

// Raising the count makes each PooledHandle from this hand-out answer null. mesh_ keeps its old
// value until the next SetState.
void TrackPieceConnection::OnDespawned() {
    ++handOutCount_;
    tileMesh_.Reset();
    isInWorld = true;
    connectionState_ = TrackTileMeshData::State::FULLY_CONNECTED;
}

}  // namespace sy
