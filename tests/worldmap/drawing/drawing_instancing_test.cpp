// The instanced terrain: its bake (batches of at most 1000 positions per mesh, sorted by z, the shared
// generator left as it was), the culling by the fog's visibility map, and the draws it makes.
#include <gtest/gtest.h>

#include <set>

#include "core/seeded_random.h"
#include "drawing_fixture.h"
#include "engine/math/random.h"
#include "engine/render/device/null_render_device.h"
#include "worldmap/drawing/map_piece_meshes.h"
#include "worldmap/drawing/world_mesh_instancing_renderer.h"
#include "worldmap/fog/world_map_fog_of_war.h"

namespace drawing_test {
namespace {

using sy::MapCoord;
using sy::WorldMeshInstancingRenderer;

class InstancingTest : public MapDrawingTest {
  protected:
    WorldMeshInstancingRenderer& Renderer() {
        auto& r = engine::GameObject::Create("Terrain").AddComponent<WorldMeshInstancingRenderer>();
        r.to = {map->numCols(), sy::WorldMap::maxRows};
        r.material = std::make_shared<engine::Material>("Standard");
        r.LoadMeshData(*map, sy::MapPieceMeshes::Shared());
        return r;
    }
    /// Whether a cell's own piece survives the culling, after a fog that sees exactly `visible`.
    static std::set<std::pair<int, int>> Drawn(WorldMeshInstancingRenderer& r) {
        r.CullFrame();
        std::set<std::pair<int, int>> cells;
        for (const auto& b : r.cells)
            for (int i = 0; i < b.drawCount; ++i)
                cells.insert(
                    {static_cast<int>(std::nearbyint(b.working[static_cast<std::size_t>(i)].x / 3.0f)),
                     static_cast<int>(std::nearbyint(b.working[static_cast<std::size_t>(i)].z / 2.5f))});
        return cells;
    }
};

TEST_F(InstancingTest, TheBakeBatchesEveryPieceOfTheMapByMesh) {
    engine::Random::InitState(5);
    const int expected = sy::SimpleRNG::Range(0, 1000000);
    engine::Random::InitState(5);
    WorldMeshInstancingRenderer& r = Renderer();
    EXPECT_EQ(sy::SimpleRNG::Range(0, 1000000), expected) << "the bake gives the generator back";
    std::size_t positions = 0;
    std::map<const engine::Mesh*, int> batchesOfMesh;
    for (const auto& b : r.cells) {
        ASSERT_NE(b.mesh, nullptr);
        ASSERT_LE(b.positions.size(), WorldMeshInstancingRenderer::MAX_INSTANCES_PER_BATCH);
        ASSERT_TRUE(std::is_sorted(b.positions.begin(), b.positions.end(),
                                   [](const auto& a, const auto& c) { return a.z < c.z; }));
        positions += b.positions.size();
        ++batchesOfMesh[b.mesh];
    }
    // Every cell has its own piece, and every corner inside the board its fill.
    EXPECT_GE(positions, 64u * 64u + 63u * 63u);
    // The plain's corner fill stands at more than 1000 corners: its 1001st position opened a second batch.
    const engine::Mesh* plainFill =
        sy::MapPieceMeshes::Shared()
            .Get(sy::TerrainMeshData::TileType::ROUND_TRI_FILL, sy::MapCell::TerrainType::PLAIN)[0]
            .get();
    EXPECT_GE(batchesOfMesh[plainFill], 2);
    EXPECT_LE(r.cells.size(), 130u) << "a few instanced draws for the whole map";
    // The same seed bakes the same batches.
    WorldMeshInstancingRenderer& again = Renderer();
    ASSERT_EQ(again.cells.size(), r.cells.size());
    for (std::size_t i = 0; i < r.cells.size(); ++i) {
        EXPECT_EQ(again.cells[i].mesh, r.cells[i].mesh);
        EXPECT_EQ(again.cells[i].positions, r.cells[i].positions);
    }
}

TEST_F(InstancingTest, CellsNearAVisibleCellAreDrawn) {
    WorldMeshInstancingRenderer& r = Renderer();
    // Before the first fog update every cell on screen is drawn.
    EXPECT_EQ(Drawn(r).size(), 64u * 64u);
    // One map of the board's 64 rows serves the frames and the fog: made once, never remade.
    const std::uint64_t* words = r.GetVisibilityMap().data();
    EXPECT_EQ(r.GetVisibilityMap().size(), 64u);
    // One visible cell at (10, 20): drawn are its row and the two rows north of it, one column either side.
    sy::FastHash visible;
    visible.Clear();
    visible.Add({10, 20});
    r.UpdateVisibilityMap(visible);
    const std::set<std::pair<int, int>> drawn = Drawn(r);
    std::set<std::pair<int, int>> expected;
    for (int c = 9; c <= 11; ++c)
        for (int row = 20; row <= 22; ++row)
            expected.insert({c, row});
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(r.GetVisibilityMap().data(), words);
    // Rows 0 and 1 look at their own fog row only: row 1 stays hidden north of a visible row-0 cell, while
    // row 2 shows.
    visible.Clear();
    visible.Add({5, 0});
    r.UpdateVisibilityMap(visible);
    EXPECT_EQ(Drawn(r), (std::set<std::pair<int, int>>{{4, 0}, {5, 0}, {6, 0}, {4, 2}, {5, 2}, {6, 2}}));
    // Nothing visible: every batch draws nothing.
    visible.Clear();
    r.UpdateVisibilityMap(visible);
    EXPECT_TRUE(Drawn(r).empty());
    EXPECT_EQ(r.VisibleInstances(), 0);
}

TEST(CullingJob, KeepsTheVisiblePositionsInOrderAtTheFront) {
    std::vector<std::uint64_t> map(64, 0);
    map[2] = 1u << 3;  // cell (3, 2)
    std::vector<engine::Vector3> positions = {
        {0, 0, 0}, {9.0f, 0, 5.0f}, {3.0f, 0, 5.0f}, {9.2f, 1.0f, 5.1f}};
    sy::WorldMeshInstancingRenderer::CullingJob job{map, positions, sy::IntRange(0, 64), sy::IntRange(0, 64)};
    EXPECT_EQ(job.Execute(), 2);
    EXPECT_EQ(positions[0], engine::Vector3(9.0f, 0, 5.0f));
    EXPECT_EQ(positions[1], engine::Vector3(9.2f, 1.0f, 5.1f));
    // Outside the screen's range nothing survives, visible or not.
    sy::WorldMeshInstancingRenderer::CullingJob off{map, positions, sy::IntRange(4, 10), sy::IntRange(0, 64)};
    EXPECT_EQ(off.Execute(), 0);
}

TEST_F(InstancingTest, OneFrameOfTheWholeMapIsAFewInstancedDraws) {
    engine::NullRenderDevice device;
    engine::SceneRenderer renderer(device);
    WorldMeshInstancingRenderer& r = Renderer();
    r.mergeGroupCells = 0;
    engine::Camera& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    eng().RunFrames(1);
    renderer.RenderFrame();
    EXPECT_EQ(device.stats().drawCalls, static_cast<int>(r.cells.size()));
    EXPECT_EQ(device.stats().instances, r.VisibleInstances());
    const int triangles = device.stats().triangles;

    // Merged by chunk group: one draw per group of 32 x 32 cells, the same triangles (seen from above the
    // whole board: single draws are culled by the frustum, instanced ones are not).
    camera.farClipPlane = 5000.0f;
    camera.transform().SetRotation(engine::Euler(90.0f, 0.0f, 0.0f));
    camera.transform().SetPosition({96.0f, 600.0f, 80.0f});
    r.mergeGroupCells = WorldMeshInstancingRenderer::MERGE_GROUP_CELLS;
    eng().RunFrames(1);
    renderer.RenderFrame();
    EXPECT_EQ(r.MergedDraws(), 4);
    EXPECT_EQ(device.stats().drawCalls, 4);
    EXPECT_EQ(device.stats().triangles, triangles);
    // A still frame keeps the merged meshes; a fog update makes them again from the new survivors.
    std::vector<std::uint64_t> versions;
    const auto meshVersions = [&] {
        std::vector<std::uint64_t> v;
        for (const auto& b : device.frameBatches())
            v.push_back(b.mesh->version());
        return v;
    };
    versions = meshVersions();
    eng().RunFrames(1);
    renderer.RenderFrame();
    EXPECT_EQ(meshVersions(), versions);
    sy::FastHash few;
    few.Clear();
    few.Add({10, 10});  // drawn: columns 9 to 11, rows 10 to 12, all in the first group
    r.UpdateVisibilityMap(few);
    eng().RunFrames(1);
    renderer.RenderFrame();
    EXPECT_EQ(r.MergedDraws(), 1);
    EXPECT_LE(device.stats().drawCalls, 1);
    EXPECT_LT(device.stats().triangles, triangles / 50);
}

}  // namespace
}  // namespace drawing_test
