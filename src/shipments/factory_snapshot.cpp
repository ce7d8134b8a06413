/*
 * Answers questions about a factory's slots from the stored entries and formats them as text.
 * FactorySnapshot walks its entries in vector order, and that order matters: the unlocked totals
 * stop at the first entry that breaks the run, and the searches return the first match. The
 * searches match cities by their data asset, while Compare uses the stored references themselves.
 * Nothing here changes a snapshot.
 */
#include "shipments/factory_snapshot.h"

#include <fmt/format.h>

#include "shipments/map_location_factory.h"
#include "worldmap/city_location.h"

namespace sy {

namespace {
std::string NameOf(const MapTileLocation* l) {
    return l ? l->GetLocationName() : std::string("NULL");
}
const CityLocation* AssetOf(const MapTileLocation* l) {
    return l ? l->locationData.get() : nullptr;
}
}  // namespace

FactoryConnectionSnapshot::FactoryConnectionSnapshot(const MapLocationFactory* factory,
                                                     const MapTileLocation* city, int slotIndex, bool locked,
                                                     TileCounter tiles, int existingKeys)
    : fromFactory(factory),
      toCity(city),
      isLocked(locked),
      factorySlotIndex(slotIndex),
      existingKeys(existingKeys),
      tileCount(tiles) {}

// Both ends must still exist. The higher key tests in the class build on this one, so losing
// either end turns them all false.
bool FactoryConnectionSnapshot::woodKey() const {
    return fromFactory && toCity;
}

bool FactoryConnectionSnapshot::Compare(const FactoryConnectionSnapshot* a,
                                        const FactoryConnectionSnapshot* b) {
    // Two nulls count as equal, and a null against a snapshot counts as different, so callers may
    // pass a side that does not exist yet.
    if (!a && !b) return true;
    if (!a || !b) return false;
    return a->tileCount == b->tileCount && a->factorySlotIndex == b->factorySlotIndex &&
           a->existingKeys == b->existingKeys && a->isLocked == b->isLocked && a->toCity == b->toCity &&
           a->fromFactory == b->fromFactory;
}

std::string FactoryConnectionSnapshot::ToString() const {
    if (isLocked)
        return "FCS:: slot: LOCKED. toCity: " +
               (toCity ? toCity->GetLocationName() : "no existing city connection");
    if (!toCity)
        return fmt::format("FCS:: slot[{}]: fromFac: {}. toCity: NULL.", factorySlotIndex,
                           NameOf(fromFactory.Get()));
    return fmt::format(
        "FCS:: slot[{}]: from: {}. to: {}. existingKeys: {}. newKeys: {}. ironAndAbovePc: {}. "
        "alloyAndAbovePc: {}",
        factorySlotIndex, NameOf(fromFactory.Get()), NameOf(toCity.Get()), existingKeys,
        tileCount.KeyCount() - existingKeys, ironAndAbovePercent(), alloyAndAbovePercent());
}

int FactorySnapshot::currentConnections() const {
    int n = 0;
    // A locked slot that still has a city counts here, unlike in totalUnlockedKeys.
    for (const auto& s : connectionSnapshots)
        n += s.toCity ? 1 : 0;
    return n;
}

int FactorySnapshot::totalUnlockedSlots() const {
    int n = 0;
    for (const auto& s : connectionSnapshots) {
        // Only the leading run counts: open, open, locked, open gives 2.
        if (s.isLocked) break;
        ++n;
    }
    return n;
}

int FactorySnapshot::totalUnlockedKeys() const {
    int keys = 0;
    for (const auto& s : connectionSnapshots) {
        // An empty slot ends the sum just as a locked one does: keys of 2 and 3, an empty slot,
        // then 4 give 5.
        if (!s.toCity || s.isLocked) break;
        keys += s.KeysUnlocked();
    }
    return keys;
}

const FactoryConnectionSnapshot* FactorySnapshot::GetConnectionSnapshotForCity(
    const MapTileLocation* city) const {
    if (!city) return nullptr;
    // The result points into connectionSnapshots, so it is valid only until that vector is changed
    // or destroyed.
    for (const auto& s : connectionSnapshots)
        if (s.toCity && AssetOf(s.toCity.Get()) == AssetOf(city)) return &s;
    return nullptr;
}

bool FactorySnapshot::HasConnectionToLocation(const CityLocation* location) const {
    for (const auto& s : connectionSnapshots)
        if (s.toCity && AssetOf(s.toCity.Get()) == location) return true;
    return false;
}

int FactorySnapshot::GetExistingKeysOfLocation(const CityLocation* location) const {
    for (const auto& s : connectionSnapshots)
        if (s.toCity && AssetOf(s.toCity.Get()) == location) return s.existingKeys;
    // -1 sets a city without a connection apart from a connected one with 0 existing keys.
    return -1;
}

bool FactorySnapshot::HasNewKeysForConnection() const {
    // A locked slot yields minus its existing keys, so it reports no gain while those are 0 or
    // more. An open slot with 3 keys and 2 existing yields 1.
    for (const auto& s : connectionSnapshots)
        if (s.NewKeys() > 0) return true;
    return false;
}

std::vector<const MapTileLocation*> FactorySnapshot::GetListOfCities() const {
    std::vector<const MapTileLocation*> out;
    // Slots without a city add null, so positions match connectionSnapshots and callers have to
    // check each entry.
    for (const auto& s : connectionSnapshots)
        out.push_back(s.toCity.Get());
    return out;
}

std::string FactorySnapshot::ToString() const {
    // A snapshot without slots has no slot to name its factory from.
    const std::string factory = connectionSnapshots.empty()
                                    ? std::string("?")
                                    : NameOf(connectionSnapshots.front().fromFactory.Get());
    std::string text =
        fmt::format("Factory [{}] Snapshot has {} connections;\n", factory, connectionSnapshots.size());
    for (const auto& s : connectionSnapshots)
        text += fmt::format("\t [{}]{}\n", s.factorySlotIndex, s.ToString());
    return text;
}

}  // namespace sy
