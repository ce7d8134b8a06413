#pragma once
// TileTraderData: the trader's tiles of the day. Each calendar day of the game clock it draws five Iron,
// five Alloy and five Platinum shapes from three tile bags (the Wood wheel offers the Iron set, the Iron
// wheel the Alloy set) and keeps them in the save (tileTraderSaveData), so they survive restarts; a tile
// won from a set is replaced by a fresh one. The day's draw is seeded by the day, so it depends on the
// date alone. A saved shape that the catalogue does not hold is drawn again, never shown as an empty place.
//
// Fields: "ironTiles", "alloyTiles", "platinumTiles" (TrackTileWeightings paths), "whenToShowDailyTiles"
// (0 Daily, 1 EachSession, 2 OncePerMap, 3 Always; default 2).
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/data_asset.h"
#include "playerdata/records/tile_save_records.h"
#include "tiles/bags/track_tile_weightings.h"

namespace sy {

class TrackTileBank;
class TrackTilePiece;

class TileTraderData : public engine::DataAsset {
  public:
    enum class WhenToShowDailyTiles : int { Daily = 0, EachSession = 1, OncePerMap = 2, Always = 3 };
    using TileSet = std::optional<std::vector<SimpleTileDefinition>>;
    static constexpr int TILES_PER_SET = 5;

    std::shared_ptr<TrackTileWeightings> ironTiles;
    std::shared_ptr<TrackTileWeightings> alloyTiles;
    std::shared_ptr<TrackTileWeightings> platinumTiles;
    WhenToShowDailyTiles whenToShowDailyTiles = WhenToShowDailyTiles::OncePerMap;
    /// The shapes; the catalogue at data/worldmap/TrackTileBank when not set.
    std::shared_ptr<const TrackTileBank> catalogue;

    static inline bool seenThisMapVisit = false;
    static inline bool seenThisSession = false;
    /// Both flags back to false (a new run, or between tests).
    static void ResetSeenFlags() { seenThisMapVisit = seenThisSession = false; }

    void Read(const engine::FieldReader& r) override;

    /// The game clock's local date as year × 10000 + month × 100 + day.
    static int Today();
    /// The save's record (a throwaway one without a save).
    static TileTraderSaveData& playerSaveData();

    bool HasSeenTodayTiles() const;
    static void OnEnterWorldMap() { seenThisMapVisit = false; }
    void MarkAsSeen() const;
    /// Draws the day's sets unless today's are in the save already.
    void CheckToGenerateNewTiles() const;
    void GenerateNewTiles() const;
    /// A set of five (made when absent or of another length), each a stateless weighted draw.
    static void FillFromBag(TileSet& set, const TrackTileWeightings* bag);
    /// The won tile's set has the first entry of its shape drawn again.
    void ReplaceTileInDailySet(const TrackTilePiece& wonTile) const;
    static void RerollTileInBag(TileSet& set, const std::vector<SquareGridConnection>& won,
                                const TrackTileWeightings* bag);
    /// The set offered for a value (Alloy: alloy set, Platinum: platinum set, else the iron set) as
    /// catalogue shapes, generating the sets first when any is missing.
    std::vector<std::shared_ptr<const TrackTileDefinition>> GetTiles(TileValue value) const;

  private:
    std::shared_ptr<const TrackTileBank> Catalogue() const;
    const TrackTileWeightings* BagFor(TileValue value) const;
    static void SaveLow();
};

}  // namespace sy
