/*
 * Keeps a register of the route highlights lying on each piece of track and lifts each by the
 * offset of its layer. SetupSpline enters a highlight, SetUVBias changes its layer and OnDestroy
 * takes it out; each then has Resort correct the heights on that piece. The register is shared by
 * all highlights and does not keep them alive.
 */
#include "worldmap/drawing/tiles/track_tile_spline.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/drawing/renderer.h"
#include "worldmap/drawing/tiles/track_tile_mesh_data.h"
#include "worldmap/drawing/tiles/track_tile_spline_data.h"

namespace sy {

namespace {

using PieceKey = std::pair<std::pair<int, int>, int>;

/// The highlights of every piece of track that has any, by cell and side pair.
std::map<PieceKey, std::vector<engine::Ref<TrackTileSpline>>>& Pieces() {
    static std::map<PieceKey, std::vector<engine::Ref<TrackTileSpline>>> pieces;
    return pieces;
}

// PairIndex ignores the order of the sides, so routes running either way over a piece share one
// key.
PieceKey KeyOf(MapCoord cell, int piece) {
    return {{cell.c, cell.r}, piece};
}

}  // namespace

// `from` and `to` must differ, since a piece_ of -1 marks a highlight that is not laid.
void TrackTileSpline::SetupSpline(MapCoord cell, CompassDirection from, CompassDirection to, int layer) {
    cell_ = cell;
    piece_ = TrackTileMeshData::PairIndex(from, to);
    auto& on = Pieces()[KeyOf(cell_, piece_)];
    // Dead entries go first, because the count sets the default layer: two living highlights put
    // the new one in layer 2.
    std::erase_if(on, [](const engine::Ref<TrackTileSpline>& r) { return !r.IsAlive(); });
    uvBias_ = layer >= 0 ? layer : static_cast<int>(on.size());
    on.emplace_back(this);
    Resort();
}

void TrackTileSpline::SetUVBias(int layer) {
    if (layer == uvBias_ || piece_ < 0) return;
    uvBias_ = layer;
    Resort();
}

// The colour goes into this renderer's property block, not into the material. The renderer must
// already be there, or nothing happens.
void TrackTileSpline::SetColour(const engine::Color& colour) {
    auto* r = GetComponent<engine::MeshRenderer>();
    if (!r) return;
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", colour);
    r->SetPropertyBlock(block);
}

std::vector<TrackTileSpline*> TrackTileSpline::OnPiece(MapCoord cell, CompassDirection from,
                                                       CompassDirection to) {
    std::vector<TrackTileSpline*> out;
    const auto it = Pieces().find(KeyOf(cell, TrackTileMeshData::PairIndex(from, to)));
    if (it == Pieces().end()) return out;
    for (const auto& r : it->second)
        if (TrackTileSpline* s = r.Get()) out.push_back(s);
    return out;
}

void TrackTileSpline::Resort() {
    const auto it = Pieces().find(KeyOf(cell_, piece_));
    if (it == Pieces().end()) return;
    const TrackTileSplineData& data = TrackTileSplineData::Shipped();
    for (const auto& r : it->second) {
        TrackTileSpline* s = r.Get();
        if (!s) continue;
        const engine::Vector3 offset = data.LayerOffset(s->uvBias_);
        // Moves by the difference only, so repeated calls do not add up and the owner's own moves
        // are kept. Layer numbers stay as they are.
        s->transform().localPosition += offset - s->applied_;
        s->applied_ = offset;
    }
}

void TrackTileSpline::OnDestroy() {
    if (piece_ < 0) return;
    const auto it = Pieces().find(KeyOf(cell_, piece_));
    piece_ = -1;
    if (it == Pieces().end()) return;
    std::erase_if(it->second,
                  [this](const engine::Ref<TrackTileSpline>& r) { return !r.IsAlive() || r.Get() == this; });
    if (it->second.empty()) {
        Pieces().erase(it);
        return;
    }
    // Its own piece_ is already -1, so a remaining highlight runs Resort for the whole piece.
    if (TrackTileSpline* next = it->second.front().Get()) next->Resort();
}

}  // namespace sy
