#pragma once
// The save's records of the track tiles: the player's tile bank entries (in their compressed text form),
// the built bridges, the tile bags' draw records and the tile trader's daily sets. Only their saved form
// and the few operations the save itself needs live here; the tile subsystem builds its behaviour on them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "playerdata/map_coord.h"
#include "playerdata/save/save_codec.h"
#include "playerdata/save/tolerant_record_codec.h"

namespace sy {

enum class TileValue : std::int32_t { Wood = 0, Iron = 1, Alloy = 2, Platinum = 3 };
enum class CompassDirection : std::int32_t { NORTH = 0, EAST = 1, SOUTH = 2, WEST = 3 };

template <>
struct SaveEnumNames<TileValue> {
    static constexpr std::array<std::pair<TileValue, const char*>, 4> values{
        {{TileValue::Wood, "Wood"},
         {TileValue::Iron, "Iron"},
         {TileValue::Alloy, "Alloy"},
         {TileValue::Platinum, "Platinum"}}};
};
template <>
struct SaveEnumNames<CompassDirection> {
    static constexpr std::array<std::pair<CompassDirection, const char*>, 4> values{
        {{CompassDirection::NORTH, "NORTH"},
         {CompassDirection::EAST, "EAST"},
         {CompassDirection::SOUTH, "SOUTH"},
         {CompassDirection::WEST, "WEST"}}};
};

/// One connection across a cell between two sides; saved as {"from":"NORTH","to":"SOUTH"}.
struct SquareGridConnection {
    CompassDirection from = CompassDirection::NORTH;
    CompassDirection to = CompassDirection::NORTH;

    /// Two letters, "NS" for north to south.
    std::string ToCompressedString() const;
    /// A connection from its two letters; none unless both are N, E, S or W.
    static std::optional<SquareGridConnection> LoadFromCompressedString(char a, char b);
    static std::string GetCompressedStringFromList(const std::vector<SquareGridConnection>& connections);

    friend bool operator==(const SquareGridConnection&, const SquareGridConnection&) = default;

    static constexpr auto Fields() {
        return std::tuple{SavedField("from", &SquareGridConnection::from),
                          SavedField("to", &SquareGridConnection::to)};
    }
};

/// PlayerTileBank.TileDefinition: one entry of the player's tiles. Saved as {"T":text} with the text of
/// ToCompressedString; the older long form {"cx","coord","map","value","att","N"} is still read.
///
/// An entry that is not a tile (a malformed text, a count outside 1 to MAX_COUNT, no connections, a side
/// joined to itself) is logged when read and kept aside as it was stored: it is written back unchanged and
/// never becomes a tile, so one damaged entry costs neither the rest of the bank nor itself.
struct TileDefinition {
    static constexpr const char* COMPRESSED_KEY = "T";
    static constexpr const char* COMPRESSED_ATTACHMENT_KEY = "A";
    /// The most tiles one entry may hold; an entry saved with more is refused when read.
    static constexpr std::int32_t MAX_COUNT = 100000;

    std::vector<SquareGridConnection> connections;
    MapCoord placedCoordinate;
    bool isOnMap = false;
    TileValue tileValue = TileValue::Wood;
    std::string attachmentName;
    std::int32_t count = 0;
    /// The stored form of an entry that could not be read as a tile; none for a readable entry.
    std::optional<SaveJson> keptAside;

    bool IsKeptAside() const { return keptAside.has_value(); }

    /// "{count}x{value}@[{c},{r}]<{connections}>" on the map, "{count}x{value}<{connections}>" off it, each
    /// followed by ":{attachment}" when the attachment name is not empty.
    std::string ToCompressedString() const;
    /// The entry of a compressed text; none when the text is not in that form or is no tile (a count below
    /// 1, no connections, a side joined to itself).
    static std::optional<TileDefinition> FromCompressedString(std::string_view text);

    /// The tiles of all entries together (entries kept aside hold none); summed wide and capped at the
    /// largest int, so no list of counts wraps to a negative total.
    static std::int32_t TotalCount(const std::vector<TileDefinition>& list);

    friend bool operator==(const TileDefinition&, const TileDefinition&) = default;
};

template <>
struct SaveCodec<TileDefinition> {
    static SaveJson Write(const TileDefinition& tile);
    static void Read(const SaveJson& j, TileDefinition& tile);
};

/// The indices of a rigged bag already handed out, in order of pulling.
struct RiggedBagPullData {
    std::vector<std::int32_t> indiciesPulled;
    friend bool operator==(const RiggedBagPullData&, const RiggedBagPullData&) = default;
    static constexpr auto Fields() {
        return std::tuple{SavedField("indiciesPulled", &RiggedBagPullData::indiciesPulled)};
    }
};

/// TrackTileWeightings.TileBagSavedData: per sub-bag, the copies of each tile drawn in its current cycle.
struct TileBagSavedData {
    static constexpr const char* SAVE_NAME = "tileBagSaveData";
    SaveDict<SaveDict<std::int32_t>> bagmap;
    /// Members that could not be read, written back as stored (TolerantRecordCodec).
    KeptAsideMembers keptAside;
    friend bool operator==(const TileBagSavedData&, const TileBagSavedData&) = default;
    static constexpr auto Fields() { return std::tuple{SavedField("bagmap", &TileBagSavedData::bagmap)}; }
};

template <>
struct SaveCodec<TileBagSavedData> : TolerantRecordCodec<TileBagSavedData> {};

/// TileTraderData.SimpleTileDefinition: a tile's shape.
struct SimpleTileDefinition {
    std::vector<SquareGridConnection> cx;
    friend bool operator==(const SimpleTileDefinition&, const SimpleTileDefinition&) = default;
    static constexpr auto Fields() { return std::tuple{SavedField("cx", &SimpleTileDefinition::cx)}; }
};

/// TileTraderData.SaveData: the trader's daily sets; a set not generated yet is null.
struct TileTraderSaveData {
    static constexpr const char* SAVE_NAME = "tileTraderSaveData";
    std::int32_t generatedData = 0;
    std::int32_t lastSeenDay = 0;
    std::optional<std::vector<SimpleTileDefinition>> ironTiles;
    std::optional<std::vector<SimpleTileDefinition>> alloyTiles;
    std::optional<std::vector<SimpleTileDefinition>> platinumTiles;
    /// Members that could not be read, written back as stored until the trader makes them anew.
    KeptAsideMembers keptAside;
    friend bool operator==(const TileTraderSaveData&, const TileTraderSaveData&) = default;
    static constexpr auto Fields() {
        return std::tuple{SavedField("generatedData", &TileTraderSaveData::generatedData),
                          SavedField("lastSeenDay", &TileTraderSaveData::lastSeenDay),
                          SavedField("ironTiles", &TileTraderSaveData::ironTiles),
                          SavedField("alloyTiles", &TileTraderSaveData::alloyTiles),
                          SavedField("platinumTiles", &TileTraderSaveData::platinumTiles)};
    }
};

template <>
struct SaveCodec<TileTraderSaveData> : TolerantRecordCodec<TileTraderSaveData> {};

}  // namespace sy

// The bridges' records build on the connection above.
#include "playerdata/records/bridge_save_records.h"  // IWYU pragma: export
