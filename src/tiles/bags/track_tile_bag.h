#pragma once
// TrackTileBag: a fixed list of tiles that a tile bag hands out first, one per pull, in order or at random.
// Which entries were handed out is kept in the save (riggedBagData, under the asset's name), so a restart
// never hands one out twice. Fields: "tiles" (catalogue shape names), "forceOrder".
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "tiles/track_tile_definition.h"

namespace sy {

struct RiggedBagPullData;

class TrackTileBag : public engine::DataAsset {
  public:
    std::vector<std::shared_ptr<const TrackTileDefinition>> tiles;
    bool forceOrder = false;

    void Read(const engine::FieldReader& r) override;

    /// The active save's record for a bag name (created empty); a throwaway record without a save.
    static RiggedBagPullData& GetPullRecord(const std::string& bagName);

    bool HaveAllTilesBeenPulled() const;
    bool HaveAllTilesBeenPulled(const RiggedBagPullData& record) const;
    /// The next entry not yet handed out, recorded as pulled; null when every entry has been.
    std::shared_ptr<const TrackTileDefinition> GetTileAndRecordRemoval();
    std::shared_ptr<const TrackTileDefinition> GetTileAndRecordRemoval(RiggedBagPullData& record);
    /// "{name} tiles:[0.text, ...] pulled:[...]", for logs.
    std::string ToString() const;

  private:
    std::vector<int> IndicesLeft(const RiggedBagPullData& record) const;
};

}  // namespace sy
