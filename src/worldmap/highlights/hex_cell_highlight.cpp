/*
 * Moves one highlight to a new cell and recolours its markers by asking the callback about each
 * cell around it. An empty callback counts as not buildable.
 */
#include "worldmap/highlights/hex_cell_highlight.h"

#include <algorithm>
#include <cstdlib>

#include "engine/object/game_object.h"
#include "engine/render/drawing/renderer.h"

namespace sy {

void HexCellHighlight::HighlightCell(MapCoord cellCoord, engine::Vector3 highlightPos,
                                     const CanBuildFunc& canBuild) {
    if (cellCoord == previousCoord_) return;
    // Raised before the position and coordinate change, so listeners still read the cell being
    // left; the first placement after a spawn raises nothing.
    if (!(previousCoord_ == MapCoord::Invalid())) OnHexHighlightMoved.Invoke(*this);
    transform().SetPosition(highlightPos);
    previousCoord_ = cellCoord;
    const bool buildable = canBuild && canBuild(cellCoord);
    if (engine::Renderer* grid = gridRenderer.Get()) grid->SetEnabled(buildable);
    HighlightCellsAround(cellCoord, canBuild);
}

void HexCellHighlight::HighlightCellsAround(MapCoord cell, const CanBuildFunc& canBuild) {
    for (int col = 0; col < PATCH; ++col) {
        for (int row = 0; row < PATCH; ++row) {
            engine::Renderer* r = cellRenderer[col][row].Get();
            if (!r) continue;
            const int dc = col - 2, dr = 2 - row;
            const MapCoord q{cell.c + dc, cell.r + dr};
            const auto& list = canBuild && canBuild(q) ? goodForDistance : badForDistance;
            if (list.empty()) continue;
            const int distance = std::abs(dc) + std::abs(dr);
            // Column 0, row 0 is offset (-2, 2), distance 4, and takes the fifth material; a
            // shorter list repeats its last one.
            r->SetSharedMaterial(list[std::min<std::size_t>(distance, list.size() - 1)]);
        }
    }
}

}  // namespace sy
