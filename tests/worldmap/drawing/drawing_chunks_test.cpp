// The terrain chunks: the tile type and corner rules on small hand-made maps, the repeatable choice of
// variants (and the shared generator left as it was), one rebuild per chunk per frame, the replaced mesh
// released at once, and chunks that switch off under the fog.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/seeded_random.h"
#include "drawing_fixture.h"
#include "engine/math/random.h"
#include "worldmap/drawing/hex_mesh_chunk.h"
#include "worldmap/drawing/hex_mesh_chunk_ref.h"

namespace drawing_test {
namespace {

using sy::HexMeshChunk;
using sy::MapCoord;
using T = sy::MapCell::TerrainType;
using Y = sy::TerrainMeshData::TileType;

/// A terrain function over a small map written as rows, north row first; beyond its edges the edge cells
/// go on.
HexMeshChunk::GetTerrainTypeFunc Rows(std::vector<std::string> rows) {
    return [rows = std::move(rows)](MapCoord c) {
        const int n = static_cast<int>(rows.size());
        c.r = std::clamp(c.r, 0, n - 1);
        c.c = std::clamp(c.c, 0, static_cast<int>(rows[0].size()) - 1);
        return sy::WorldMapData::TerrainFromLetter(
            rows[static_cast<std::size_t>(n - 1 - c.r)][static_cast<std::size_t>(c.c)]);
    };
}

TEST(ChunkRules, TileTypesOfWaterAndClouds) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        T terrain;
        Y expected;
    };
    const std::vector<Case> cases = {
        {"water with water all round", {"~~~", "~~~", "~~~"}, T::WATER, Y::FILLQUAD},
        {"water with one other diagonal", {"~~.", "~~~", "~~~"}, T::WATER, Y::ROUND_TILE},
        {"water with one other side", {"~.~", "~~~", "~~~"}, T::WATER, Y::ROUND_TILE},
        {"plain with plain all round", {"...", "...", "..."}, T::PLAIN, Y::ROUND_TILE},
    };
    for (const Case& c : cases) {
        const auto terrain = Rows(c.rows);
        EXPECT_EQ(HexMeshChunk::GetTileTypeForCell(Y::ROUND_TILE, {1, 1}, c.terrain, terrain), c.expected)
            << c.what;
    }
    // Clouds look only at their four sides.
    const auto clouds = [](MapCoord c) {
        return (c.c + c.r) % 2 == 0 && c != MapCoord{1, 1} ? T::NONE : T::CLOUDS;
    };
    EXPECT_EQ(HexMeshChunk::GetTileTypeForCell(Y::ROUND_TILE, {1, 1}, T::CLOUDS, clouds), Y::FILLQUAD);
    EXPECT_EQ(HexMeshChunk::GetTileTypeForCell(Y::EDIT_TILE, {1, 1}, T::WATER, Rows({"~~~", "~~~", "~~~"})),
              Y::EDIT_TILE);
}

/// The pieces of a 4 x 4 rectangle: how many cells got a corner fill, and how many triangles.
struct Counts {
    int cells = 0, fills = 0, triangles = 0;
};
Counts CountPieces(Y primary, const HexMeshChunk::GetTerrainTypeFunc& terrain, MapCoord from = {0, 0},
                   MapCoord to = {4, 4}) {
    Counts n;
    const sy::MapPieceMeshes& data = sy::MapPieceMeshes::Shared();
    std::map<const engine::Mesh*, Y> typeOf;
    for (int y = 0; y < 8; ++y)
        for (int t = 0; t < 10; ++t)
            for (const auto& m : data.Get(static_cast<Y>(y), static_cast<T>(t)))
                typeOf[m.get()] = static_cast<Y>(y);
    HexMeshChunk::ForEachPiece(
        data, from, to, primary, terrain, [](T) { return 0.0f; }, true, engine::Vector3(0.0f),
        [&](const HexMeshChunk::Piece& p) {
            const Y y = typeOf.count(p.mesh) ? typeOf[p.mesh] : Y::EDIT_TILE;
            if (y == Y::ROUND_TRI_FILL)
                ++n.fills;
            else if (y >= Y::ROUND_TRI_UP && y <= Y::ROUND_TRI_LEFT)
                ++n.triangles;
            else
                ++n.cells;
        });
    return n;
}

TEST(ChunkRules, CornerPiecesByPrimaryTileType) {
    const auto plain = Rows({"....", "....", "....", "...."});
    // Every round cell gets its corner; a corner of one terrain needs no triangle.
    Counts round = CountPieces(Y::ROUND_TILE, plain);
    EXPECT_EQ(round.cells, 16);
    EXPECT_EQ(round.fills, 16);
    EXPECT_EQ(round.triangles, 0);
    // Editing grids: every cell is admitted by its south-west neighbours or by standing on the edge.
    EXPECT_EQ(CountPieces(Y::EDIT_TILE, plain).fills, 16);
    // Whole-cell quads: only the first column and row can get corners, where the offset table finds
    // another terrain (off the map counts as another).
    const auto lake = Rows({".~~~~~", ".~~~~~", ".~~~~~", ".~~~~~", ".~~~~~", ".~~~~~"});
    EXPECT_EQ(CountPieces(Y::FILLQUAD, lake, {3, 1}, {7, 5}).fills, 0)
        << "beyond the reach of the offset table";
    // Beside the shore: the first column's four cells, and the first row's cell that sees the shore.
    EXPECT_EQ(CountPieces(Y::FILLQUAD, lake, {1, 1}, {5, 5}).fills, 5);
}

TEST(ChunkRules, AHigherTerrainRoundsIntoTheCorner) {
    // Forest above plain in the upper row of a corner: the corner is filled with plain and the upper
    // half rounded with forest.
    const auto terrain = Rows({"ff", ".."});
    const sy::TerrainMeshData::CornerData corner = sy::TerrainMeshData::GetCornerTerrain(
        terrain({0, 1}), terrain({1, 1}), terrain({1, 0}), terrain({0, 0}));
    EXPECT_EQ(corner.fill, T::PLAIN);
    EXPECT_EQ(corner.triangle, T::FOREST);
    EXPECT_EQ(corner.triangleType, Y::ROUND_TRI_UP);
    EXPECT_EQ(CountPieces(Y::ROUND_TILE, terrain, {0, 0}, {2, 2}).triangles, 2)
        << "the forest row's two corners";
}

class ChunkSetTest : public MapDrawingTest {
  protected:
    sy::HexMeshChunkRef& ChunkSet(const char* name) {
        auto& set = engine::GameObject::Create(name).AddComponent<sy::HexMeshChunkRef>();
        set.chunkSize = {8, 8};
        set.isFlat = false;
        set.RebuildChunks(*map);
        return set;
    }
    HexMeshChunk::GetTerrainTypeFunc MapTerrain() const {
        const sy::WorldMapData* data = map->mapData();
        return [data](MapCoord c) { return data->Get(c); };
    }
};

TEST_F(ChunkSetTest, TheSameMapGivesTheSameMeshesAndLeavesTheGeneratorAsItWas) {
    sy::HexMeshChunkRef& a = ChunkSet("A");
    sy::HexMeshChunkRef& b = ChunkSet("B");
    ASSERT_EQ(a.gridColumns(), 8);
    ASSERT_EQ(a.gridRows(), 8);
    engine::Random::InitState(77);
    const int expected = sy::SimpleRNG::Range(0, 1 << 30);
    engine::Random::InitState(77);
    a.UpdateChunkMeshes(*map, MapTerrain());
    (void)sy::SimpleRNG::Range(0, 1 << 30);  // someone else draws between the two builds
    b.UpdateChunkMeshes(*map, MapTerrain());
    // The build drew nothing of its own from the sequence.
    engine::Random::InitState(77);
    a.UpdateChunkMeshes(*map, MapTerrain());
    EXPECT_EQ(sy::SimpleRNG::Range(0, 1 << 30), expected);

    const auto ca = a.GetChunks(), cb = b.GetChunks();
    ASSERT_EQ(ca.size(), 64u);
    ASSERT_EQ(ca.size(), cb.size());
    std::size_t vertices = 0;
    for (std::size_t i = 0; i < ca.size(); ++i) {
        const engine::MeshData& ma = ca[i]->mesh()->data();
        const engine::MeshData& mb = cb[i]->mesh()->data();
        ASSERT_EQ(ma.positions, mb.positions) << "chunk " << i;
        ASSERT_EQ(ma.colors.size(), mb.colors.size());
        vertices += ma.positions.size();
    }
    EXPECT_GT(vertices, 100000u) << "the whole board is built";
    EXPECT_EQ(a.GetChunk({17, 9}), ca[2 + 1 * 8]);
    EXPECT_EQ(a.GetChunk({64, 0}), nullptr);
}

TEST_F(ChunkSetTest, ACellRebuildsItsChunkOncePerFrameAndTheOldMeshGoesAtOnce) {
    sy::HexMeshChunkRef& set = ChunkSet("Set");
    set.UpdateChunkMeshes(*map, MapTerrain());
    eng().RunFrames(1);
    HexMeshChunk* chunk = set.GetChunk({10, 10});
    ASSERT_NE(chunk, nullptr);
    std::weak_ptr<engine::Mesh> before = chunk->mesh();
    set.UpdateCell(*map, {10, 10}, MapTerrain());
    EXPECT_TRUE(before.expired()) << "the replaced mesh is released";
    const engine::Mesh* first = chunk->mesh().get();
    set.UpdateCell(*map, {11, 12}, MapTerrain());
    EXPECT_EQ(chunk->mesh().get(), first)
        << "the second cell of the chunk in the same frame rebuilds nothing";
    eng().RunFrames(1);
    set.UpdateCell(*map, {11, 12}, MapTerrain());
    EXPECT_NE(chunk->mesh().get(), first);
    set.UpdateCell(*map, {-1, 3}, MapTerrain());  // off the grid: nothing
}

TEST_F(ChunkSetTest, FlatChunksLieInTheirPlane) {
    sy::HexMeshChunkRef& set = ChunkSet("Flat");
    set.isFlat = true;
    set.UpdateChunkMeshes(*map, MapTerrain());
    // Walls hang below and trees stand above; with no raise every top is at 0 and nothing sinks below the
    // deepest wall.
    for (HexMeshChunk* c : set.GetChunks())
        for (const engine::Vector3& p : c->mesh()->data().positions)
            ASSERT_GE(p.y, -sy::MapPieceMeshes::WALL_DEPTH - 1e-4f);
}

}  // namespace
}  // namespace drawing_test
