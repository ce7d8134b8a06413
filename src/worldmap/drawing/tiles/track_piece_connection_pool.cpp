/*
 * Files released track pieces under a key made from their connection and hands them back last in,
 * first out. The static entry points check that the pool still exists and pass on to its member
 * functions. The lists hold references that can die, so each use has to check that a piece still
 * lives. Releasing parks and resets a piece; a request only wakes it.
 */
#include "worldmap/drawing/tiles/track_piece_connection_pool.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "worldmap/drawing/tiles/track_piece_connection.h"
#include "worldmap/square_grid_connection_utils.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackPieceConnectionPool);

void TrackPieceConnectionPool::Add(TrackPieceConnection& piece) {
    if (IsNotDestroyed())
        instance()->AddPiece(piece);
    else
        engine::Destroy(&piece.gameObject());
}

engine::PooledRef<TrackPieceConnection> TrackPieceConnectionPool::Get(
    const SquareGridConnection& connection) {
    return IsNotDestroyed() ? instance()->GetPiece(connection) : engine::PooledRef<TrackPieceConnection>();
}

void TrackPieceConnectionPool::AddPiece(TrackPieceConnection& piece) {
    deadConnections_[SquareGridConnectionUtils::Key(piece.connection)].emplace_back(piece);
    engine::GameObject& go = piece.gameObject();
    go.SetActive(false);
    // The old parent is let go here, so a tile destroyed later does not take the waiting piece
    // with it.
    go.transform().SetParent(&transform(), false);
    go.transform().localRotation = engine::IdentityQuaternion();
    go.transform().localScale = engine::Vector3(1.0f);
    piece.OnDespawned();
}

engine::PooledRef<TrackPieceConnection> TrackPieceConnectionPool::GetPiece(
    const SquareGridConnection& connection) {
    auto it = deadConnections_.find(SquareGridConnectionUtils::Key(connection));
    if (it == deadConnections_.end()) return {};
    std::vector<engine::Ref<TrackPieceConnection>>& dead = it->second;
    // Dead references met on the way are dropped for good. With A alive and B, released later,
    // destroyed, the loop discards B and returns A.
    while (!dead.empty()) {
        TrackPieceConnection* piece = dead.back().Get();
        dead.pop_back();
        if (!piece) continue;  // destroyed while it waited (its scene went)
        // Only the sleep is undone here: parent and position are left for the caller to set.
        piece->gameObject().SetActive(true);
        return engine::PooledRef<TrackPieceConnection>(*piece);
    }
    return {};
}

int TrackPieceConnectionPool::CountFor(const SquareGridConnection& connection) const {
    auto it = deadConnections_.find(SquareGridConnectionUtils::Key(connection));
    if (it == deadConnections_.end()) return 0;
    int n = 0;
    // Counts without tidying, since destroyed pieces stay listed until GetPiece reaches them.
    for (const auto& ref : it->second)
        n += ref.IsAlive() ? 1 : 0;
    return n;
}

}  // namespace sy
