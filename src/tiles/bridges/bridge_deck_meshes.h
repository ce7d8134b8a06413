#pragma once
// BridgeDeckMeshes: the bridge pieces made in code, in the cell's own space (its centre at the origin):
// a plank deck along one connection with a kerb and railing posts on both edges and a stone pier under
// its middle, and the stone abutment that closes a bridge end where it meets land on one side.
#include "engine/math/types.h"
#include "engine/render/assets/mesh_data.h"
#include "playerdata/records/tile_save_records.h"

namespace sy {

class BridgeDeckMeshes {
  public:
    /// Top of the deck above the bridge's own origin; the built bridge's tiles are raised to stand on it.
    static constexpr float DECK_TOP = 0.4f;
    static constexpr float DECK_HALF_WIDTH = 0.8f;
    /// How far piers and abutments reach down (below the deepest water).
    static constexpr float FOOT = -1.0f;

    static engine::MeshData Deck(const SquareGridConnection& connection, const engine::Color& deck,
                                 const engine::Color& rail, const engine::Color& pillar);
    static engine::MeshData Cap(CompassDirection side, const engine::Color& deck,
                                const engine::Color& pillar);
};

}  // namespace sy
