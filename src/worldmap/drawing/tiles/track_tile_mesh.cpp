/*
 * Builds the track pieces of one tile as child objects and switches their looks.
 * UpdateTileDefinition fills connections_, and the highlight calls then walk the living pieces and
 * give each a mesh from the shared TrackTileMeshData. Looks are not remembered here, so the last
 * call to touch a piece decides what it shows.
 */
#include "worldmap/drawing/tiles/track_tile_mesh.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "worldmap/drawing/tiles/track_piece_connection.h"
#include "worldmap/network/used_connections.h"
#include "worldmap/square_grid_connection_utils.h"

namespace sy {

namespace {
using MeshState = TrackTileMeshData::State;
}

// Returns a fresh list of plain pointers; use it at once and do not keep it, as a piece may be
// destroyed later.
std::vector<TrackPieceConnection*> TrackTileMesh::pieces() const {
    std::vector<TrackPieceConnection*> out;
    for (const auto& ref : connections_)
        if (TrackPieceConnection* piece = ref.Get()) out.push_back(piece);
    return out;
}

void TrackTileMesh::UpdateTileDefinition(const std::vector<SquareGridConnection>& connections) {
    const std::vector<TrackPieceConnection*> current = pieces();
    // The pieces are kept only if none has died: with three references and two living pieces the
    // sizes differ, and the whole set is made anew.
    if (!current.empty() && current.size() == connections_.size()) {
        std::vector<SquareGridConnection> have;
        for (const TrackPieceConnection* piece : current)
            have.push_back(piece->connection);
        if (SquareGridConnectionUtils::MatchesOtherList(have, connections)) {
            Unhighlight();
            return;
        }
    }
    for (TrackPieceConnection* piece : current)
        engine::Destroy(&piece->gameObject());
    connections_.clear();
    const TrackTileMeshData& data = TrackTileMeshData::Shared();
    for (const SquareGridConnection& c : connections) {
        engine::GameObject& go = engine::GameObject::Create("TrackPiece", &transform());
        // A new object does not take the tile's layer by itself here, so it is copied by hand.
        go.layer = gameObject().layer;
        auto& piece = go.AddComponent<TrackPieceConnection>();
        piece.connection = c;
        // Pieces made here start with isInWorld true; a tile off the map needs SetInWorld(false)
        // after this call.
        piece.SetState(data, MeshState::UNCONNECTED);
        connections_.emplace_back(piece);
    }
}

void TrackTileMesh::Highlight(MeshState state) {
    const TrackTileMeshData& data = TrackTileMeshData::Shared();
    for (TrackPieceConnection* piece : pieces())
        piece->SetState(data, state);
}

void TrackTileMesh::Highlight(const UsedConnections& used) {
    const TrackTileMeshData& data = TrackTileMeshData::Shared();
    for (TrackPieceConnection* piece : pieces())
        piece->SetState(data,
                        TrackTileMeshData::StateFor(&used, piece->connection.from, piece->connection.to));
}

// This can also lower a look: a fully connected piece with an end at `dir` goes back to half
// connected.
void TrackTileMesh::HighlightFromDirection(CompassDirection dir) {
    const TrackTileMeshData& data = TrackTileMeshData::Shared();
    for (TrackPieceConnection* piece : pieces())
        if (SquareGridConnectionUtils::IsPossibleMatch(piece->connection, dir))
            piece->SetState(data, MeshState::HALF_CONNECTED);
}

// Does nothing when the tile has no such connection.
void TrackTileMesh::HighlightFromDirection(CompassDirection from, CompassDirection to) {
    if (TrackPieceConnection* piece = FindConnection(from, to))
        piece->SetState(TrackTileMeshData::Shared(), MeshState::FULLY_CONNECTED);
}

void TrackTileMesh::SetInWorld(bool flag) {
    for (TrackPieceConnection* piece : pieces())
        piece->SetInWorld(flag);
}

// `from` and `to` may come in either order; nullptr means that no living piece joins them.
TrackPieceConnection* TrackTileMesh::FindConnection(CompassDirection from, CompassDirection to) const {
    for (TrackPieceConnection* piece : pieces())
        if (SquareGridConnectionUtils::Equals(piece->connection, {from, to})) return piece;
    return nullptr;
}

}  // namespace sy
