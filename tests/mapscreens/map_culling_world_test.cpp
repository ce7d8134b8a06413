// The shipped World map draws only the terrain around what its camera sees: the range of cells the map
// camera looks at (with a margin) bounds the culling, the cell under the middle of the screen lies in it,
// and the range is the view's own with a margin of a few cells.
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "world_scene_fixture.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/drawing/world_mesh_instancing_renderer.h"
#include "worldmap/square_grid_data.h"

namespace mapscreens_test {
namespace {

using MapCullingWorldTest = WorldSceneTest;

bool Holds(const sy::IntRange& range, int v) {
    return v >= range.from && v <= range.to;
}

TEST_F(MapCullingWorldTest, TheTerrainDrawnFollowsTheCamerasView) {
    OpenWorld();
    Step(8);
    sy::WorldPanning* panning = sy::WorldPanning::instance();
    ASSERT_NE(panning, nullptr);
    sy::IntRange cols, rows;
    sy::WorldMeshInstancingRenderer::GetVisibleRange(cols, rows);
    EXPECT_LT(cols.to - cols.from, 64) << "the start's view does not hold the whole map";
    const sy::MapCoord centre = sy::SquareGridData::GetCoordAtPos(panning->lookAtTarget.Get()->position());
    EXPECT_TRUE(Holds(cols, centre.c) && Holds(rows, centre.r)) << centre.c << "," << centre.r;

    // The range is the camera's view with a margin of whole blocks: it holds that view and little more.
    sy::IntRange viewCols, viewRows;
    panning->GetVisualBounds(viewCols, viewRows);
    EXPECT_LE(cols.from, viewCols.from);
    EXPECT_GE(cols.to, viewCols.to);
    EXPECT_LE(rows.from, viewRows.from);
    EXPECT_GE(rows.to, viewRows.to);
    EXPECT_GE(cols.from, viewCols.from - 6);
    EXPECT_LE(cols.to, viewCols.to + 6);
}

}  // namespace
}  // namespace mapscreens_test
