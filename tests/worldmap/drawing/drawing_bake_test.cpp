// The authoring step of the terrain: the repair of pieces, and `switchyard bake-map`, whose output the
// World scene reads (the shipped bake must be what the command makes of the shipped map).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "drawing_fixture.h"
#include "engine/app/application.h"
#include "worldmap/drawing/hex_mesh_chunk_corner_stitcher.h"
#include "worldmap/drawing/hex_mesh_chunk_ref.h"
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

// Reads in binary so that line endings stay as they are and files compare byte for byte. A file
// that can't be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The start value lies above the heights used here; a mesh without vertices returns it unchanged,
// 1e9, and MaxY likewise returns -1e9.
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

// Repairs single round tiles against terrain given as a function. Cell {1, 1} is the one handed to
// the repair as a city, and Height sets which neighbour counts as lower.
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
    // Takes the first variant of the terrain's round tile. The piece points into the shared mesh
    // set and owns nothing; its coordinate decides both the neighbours and whether the cell is a
    // city.
    static HexMeshChunk::Piece CellPiece(T terrain, MapCoord at = {1, 1}) {
        return {sy::MapPieceMeshes::Shared().Get(Y::ROUND_TILE, terrain)[0].get(),
                {},
                at,
                Y::ROUND_TILE,
                terrain};
    }
};

// Both cells have the same mesh and forest on all sides, so only the coordinate differs. The
// highest vertex shows whether the trees were cut, the lowest whether the walls were.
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
    // The lowest neighbour is the water at -0.4, and the wall ends 0.199 above it, at -0.201.
    EXPECT_NEAR(MinY(*plain), -0.4f + 0.199f, 1e-3f);
    const engine::Mesh* water = repair.FixMesh(CellPiece(T::WATER, {3, 2}), terrain);
    ASSERT_NE(water, nullptr);
    // Water has no neighbour lower than itself, so its walls go. The bound is in the mesh's own
    // space: the cell's height of -0.4 is not part of it.
    EXPECT_GE(MinY(*water), 0.0f);
    // Every repaired piece can be made again from its name.
    EXPECT_EQ(repair.FindOrMake(plain->name), plain);
    // A known piece with an unreadable repair, and a piece that doesn't exist, both give null
    // instead of falling back to an unrepaired mesh.
    EXPECT_EQ(repair.FindOrMake("PLAIN_tile0|nonsense"), nullptr);
    EXPECT_EQ(repair.FindOrMake("NOTHING_tile0"), nullptr);
}

TEST(MeshVertexRemover, DropsTrianglesWithADeadVertexAndRenumbersTheRest) {
    engine::MeshData m;
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    m.indices = {0, 1, 2, 0, 3, 1};
    // Vertex 3, at y = -1, is dead and takes the triangle 0, 3, 1 with it. The result is a new
    // mesh, and m keeps its four vertices for the next check.
    const engine::MeshData kept =
        sy::MeshVertexRemover::RemoveVertsFromMesh(m, [](const engine::Vector3& p) { return p.y < 0.0f; });
    EXPECT_EQ(kept.positions.size(), 3u);
    EXPECT_EQ(kept.indices, (std::vector<std::uint32_t>{0, 1, 2}));
    // Moves vertices instead of removing them: the one at -1 rises to the limit of -0.5, and those
    // above the limit stay where they are.
    const engine::MeshData raised = sy::MeshVertexRemover::LimitMeshWallHeight(m, -0.5f);
    EXPECT_FLOAT_EQ(raised.positions[3].y, -0.5f);
    EXPECT_FLOAT_EQ(raised.positions[2].y, 1.0f);
}

// Runs the command in this process and writes to a temporary directory, so the shipped file is not
// touched. The comparison is of bytes, so the bake must come out the same on every run, down to
// order and number format.
TEST(BakeMapCommand, TheShippedBakeIsUpToDate) {
    const engine::Application::Command* cmd = engine::Application::FindCommand("bake-map");
    ASSERT_NE(cmd, nullptr);
    testing_support::TempDir dir;
    const std::filesystem::path out = dir.path() / "MapBake.json";
    ASSERT_EQ(cmd->run({"--data", SWITCHYARD_DATA_DIR, "--out", out.string()}), 0);
    const std::string fresh = ReadFile(out);
    // Stops here on an empty result, since two unreadable files would otherwise compare equal.
    ASSERT_FALSE(fresh.empty());
    // Compared inside EXPECT_TRUE so that a mismatch prints the message and not both whole files.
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
    // An assertion, because the loop below indexes both lists with one counter; batch i must also
    // be cell i, in the same order.
    ASSERT_EQ(view.terrain()->cells.size(), bake->batches.size());
    for (std::size_t i = 0; i < bake->batches.size(); ++i)
        EXPECT_EQ(view.terrain()->cells[i].mesh->name, bake->batches[i].mesh);
    // A bake that does not fit the map is refused, and the terrain baked at start instead.
    sy::InstancedMapBake stale = *bake;
    // Changes a copy, so the loaded bake stays as it was for other users. The altered extent no
    // longer matches the map, which makes ApplyTo return false.
    stale.to = {10, 10};
    EXPECT_FALSE(stale.ApplyTo(*view.terrain(), *sy::WorldMapView::RepairFor(*map, "worldmap/MapCityData")));
}

}  // namespace
}  // namespace drawing_test

namespace drawing_test {
namespace {

using Stitcher = sy::HexMeshChunkCornerStitcher;

// Every cell is plain at height 0, so only the place of the corner within the chunk decides
// whether a spot is recorded.
TEST(CornerStitcher, SpotsNeedTheCornersCellAndANeighbourInsideTheChunkToShareTheFill) {
    const auto plain = [](sy::MapCoord) { return sy::MapCell::TerrainType::PLAIN; };
    Stitcher s(
        {0, 0}, engine::Vector3(0.0f), [](sy::MapCell::TerrainType) { return 0.0f; }, true);
    engine::MeshData fill;
    fill.positions = {{-0.5f, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}};
    fill.indices = {0, 1, 2};
    s.AddFillPiece({0, 0}, fill, sy::MapCell::TerrainType::PLAIN, plain);
    EXPECT_TRUE(s.spotsToFix().empty()) << "the chunk's first cell has no neighbour inside it";
    s.AddFillPiece({2, 2}, fill, sy::MapCell::TerrainType::PLAIN, plain);
    ASSERT_EQ(s.spotsToFix().size(), 1u);
    const Stitcher::FillSpot& spot = s.spotsToFix()[0];
    // All four cells round the corner have the fill's terrain, so all four directions share it.
    EXPECT_TRUE(spot.N && spot.E && spot.S && spot.W);
    // Each vertex of the fill lies 0.5 from its centre, which gives 0.5 * 0.5 = 0.25, plus a
    // margin of 0.001.
    EXPECT_NEAR(spot.radiusSq, 0.25f + 0.001f, 1e-5f);
    // A vertex just north of the spot snaps onto it; one level with it but far away does not.
    engine::Vector3 moved;
    // 0.2 away gives 0.04 squared, inside 0.251; the 3.0 tried next gives 9 and is refused. The
    // last try is near enough at 0.1 but 0.01 too high.
    EXPECT_TRUE(s.GetBestFixSpot(spot.pos + engine::Vector3(0.0f, 0.0f, 0.2f), moved));
    EXPECT_EQ(moved, spot.pos);
    EXPECT_FALSE(s.GetBestFixSpot(spot.pos + engine::Vector3(3.0f, 0.0f, 0.0f), moved));
    EXPECT_FALSE(s.GetBestFixSpot(spot.pos + engine::Vector3(0.0f, 0.01f, 0.1f), moved)) << "off its plane";
}

TEST(CornerStitcher, ACollapsedFirstEdgeDropsItsTriangle) {
    Stitcher s(
        {0, 0}, engine::Vector3(0.0f), [](sy::MapCell::TerrainType) { return 0.0f; }, true);
    engine::MeshData m;
    m.positions = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {2, 0, 1}};
    m.indices = {0, 1, 2, 3, 4, 5};  // the first has A = B; the second has B = C and stays
    // Returns the number of dropped triangles. The vertices that only the dropped triangle used go
    // too, so six positions become three.
    EXPECT_EQ(s.FixCoPlanarVertices(m), 1);
    EXPECT_EQ(m.indices.size(), 3u);
    EXPECT_EQ(m.positions.size(), 3u);
}

TEST(SewMeshSeams, PullsOnlyNearVerticesTogether) {
    engine::MeshData m;
    m.positions = {{0, 0, 0}, {0.00004f, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1.01f, 0, 0}};
    // Vertex 1 is 0.00004 from vertex 0, within the limit of 0.0001, and is moved onto it. The
    // last is 0.01 from its neighbour and stays.
    EXPECT_EQ(Stitcher::SewMeshSeams(m, 0.0001f), 1) << "equal positions are not counted, far ones untouched";
    EXPECT_EQ(m.positions[1], m.positions[0]);
    EXPECT_EQ(m.positions[4], engine::Vector3(1.01f, 0, 0));
    // The two rounded coordinates are packed into the upper and lower 16 bits. 1.5 and 2.5 both
    // become 2; rounding halves up would make the second 3.
    EXPECT_EQ(Stitcher::HashVector3({1.5f, 0, 2.5f}, 1.0f), (2 << 16) | 2) << "halves round to even";
}

class AuthoringChunkTest : public MapDrawingTest {};

// Builds the same map twice, once as in play and once with the repair and stitching switched on,
// and compares the index totals over all chunks.
TEST_F(AuthoringChunkTest, TheAuthoringRebuildRepairsAndStitchesEveryChunk) {
    auto& plainSet = engine::GameObject::Create("Play").AddComponent<sy::HexMeshChunkRef>();
    auto& authored = engine::GameObject::Create("Authored").AddComponent<sy::HexMeshChunkRef>();
    const sy::WorldMapData* data = map->mapData();
    const auto terrain = [data](sy::MapCoord c) { return data->Get(c); };
    for (sy::HexMeshChunkRef* set : {&plainSet, &authored}) {
        set->isFlat = false;
        set->RebuildChunks(*map);
    }
    plainSet.UpdateChunkMeshes(*map, terrain);
    const auto repair = sy::WorldMapView::RepairFor(*map, "worldmap/MapCityData");
    // The chunks borrow the repair by reference, so the local pointer must hold it until the call
    // returns.
    authored.UpdateChunkMeshes(*map, terrain, true, *repair);
    std::size_t before = 0, after = 0;
    for (auto* c : plainSet.GetChunks())
        before += c->mesh()->indexCount();
    for (auto* c : authored.GetChunks())
        after += c->mesh()->indexCount();
    // At least a quarter of the indices must go. The comparison is strict, so a play build with no
    // indices at all fails as well.
    EXPECT_LT(after, before * 3 / 4) << "cut walls and dropped triangles: " << after << " of " << before;
}

}  // namespace
}  // namespace drawing_test
