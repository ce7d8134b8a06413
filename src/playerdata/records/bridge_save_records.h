#pragma once
// The save's records of the player's bridges (the field "builtTileBridges"): one connection of a bridge in
// one cell, one bridge, and the lists of standing and destroyed bridges.
//
// A bridge entry that cannot be read (a wrong kind of value, an unknown name, a side joined to itself) is
// logged with its place in the save and kept aside as it was stored: it is written back unchanged and
// never becomes a bridge, so one damaged entry costs neither the other bridges nor itself.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "playerdata/map_coord.h"
#include "playerdata/records/tile_save_records.h"
#include "playerdata/save/save_codec.h"
#include "playerdata/save/tolerant_record_codec.h"

namespace sy {

/// One connection used by a bridge in one cell. Equal when the cells are equal and the connections join
/// the same two sides, whichever side each names first.
struct TrackTileCellData {
    MapCoord mc;
    SquareGridConnection cnx;

    MapCoord coord() const { return mc; }
    SquareGridConnection connection() const { return cnx; }
    friend bool operator==(const TrackTileCellData& a, const TrackTileCellData& b);
    static constexpr auto Fields() {
        return std::tuple{SavedField("mc", &TrackTileCellData::mc),
                          SavedField("cnx", &TrackTileCellData::cnx)};
    }
};

/// One bridge: its cells (one entry per connection per cell), the value of its tiles and its style's name.
/// Two bridges are equal with equal value and style and the same cells in any order.
struct TrackTileBridgeData {
    std::vector<TrackTileCellData> cells;
    TileValue value = TileValue::Alloy;
    std::string style;
    /// The stored form of an entry that could not be read; none for a readable bridge. (Initialised here
    /// so that records listing the three saved members stay complete.)
    std::optional<SaveJson> keptAside = std::nullopt;

    bool IsKeptAside() const { return keptAside.has_value(); }
    /// "[c,r]:NS, [c,r]:WE" for the log.
    std::string CellsText() const;
    friend bool operator==(const TrackTileBridgeData& a, const TrackTileBridgeData& b);
    static constexpr auto Fields() {
        return std::tuple{SavedField("cells", &TrackTileBridgeData::cells),
                          SavedField("value", &TrackTileBridgeData::value),
                          SavedField("style", &TrackTileBridgeData::style)};
    }
};

template <>
struct SaveCodec<TrackTileBridgeData> {
    static SaveJson Write(const TrackTileBridgeData& bridge);
    static void Read(const SaveJson& j, TrackTileBridgeData& bridge);
};

/// The built and destroyed bridges. A list never created is written as null and read back as empty.
struct StoredTrackTileBridges {
    static constexpr const char* SAVE_NAME = "builtTileBridges";
    std::optional<std::vector<TrackTileBridgeData>> _bridges;
    std::optional<std::vector<TrackTileBridgeData>> _destroyedBridges;
    /// Members that could not be read, written back as stored (TolerantRecordCodec).
    KeptAsideMembers keptAside;

    std::vector<TrackTileBridgeData>& bridges() { return _bridges ? *_bridges : _bridges.emplace(); }
    std::vector<TrackTileBridgeData>& destroyedBridges() {
        return _destroyedBridges ? *_destroyedBridges : _destroyedBridges.emplace();
    }
    bool HasEverHadABridge() const {
        return (_bridges && !_bridges->empty()) || (_destroyedBridges && !_destroyedBridges->empty());
    }
    friend bool operator==(const StoredTrackTileBridges&, const StoredTrackTileBridges&) = default;
    static constexpr auto Fields() {
        return std::tuple{SavedField("_bridges", &StoredTrackTileBridges::_bridges),
                          SavedField("_destroyedBridges", &StoredTrackTileBridges::_destroyedBridges)};
    }
};

template <>
struct SaveCodec<StoredTrackTileBridges> : TolerantRecordCodec<StoredTrackTileBridges> {};

}  // namespace sy
