#pragma once
// TrackTileSpecial: the day's tile deal: tiles drawn from a few tile bags until their prices add up to a
// total. The draw is seeded by the date, so one day always gives the same tiles, whatever was drawn from
// the bags meanwhile. Fields: "totalValue" (default 50), "pullFromBag" (TrackTileWeightings paths).
#include <memory>
#include <vector>

#include "core/time/date_utils_date_time.h"
#include "engine/assets/data_asset.h"
#include "tiles/bags/track_tile_weightings.h"

namespace sy {

class TrackTileBank;

class TrackTileSpecial : public engine::DataAsset {
  public:
    /// The most tiles one day's selection holds, whatever the prices.
    static constexpr int MAX_TILES = 64;

    int totalValue = 50;
    std::vector<std::shared_ptr<TrackTileWeightings>> pullFromBag;
    /// The prices; the catalogue at data/worldmap/TrackTileBank when not set.
    std::shared_ptr<const TrackTileBank> catalogue;

    void Read(const engine::FieldReader& r) override;

    /// The day's tiles: random bags, each giving a weighted random tile, until the prices reach
    /// totalValue (the last may overshoot). Tiles without a positive price and bags without tiles are
    /// passed over, and the draw is bounded, so it always ends. The engine generator is left as it was.
    std::vector<TileValueDefinition> RandomlySelectTiles(const DateTime& date) const;
    /// (year × 65536) + day of the year, counted from 1.
    static int SeedForDate(const DateTime& date);
};

}  // namespace sy
