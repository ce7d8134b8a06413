/*
 * Hands out each entry of a fixed list once, remembering positions in the list rather than shapes.
 * Each question or pull first fetches the record for the asset's name, then works out which
 * positions are left from it. The overloads that take a record do the real work, so a caller can
 * supply its own.
 */
#include "tiles/bags/track_tile_bag.h"

#include <algorithm>

#include "core/seeded_random.h"
#include "engine/assets/type_registry.h"
#include "playerdata/save/active_save.h"
#include "tiles/bags/tile_catalogue_field.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TrackTileBag);

void TrackTileBag::Read(const engine::FieldReader& r) {
    tiles = ReadCatalogueShapes(r, "tiles");
    r.Read("forceOrder", forceOrder);
}

RiggedBagPullData& TrackTileBag::GetPullRecord(const std::string& bagName) {
    // A reference into the save model, so an index pushed onto it is part of the save's data at
    // once.
    if (PlayerDataStore* save = ActiveSave()) return save->GetRiggedBagPull(bagName);
    static RiggedBagPullData unsaved;
    // Cleared on each call, so without a save no pull is remembered from one call to the next.
    unsaved = {};
    return unsaved;
}

std::vector<int> TrackTileBag::IndicesLeft(const RiggedBagPullData& record) const {
    std::vector<int> left;
    // Positions are compared, so a shape listed twice can be pulled twice. With three tiles and a
    // record of {1, 1, 7}, the result is {0, 2}.
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i)
        if (std::find(record.indiciesPulled.begin(), record.indiciesPulled.end(), i) ==
            record.indiciesPulled.end())
            left.push_back(i);
    return left;
}

bool TrackTileBag::HaveAllTilesBeenPulled() const {
    return HaveAllTilesBeenPulled(GetPullRecord(name));
}

bool TrackTileBag::HaveAllTilesBeenPulled(const RiggedBagPullData& record) const {
    // Counted by the entries left, so a damaged record (repeats, indices past the end) cannot end the
    // rigged tiles early.
    return IndicesLeft(record).empty();
}

std::shared_ptr<const TrackTileDefinition> TrackTileBag::GetTileAndRecordRemoval() {
    return GetTileAndRecordRemoval(GetPullRecord(name));
}

std::shared_ptr<const TrackTileDefinition> TrackTileBag::GetTileAndRecordRemoval(RiggedBagPullData& record) {
    const std::vector<int> left = IndicesLeft(record);
    // Null tells TrackTileWeightings to go on to its weighted draw.
    if (left.empty()) return nullptr;
    // The left list is ascending, so front() is the earliest entry not yet pulled. Range excludes
    // its upper end: for {0, 2} it picks slot 0 or 1, giving index 0 or 2.
    const int index =
        forceOrder ? left.front()
                   : left[static_cast<std::size_t>(SimpleRNG::Range(0, static_cast<int>(left.size())))];
    record.indiciesPulled.push_back(index);
    return tiles[static_cast<std::size_t>(index)];
}

std::string TrackTileBag::ToString() const {
    std::string list = "[";
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (i) list += ", ";
        list +=
            std::to_string(i) + "." +
            (tiles[i] ? SquareGridConnection::GetCompressedStringFromList(tiles[i]->connections) : "null");
    }
    list += "]";
    std::string pulled = "[";
    const RiggedBagPullData& record = GetPullRecord(name);
    for (std::size_t i = 0; i < record.indiciesPulled.size(); ++i)
        pulled += (i ? ", " : "") + std::to_string(record.indiciesPulled[i]);
    pulled += "]";
    return name + " tiles:" + list + " pulled:" + pulled;
}

}  // namespace sy
