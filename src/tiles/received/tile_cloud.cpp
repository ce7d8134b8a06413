/*
 * Turns received definitions into pieces that hang under the cloud, each with its own spin, and
 * keeps references to them until they are taken out. The pieces are children of the cloud, so
 * scaling it scales them together.
 */
#include "tiles/received/tile_cloud.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "tiles/received/tile_cloud_spin.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"

namespace sy {

// Leaves tiles_ empty, so a second call returns nothing; the pieces stay parented to the cloud and
// the caller must bank or destroy them.
std::vector<engine::Ref<TrackTilePiece>> TileCloud::GetAndClearTiles() {
    return std::exchange(tiles_, {});
}

TrackTilePiece& TileCloud::CreateTileInCloud(const TileValueDefinition& definition, int index) {
    TrackTilePiece& tile = TrackTileBank::CreateTile(definition.tile, definition.value);
    // The spin settings are copied, so later changes to the cloud's fields do not reach tiles
    // already made. The random start angle keeps neighbours from turning in step.
    auto& spin = tile.gameObject().AddComponent<TileCloudSpin>();
    spin.primaryAxis = primaryAxis;
    spin.rotateAroundAxis = rotateAroundAxis;
    spin.rotationSpeed = rotationSpeed;
    spin.angle = engine::Random::Range(0.0f, 360.0f);
    engine::Transform& tx = tile.transform();
    tx.SetParent(&transform(), false);
    tx.localPosition = GetAttachPoint(index);
    tx.localRotation = engine::IdentityQuaternion();
    tx.localScale = engine::Vector3(1.0f);
    tile.BlockInteraction(InteractionBlockReason::ANIMATING);
    tiles_.emplace_back(tile);
    return tile;
}

engine::Vector3 TileCloud::GetAttachPoint(int index) const {
    if (index >= 0 && index < static_cast<int>(spawnPositions.size())) return spawnPositions[index];
    return GetDistributedAttachPoint(engine::Random::value());
}

engine::Vector3 TileCloud::GetDistributedAttachPoint(float d) const {
    const float pi = engine::Mathf::PI;
    const float theta = engine::Random::Range(0.0f, pi);
    // The square root pushes points outward: a value of 0.25 gives half the radius.
    const float r = std::sqrt(engine::Random::value());
    const float phi = 2.0f * pi * d;
    return engine::Vector3(r * std::sin(phi) * std::cos(theta), r * std::sin(phi) * std::sin(theta),
                           r * std::cos(phi)) *
           radius;
}

// For n = 4, d is 0, 0.25, 0.5 and 0.75; 1 is left out because it gives the same direction as 0.
std::vector<engine::Vector3> TileCloud::GeneratePositions(int n) const {
    std::vector<engine::Vector3> out;
    for (int i = 0; i < n; ++i)
        out.push_back(GetDistributedAttachPoint(static_cast<float>(i) / static_cast<float>(n)));
    return out;
}

void TileCloud::KillHoverScript(TrackTilePiece& tile) {
    // Removed at once, or its Update could overwrite the rotation reset below.
    if (auto* spin = tile.GetComponent<TileCloudSpin>()) engine::DestroyImmediate(spin);
    tile.transform().localRotation = engine::IdentityQuaternion();
}

// Dead references go first because the comparison dereferences both sides. Banking needs equal
// orders side by side: 3, 1, 3 becomes 1, 3, 3.
void TileCloud::SortTiles() {
    std::erase_if(tiles_, [](const auto& t) { return !t.IsAlive(); });
    std::sort(tiles_.begin(), tiles_.end(), [](const auto& a, const auto& b) {
        const int oa = a->tileDef ? a->tileDef->orderInBank : 0;
        const int ob = b->tileDef ? b->tileDef->orderInBank : 0;
        return oa < ob;
    });
}

}  // namespace sy
