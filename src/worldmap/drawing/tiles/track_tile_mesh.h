#pragma once
// TrackTileMesh: the track of one tile, one TrackPieceConnection child per connection of its shape, in the
// shape's order. The path network sets each piece's look after every rebuild (Highlight), the edit mode
// and the drawer switch them, and shipment trains find the piece they run along (FindConnection).
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/records/tile_save_records.h"
#include "worldmap/drawing/tiles/track_tile_mesh_data.h"

namespace sy {

class TrackPieceConnection;
class UsedConnections;

class TrackTileMesh : public engine::Behaviour {
  public:
    /// Makes one piece per connection, each unconnected. A mesh whose pieces already match the shape (a
    /// pooled tile reused for its own shape) keeps them and only sets them unconnected.
    void UpdateTileDefinition(const std::vector<SquareGridConnection>& connections);

    void Unhighlight() { Highlight(TrackTileMeshData::State::UNCONNECTED); }
    void Highlight(TrackTileMeshData::State state);
    /// Per piece: fully connected when the usage runs through it either way, half connected when either
    /// end was entered, else unconnected.
    void Highlight(const UsedConnections& used);
    /// Every piece with an end at `dir` shows half connected; the others keep their look.
    void HighlightFromDirection(CompassDirection dir);
    /// The piece of that connection (order ignored) shows fully connected.
    void HighlightFromDirection(CompassDirection from, CompassDirection to);
    void SetInWorld(bool flag);
    TrackPieceConnection* FindConnection(CompassDirection from, CompassDirection to) const;

    /// The pieces in the shape's order (dead ones skipped).
    std::vector<TrackPieceConnection*> pieces() const;

  private:
    std::vector<engine::Ref<TrackPieceConnection>> connections_;
};

}  // namespace sy
