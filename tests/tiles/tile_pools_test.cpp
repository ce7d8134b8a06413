// Released tiles and track pieces wait in their scene's pools and come back only for their own shape or
// connection; a handle kept from an earlier hand-out no longer answers once the object is out again.
// Without a pool, released objects are destroyed and requests yield nothing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "support/engine_fixture.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_definition.h"
#include "tiles/track_tile_piece.h"
#include "tiles/track_tile_pool.h"
#include "worldmap/drawing/tiles/track_piece_connection.h"
#include "worldmap/drawing/tiles/track_piece_connection_pool.h"
#include "worldmap/drawing/tiles/track_tile_mesh.h"
#include "worldmap/network/used_connections.h"

namespace {

using sy::CompassDirection;
using State = sy::TrackTileMeshData::State;

// Each call makes a new definition object. The pools of tiles go by that object and not by its
// connections, so two calls with equal connections give two different shapes.
std::shared_ptr<sy::TrackTileDefinition> PoolShape(std::vector<sy::SquareGridConnection> connections) {
    auto def = std::make_shared<sy::TrackTileDefinition>();
    def->name = "shape";
    def->connections = std::move(connections);
    return def;
}

class TilePoolTest : public testing_support::EngineTest {
  protected:
    // Called by the tests that want pools; the others leave it out to check what happens without
    // them.
    void AddPools() {
        engine::GameObject& go = engine::GameObject::Create("TilePools");
        tilePool = &go.AddComponent<sy::TrackTilePool>();
        piecePool = &go.AddComponent<sy::TrackPieceConnectionPool>();
    }
    sy::TrackTilePool* tilePool = nullptr;
    sy::TrackPieceConnectionPool* piecePool = nullptr;
    // Made anew for each test, as the test framework builds a fresh fixture every time, so no tile
    // of an earlier test can match it.
    std::shared_ptr<sy::TrackTileDefinition> straight =
        PoolShape({{CompassDirection::NORTH, CompassDirection::SOUTH}});
};

TEST_F(TilePoolTest, ReleasedTilesComeBackForTheirOwnShapeFirstReleasedFirst) {
    AddPools();
    sy::TrackTilePiece& a = sy::TrackTileBank::CreateTile(straight, sy::TileValue::Wood);
    sy::TrackTilePiece& b = sy::TrackTileBank::CreateTile(straight, sy::TileValue::Wood);
    // These references only watch whether the tiles still exist; they do not follow hand-outs as
    // the pooled handles in the next test do.
    const engine::Ref<sy::TrackTilePiece> refA(a), refB(b);
    // A copy of the list taken before the release, to compare with what the tile holds when it
    // comes back.
    const std::vector<sy::TrackPieceConnection*> piecesOfA = a.trackMesh()->pieces();
    ASSERT_EQ(piecesOfA.size(), 1u);
    sy::TrackTileBank::DestroyTile(a);
    sy::TrackTileBank::DestroyTile(b);
    // Destruction would be finished by the end of a frame, so only after one does being alive
    // prove that the tile was kept.
    eng().Frame(1.0 / 60.0);
    ASSERT_TRUE(refA.IsAlive());
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_EQ(a.transform().parent(), &tilePool->transform());
    EXPECT_EQ(tilePool->CountFor(straight.get()), 2);

    // The same shape in another definition object is not the pooled one.
    sy::TrackTilePiece& other =
        sy::TrackTileBank::CreateTile(PoolShape(straight->connections), sy::TileValue::Iron);
    EXPECT_NE(&other, &a);
    EXPECT_NE(&other, &b);

    // Released a before b, so a comes out first. The value belongs to the hand-out and not to the
    // pooled object: a went in as Wood and returns as Platinum.
    sy::TrackTilePiece& first = sy::TrackTileBank::CreateTile(straight, sy::TileValue::Platinum);
    sy::TrackTilePiece& second = sy::TrackTileBank::CreateTile(straight, sy::TileValue::Wood);
    EXPECT_EQ(&first, &a);
    EXPECT_EQ(&second, &b);
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_EQ(first.tileValue(), sy::TileValue::Platinum);
    // Its track pieces were kept, unconnected.
    ASSERT_EQ(first.trackMesh()->pieces(), piecesOfA);
    EXPECT_EQ(piecesOfA[0]->GetState(), State::UNCONNECTED);
    EXPECT_EQ(tilePool->CountFor(straight.get()), 0);
    // Asking an empty pool directly gives null; a new tile is made by the bank, not by the pool.
    EXPECT_EQ(sy::TrackTilePool::Get(straight.get()), nullptr);
}

TEST_F(TilePoolTest, AnOldHandleDoesNotAnswerForTheTileHandedOutAgain) {
    AddPools();
    sy::TrackTilePiece& tile = sy::TrackTileBank::CreateTile(straight, sy::TileValue::Wood);
    // Taken during the first hand-out and valid for that one only.
    const engine::PooledRef<sy::TrackTilePiece> old = sy::TrackTilePool::HandleOf(tile);
    ASSERT_EQ(old.Get(), &tile);
    sy::TrackTileBank::DestroyTile(tile);
    EXPECT_EQ(old.Get(), nullptr);  // waiting in the pool
    sy::TrackTilePiece& again = sy::TrackTileBank::CreateTile(straight, sy::TileValue::Iron);
    // If the bank had made a new tile instead, the old handle's silence below would prove nothing,
    // so the test stops here.
    ASSERT_EQ(&again, &tile);
    EXPECT_EQ(old.Get(), nullptr);
    // A handle taken now belongs to the new hand-out and answers normally.
    EXPECT_EQ(sy::TrackTilePool::HandleOf(again).Get(), &again);
}

TEST_F(TilePoolTest, WithoutAPoolReleasedTilesAreDestroyed) {
    sy::TrackTilePiece& tile = sy::TrackTileBank::CreateTile(straight, sy::TileValue::Wood);
    const engine::Ref<sy::TrackTilePiece> ref(tile);
    sy::TrackTileBank::DestroyTile(tile);
    // The tile is gone only once a frame has passed.
    eng().Frame(1.0 / 60.0);
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(sy::TrackTilePool::Get(straight.get()), nullptr);
}

TEST_F(TilePoolTest, PiecesComeBackPerConnectionMostRecentFirst) {
    AddPools();
    sy::TrackTilePiece& t1 = sy::TrackTileBank::CreateTile(straight, sy::TileValue::Wood);
    sy::TrackTilePiece& t2 = sy::TrackTileBank::CreateTile(straight, sy::TileValue::Wood);
    sy::TrackPieceConnection* p1 = t1.trackMesh()->pieces().at(0);
    sy::TrackPieceConnection* p2 = t2.trackMesh()->pieces().at(0);
    // Puts the piece into a state that differs from the reset one in both look and flag, so that
    // the reset on release can be seen.
    p1->SetState(sy::TrackTileMeshData::Shared(), State::HALF_CONNECTED);
    p1->SetInWorld(false);
    const engine::PooledRef<sy::TrackPieceConnection> old(*p2);
    sy::TrackPieceConnectionPool::Add(*p1);
    sy::TrackPieceConnectionPool::Add(*p2);
    EXPECT_FALSE(p1->gameObject().activeSelf());
    EXPECT_EQ(p1->GetState(), State::FULLY_CONNECTED);  // released pieces are reset
    EXPECT_TRUE(p1->isInWorld);
    // The handle stops answering on release and stays silent after the piece is handed out again
    // further down.
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_FALSE(sy::TrackPieceConnectionPool::Get({CompassDirection::EAST, CompassDirection::WEST}));
    // Either orientation asks for the same connection.
    const auto got = sy::TrackPieceConnectionPool::Get({CompassDirection::SOUTH, CompassDirection::NORTH});
    // Pieces come back last in, first out, unlike the tiles: p1 was released before p2, so p2 is
    // returned and p1 is the one left in the count below.
    EXPECT_EQ(got.Get(), p2);
    EXPECT_TRUE(p2->gameObject().activeSelf());
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(piecePool->CountFor(straight->connections[0]), 1);
}

TEST_F(TilePoolTest, WithoutAPoolReleasedPiecesAreDestroyed) {
    sy::TrackTilePiece& tile = sy::TrackTileBank::CreateTile(straight, sy::TileValue::Wood);
    const engine::Ref<sy::TrackPieceConnection> piece(tile.trackMesh()->pieces().at(0));
    // Here the piece is released on its own while its tile still exists; without a pool it is
    // destroyed all the same.
    sy::TrackPieceConnectionPool::Add(*piece);
    eng().Frame(1.0 / 60.0);
    EXPECT_FALSE(piece.IsAlive());
    EXPECT_FALSE(sy::TrackPieceConnectionPool::Get(straight->connections[0]));
}

// Shows how a highlight is translated into the look of the single track pieces.
TEST_F(TilePoolTest, EachPieceTakesTheLookItsUsageGives) {
    // North-south and east-west; the usage runs north to south and only enters from the east.
    auto cross = PoolShape({{CompassDirection::NORTH, CompassDirection::SOUTH},
                            {CompassDirection::EAST, CompassDirection::WEST}});
    sy::TrackTilePiece& tile = sy::TrackTileBank::CreateTile(cross, sy::TileValue::Wood);
    sy::UsedConnections used;
    used.AddConnection(CompassDirection::NORTH, CompassDirection::SOUTH);
    // Only one end of the east-west piece is used, which makes it half connected; the north-south
    // piece is used from end to end.
    used.AddFrom(CompassDirection::EAST);
    tile.Highlight(used);
    sy::TrackTileMesh& mesh = *tile.trackMesh();
    // The ends are given the other way round than in the shape, so the lookup must accept either
    // orientation.
    EXPECT_EQ(mesh.FindConnection(CompassDirection::SOUTH, CompassDirection::NORTH)->GetState(),
              State::FULLY_CONNECTED);
    EXPECT_EQ(mesh.FindConnection(CompassDirection::EAST, CompassDirection::WEST)->GetState(),
              State::HALF_CONNECTED);
    // Every look is a different shared mesh of the piece's own connection.
    const engine::Mesh* full = mesh.FindConnection(CompassDirection::NORTH, CompassDirection::SOUTH)->mesh();
    // Compares pointers: the piece uses the shared mesh itself and not a copy of it.
    EXPECT_EQ(full, sy::TrackTileMeshData::Shared().GetMesh(CompassDirection::NORTH, CompassDirection::SOUTH,
                                                            State::FULLY_CONNECTED));
    // Off the map the shape shows half connected throughout.
    tile.Unhighlight();
    for (const sy::TrackPieceConnection* piece : mesh.pieces())
        EXPECT_EQ(piece->GetState(), State::HALF_CONNECTED);
}

}  // namespace
