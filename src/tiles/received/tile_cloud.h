#pragma once
// TileCloud: received tiles floating in a slowly turning cloud before they are banked. The cloud owns its
// tiles until someone takes them with GetAndClearTiles; it never destroys tiles itself.
#include <vector>

#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/player_tile_bank.h"

namespace sy {

class TrackTilePiece;

class TileCloud : public engine::Behaviour {
  public:
    engine::Vector3 primaryAxis{1.0f, 0.2f, 0.0f};
    engine::Vector3 rotateAroundAxis{1.0f, 0.0f, 0.0f};
    float rotationSpeed = 250.0f;
    engine::Vector3 radius{1.0f};
    std::vector<engine::Vector3> spawnPositions;

    bool HasTiles() const { return !tiles_.empty(); }
    std::vector<engine::Ref<TrackTilePiece>> GetAndClearTiles();
    const std::vector<engine::Ref<TrackTilePiece>>& tiles() const { return tiles_; }
    TrackTilePiece& CreateTileInCloud(const TileValueDefinition& tile, int index);
    engine::Vector3 GetAttachPoint(int index) const;
    /// A random local point inside the cloud; `d` in [0, 1] spreads points around it.
    engine::Vector3 GetDistributedAttachPoint(float d) const;
    std::vector<engine::Vector3> GeneratePositions(int n) const;
    static void KillHoverScript(TrackTilePiece& tile);
    void SortTiles();

  private:
    std::vector<engine::Ref<TrackTilePiece>> tiles_;
};

}  // namespace sy
