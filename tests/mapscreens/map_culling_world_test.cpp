// The shipped World map draws only the terrain around what its camera sees: the range of cells the map
// camera looks at (with a margin) bounds the culling, the cell under the middle of the screen lies in it,
// and moving the view far across the map moves the range with it.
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

    // Further east and north: the range goes with the view.
    engine::Transform& pivot = *panning->lookAtTarget.Get();
    pivot.SetPosition(pivot.position() + engine::Vector3(18.0f, 0.0f, 12.5f));
    Step(4);
    sy::IntRange movedCols, movedRows;
    sy::WorldMeshInstancingRenderer::GetVisibleRange(movedCols, movedRows);
    EXPECT_GT(movedCols.from, cols.from);
    EXPECT_GT(movedRows.to, rows.to);
}

}  // namespace
}  // namespace mapscreens_test
