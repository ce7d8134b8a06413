// The authoring step of the terrain: the repair of pieces, and `switchyard bake-map`, whose output the
// World scene reads (the shipped bake must be what the command makes of the shipped map).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "drawing_fixture.h"
#include "engine/app/application.h"
#include "worldmap/drawing/instanced_map_bake.h"
#include "worldmap/drawing/map_piece_repair.h"
#include "worldmap/drawing/mesh_vertex_remover.h"
#include "worldmap/drawing/world_map_view.h"

namespace drawing_test {
namespace {

using sy::HexMeshChunk;
using sy::MapCoord;
using sy::MapPieceRepair;
using T = sy::MapCell::TerrainType;
using Y = sy::TerrainMeshData::TileType;

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

float MinY(const engine::Mesh& m) {
    float y = 1e9f;
    for (const auto& p : m.data().positions)
        y = std::min(y, p.y);
    return y;
}
float MaxY(const engine::Mesh& m) {
    float y = -1e9f;
    for (const auto& p : m.data().positions)
        y = std::max(y, p.y);
    return y;
}

class RepairTest : public ::testing::Test {
  protected:
    static float Height(T t) {
        switch (t) {
            case T::WATER:
                return -0.4f;
            case T::FOREST:
                return 0.3f;
            default:
                return 0.0f;
        }
    }
    MapPieceRepair repair{sy::MapPieceMeshes::Shared(), Height, {MapCoord{1, 1}}};
    static HexMeshChunk::Piece CellPiece(T terrain, MapCoord at = {1, 1}) {
        return {sy::MapPieceMeshes::Shared().Get(Y::ROUND_TILE, terrain)[0].get(),
                {},
                at,
                Y::ROUND_TILE,
                terrain};
    }
};

TEST_F(RepairTest, AForestCellWithACityKeepsItsGroundButLosesItsTrees) {
    const auto forest = [](MapCoord) { return T::FOREST; };
    const engine::Mesh* withCity = repair.FixMesh(CellPiece(T::FOREST, {1, 1}), forest);
    const engine::Mesh* without = repair.FixMesh(CellPiece(T::FOREST, {2, 1}), forest);
    ASSERT_NE(withCity, nullptr);
    ASSERT_NE(without, nullptr);
    EXPECT_LE(MaxY(*withCity), MapPieceRepair::STRIP_ABOVE_Y);
    EXPECT_GT(MaxY(*without), 0.5f) << "its trees stay";
    EXPECT_LT(MinY(*withCity), 0.0f) << "the city's cell keeps its walls";
    EXPECT_GE(MinY(*without), 0.0f) << "no lower neighbour: the walls go";
}

TEST_F(RepairTest, WallsStopAboveTheLowestNeighbourAndWaterHasNone) {
    // Plain with water to its north.
    const auto terrain = [](MapCoord c) { return c.r == 2 ? T::WATER : T::PLAIN; };
    const engine::Mesh* plain = repair.FixMesh(CellPiece(T::PLAIN, {3, 1}), terrain);
    ASSERT_NE(plain, nullptr);
    EXPECT_NEAR(MinY(*plain), -0.4f + 0.199f, 1e-3f);
    const engine::Mesh* water = repair.FixMesh(CellPiece(T::WATER, {3, 2}), terrain);
    ASSERT_NE(water, nullptr);
    EXPECT_GE(MinY(*water), 0.0f);
    // Every repaired piece can be made again from its name.
    EXPECT_EQ(repair.FindOrMake(plain->name), plain);
    EXPECT_EQ(repair.FindOrMake("PLAIN_tile0|nonsense"), nullptr);
    EXPECT_EQ(repair.FindOrMake("NOTHING_tile0"), nullptr);
}

TEST(MeshVertexRemover, DropsTrianglesWithADeadVertexAndRenumbersTheRest) {
    engine::MeshData m;
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    m.indices = {0, 1, 2, 0, 3, 1};
    const engine::MeshData kept =
        sy::MeshVertexRemover::RemoveVertsFromMesh(m, [](const engine::Vector3& p) { return p.y < 0.0f; });
    EXPECT_EQ(kept.positions.size(), 3u);
    EXPECT_EQ(kept.indices, (std::vector<std::uint32_t>{0, 1, 2}));
    const engine::MeshData raised = sy::MeshVertexRemover::LimitMeshWallHeight(m, -0.5f);
    EXPECT_FLOAT_EQ(raised.positions[3].y, -0.5f);
    EXPECT_FLOAT_EQ(raised.positions[2].y, 1.0f);
}

TEST(BakeMapCommand, TheShippedBakeIsUpToDate) {
    const engine::Application::Command* cmd = engine::Application::FindCommand("bake-map");
    ASSERT_NE(cmd, nullptr);
    testing_support::TempDir dir;
    const std::filesystem::path out = dir.path() / "MapBake.json";
    ASSERT_EQ(cmd->run({"--data", SWITCHYARD_DATA_DIR, "--out", out.string()}), 0);
    const std::string fresh = ReadFile(out);
    ASSERT_FALSE(fresh.empty());
    EXPECT_TRUE(fresh == ReadFile(std::filesystem::path(SWITCHYARD_DATA_DIR) / "worldmap" / "MapBake.json"))
        << "out of date, bake it again: switchyard bake-map";
    EXPECT_EQ(cmd->run({"--bogus"}), 2);
}

TEST_F(MapDrawingTest, TheViewTakesTheShippedBake) {
    auto& view = engine::GameObject::Create("View").AddComponent<sy::WorldMapView>();
    eng().RunFrames(2);
    ASSERT_NE(view.terrain(), nullptr);
    const auto bake = engine::Resources::Load<sy::InstancedMapBake>("worldmap/MapBake");
    ASSERT_NE(bake, nullptr);
    ASSERT_EQ(view.terrain()->cells.size(), bake->batches.size());
    for (std::size_t i = 0; i < bake->batches.size(); ++i)
        EXPECT_EQ(view.terrain()->cells[i].mesh->name, bake->batches[i].mesh);
    // A bake that does not fit the map is refused, and the terrain baked at start instead.
    sy::InstancedMapBake stale = *bake;
    stale.to = {10, 10};
    EXPECT_FALSE(stale.ApplyTo(*view.terrain(), *sy::WorldMapView::RepairFor(*map, "worldmap/MapCityData")));
}

}  // namespace
}  // namespace drawing_test
