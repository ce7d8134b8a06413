/*
 * Answers what stands on a map cell from a table cached beside the location registry. Lookups go
 * through LocationTable::Current, which rebuilds the table when the registry, its size or its path
 * stamp has changed; EntryOn then finds the cell and checks that the location is still there.
 * Indices are those of the registry's own list, so the results of IndexAt fit CityOf, FactoryOf
 * and PathCost. DeliverCargo stands apart: it writes waiting cargo into the active save.
 */
#include "shipments/shipment_locations.h"

#include <fmt/format.h>

#include <string>
#include <unordered_map>

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "playerdata/save/active_save.h"
#include "round/cargo/cargo.h"
#include "shipments/factory_location.h"
#include "shipments/map_location_factory.h"
#include "worldmap/city_location.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

WorldMapLocations* ShipmentLocations::Registry() {
    return WorldMapLocations::instance();
}

// Without a registry the stamp is 0, which still differs from the -1 a loaded journey starts with,
// so its first search runs.
std::int64_t ShipmentLocations::PathFrame() {
    const WorldMapLocations* registry = Registry();
    return registry ? registry->GetLastPathCalculationFrame() : 0;
}

namespace {
/// The registry's locations by cell, kept on the registry's own object (so it ends with that scene) and
/// rebuilt whenever its list or its paths change: the route drivers ask for the location on a cell at
/// every stop.
struct LocationTable {
    struct Entry {
        engine::Ref<MapTileLocation> location;
        CityLocation* city = nullptr;
        FactoryLocation* factory = nullptr;
        bool enabledFactory = false;
    };
    engine::Ref<const WorldMapLocations> registry;
    std::size_t size = 0;
    std::int64_t frame = -1;
    std::vector<Entry> entries;
    std::unordered_map<std::uint64_t, int> byCell;
    std::vector<CityLocation*> cities;
    std::vector<FactoryLocation*> factories;
    std::unordered_map<std::string, CityLocation*> firstCitySending;  // by the cargo's name

    // Packs c into the high 32 bits and r into the low ones: 2 and 3 give 2 * 2^32 + 3 =
    // 8589934595. The step through uint32_t keeps a negative r from filling the high half with
    // ones.
    static std::uint64_t Key(MapCoord c) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.c)) << 32) |
               static_cast<std::uint32_t>(c.r);
    }
    static LocationTable& Current();
    void Rebuild(const WorldMapLocations* r, std::size_t n, std::int64_t f) {
        registry = r;
        size = n;
        frame = f;
        entries.assign(n, {});
        byCell.clear();
        cities.clear();
        factories.clear();
        firstCitySending.clear();
        for (std::size_t i = 0; i < n; ++i) {
            MapTileLocation* l = r->locations[i].Get();
            // An empty slot keeps its empty entry, so that entry numbers stay equal to registry
            // indices.
            if (!l) continue;
            Entry& e = entries[i];
            e.location = l;
            if (auto* f = dynamic_cast<MapLocationFactory*>(l)) {
                e.factory = f->factoryData.get();
                e.enabledFactory = e.factory && f->IsLocationEnabled();
                // A disabled factory can still be found by its cell or index but is left out of
                // the list that AllFactories returns.
                if (e.enabledFactory) factories.push_back(e.factory);
            } else {
                e.city = l->locationData.get();
                if (e.city) {
                    cities.push_back(e.city);
                    firstCitySending.emplace(e.city->locationSendsCargo.name(), e.city);  // the first wins
                }
            }
            byCell.emplace(Key(l->coordinate()), static_cast<int>(i));  // the first on a cell wins
        }
    }
    /// A destroyed location leaves its entry empty until the next rebuild.
    const Entry* At(int i) const {
        if (i < 0 || static_cast<std::size_t>(i) >= entries.size()) return nullptr;
        const Entry& e = entries[static_cast<std::size_t>(i)];
        const WorldMapLocations* r = registry.Get();
        if (!r || static_cast<std::size_t>(i) >= r->locations.size()) return nullptr;
        // The slot is compared as well, because a location replaced in place leaves the size as it
        // was and need not have caused a rebuild.
        return e.location.IsAlive() && r->locations[static_cast<std::size_t>(i)] == e.location ? &e : nullptr;
    }
};

struct LocationIndex : engine::Behaviour {
    engine::Ref<const WorldMapLocations> registry;
    LocationTable table;
};

LocationTable& LocationTable::Current() {
    static LocationTable none;  // no registry: nothing stands anywhere
    WorldMapLocations* r = ShipmentLocations::Registry();
    if (!r) return none;
    // The index found last, while it is still that live object on this registry's object.
    static engine::Ref<LocationIndex> last;
    LocationIndex* index = last.Get();
    // An index that belongs to another registry is no use here; then the registry's own object is
    // asked, and a new index is added only if it has none.
    if (index && index->registry != r) index = nullptr;
    if (!index) index = r->gameObject().GetComponent<LocationIndex>();
    if (!index) index = &r->gameObject().AddComponent<LocationIndex>();
    index->registry = r;
    last = index;
    LocationTable& t = index->table;
    const std::size_t n = r->locations.size();
    const std::int64_t f = r->GetLastPathCalculationFrame();
    if (t.registry != r || t.size != n || t.frame != f) t.Rebuild(r, n, f);
    return t;
}
}  // namespace

namespace {
/// The entry of the location standing on the cell (and its registry index), from one look at the table:
/// a route asks several questions of each cell at every stop.
const LocationTable::Entry* EntryOn(MapCoord cell, int* index = nullptr) {
    const LocationTable& table = LocationTable::Current();
    // The table used when there is no registry has a null one, so this returns before any search.
    if (!table.registry) return nullptr;
    auto it = table.byCell.find(LocationTable::Key(cell));
    if (it == table.byCell.end()) return nullptr;
    const LocationTable::Entry* e = table.At(it->second);
    // A location that moved after the last rebuild is still filed under its old cell; it counts as
    // absent there.
    if (!e || !(e->location && e->location->coordinate() == cell)) return nullptr;
    if (index) *index = it->second;
    return e;
}
}  // namespace

int ShipmentLocations::IndexAt(MapCoord cell) {
    // EntryOn writes the index only on success, so -1 remains for an empty cell.
    int index = -1;
    EntryOn(cell, &index);
    return index;
}

MapTileLocation* ShipmentLocations::LocationAt(MapCoord cell) {
    const LocationTable::Entry* e = EntryOn(cell);
    return e ? e->location.Get() : nullptr;
}

CityLocation* ShipmentLocations::CityOf(int index) {
    const auto* e = LocationTable::Current().At(index);
    return e ? e->city : nullptr;
}

FactoryLocation* ShipmentLocations::FactoryOf(int index) {
    const auto* e = LocationTable::Current().At(index);
    return e ? e->factory : nullptr;
}

CityLocation* ShipmentLocations::CityAt(MapCoord cell) {
    const LocationTable::Entry* e = EntryOn(cell);
    return e ? e->city : nullptr;
}

FactoryLocation* ShipmentLocations::FactoryAt(MapCoord cell) {
    const LocationTable::Entry* e = EntryOn(cell);
    return e ? e->factory : nullptr;
}

ShipmentLocations::Assets ShipmentLocations::AssetsAt(MapCoord cell) {
    const LocationTable::Entry* e = EntryOn(cell);
    return e ? Assets{e->city, e->factory} : Assets{};
}

bool ShipmentLocations::HasLocationAsset(MapCoord cell) {
    const LocationTable::Entry* e = EntryOn(cell);
    return e && (e->city || e->factory);
}

const WorldMapPathFinder::PathCost* ShipmentLocations::PathCost(int from, int to) {
    static const WorldMapPathFinder::PathCost same{{}, TileCounter::Zero()};
    const WorldMapLocations* registry = Registry();
    // Negative indices are refused before the equality test; otherwise two empty cells, both -1,
    // would count as the same place at no cost.
    if (!registry || from < 0 || to < 0) return nullptr;
    if (from == to) return &same;
    return registry->pathfinder().GetPath(from, to);
}

// The reference is to the table's own list, which the next rebuild refills; callers should not
// hold it or its iterators across a change of the map.
const std::vector<FactoryLocation*>& ShipmentLocations::AllFactories() {
    return LocationTable::Current().factories;
}

const std::vector<CityLocation*>& ShipmentLocations::AllCities() {
    return LocationTable::Current().cities;
}

// Looks up by cargo name as recorded at the last rebuild; where two cities send the same kind, the
// earlier in the registry is returned.
CityLocation* ShipmentLocations::FirstCitySending(const Cargo& kind) {
    const LocationTable& table = LocationTable::Current();
    auto it = table.firstCitySending.find(kind.name());
    return it == table.firstCitySending.end() ? nullptr : it->second;
}

std::string ShipmentLocations::NameOf(MapCoord cell) {
    if (const MapTileLocation* l = LocationAt(cell)) return l->GetLocationName();
    return fmt::format("[{},{}]", cell.c, cell.r);
}

void ShipmentLocations::RequestSave(SavePriority priority) {
    if (PlayerProgression::IsInitialised())
        if (PlayerProgression* progression = PlayerProgression::instance()) progression->DoSave(priority);
}

// Adds as much as fits and returns that number; what is left over is not stored. The limit counts
// all kinds together: with a maximum of 10, 7 units waiting and 5 offered, room is 3 and 3 is
// returned. No save is requested when nothing was added.
int CityCargo::DeliverCargo(const CityLocation& city, const Cargo& kind, int amount) {
    PlayerDataStore* save = ActiveSave();
    if (!save) return 0;
    MultiCargoList& held = save->GetLocationProgressFromCityName(city.name()).collectableCargo;
    int count = 0;
    for (const CargoUnits& u : held.cargoList)
        count += u.num;
    const int room = city.maxWaitingCargo - count;
    if (room <= 0 || amount <= 0) return 0;
    const int added = std::min(amount, room);
    bool found = false;
    for (CargoUnits& u : held.cargoList)
        if (u.c == kind) {
            u.num += added;
            found = true;
            break;
        }
    if (!found) held.cargoList.push_back({kind, added});
    ShipmentLocations::RequestSave(SavePriority::PRIORITY_LOW);
    return added;
}

}  // namespace sy
