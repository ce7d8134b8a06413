#pragma once
// Where the shipments find the locations on the map and the save they write: the location standing on a
// cell (through the World scene's location registry), the city or factory asset there, the waiting cargo of
// a city, and the save requests that follow a change.
#include <vector>

#include "playerdata/map_coord.h"
#include "playerdata/player_progression.h"
#include "playerdata/records/other_save_records.h"
#include "worldmap/network/world_map_path_finder.h"

namespace sy {

class CityLocation;
class FactoryLocation;
class MapTileLocation;
class WorldMapLocations;

struct ShipmentLocations {
    static WorldMapLocations* Registry();
    /// The registry's path-calculation frame (0 without a registry): paths built for another frame are stale.
    static std::int64_t PathFrame();
    /// The registry index of the location on the cell; -1 when none stands there.
    static int IndexAt(MapCoord cell);
    /// The location's asset kinds by registry index (null where the location is not of that kind).
    static CityLocation* CityOf(int index);
    static FactoryLocation* FactoryOf(int index);
    /// The registry's direct path between two locations by index: zero tiles for one location twice,
    /// null when the two are not joined.
    static const WorldMapPathFinder::PathCost* PathCost(int from, int to);
    /// The map location on the cell; null without a registry or when none stands there.
    static MapTileLocation* LocationAt(MapCoord cell);
    /// The city asset on the cell (searched first), else null.
    static CityLocation* CityAt(MapCoord cell);
    /// The factory asset on the cell, when no city stands there; else null.
    static FactoryLocation* FactoryAt(MapCoord cell);
    /// The city and the factory asset on the cell, from one look (each null when not there).
    struct Assets {
        CityLocation* city = nullptr;
        FactoryLocation* factory = nullptr;
    };
    static Assets AssetsAt(MapCoord cell);
    /// A city or factory asset stands on the cell.
    static bool HasLocationAsset(MapCoord cell);
    /// The enabled factories of the registry, in registry order.
    static const std::vector<FactoryLocation*>& AllFactories();
    /// The cities of the registry, in registry order.
    static const std::vector<CityLocation*>& AllCities();
    /// The first of AllCities that sends `kind`; null when none does.
    static CityLocation* FirstCitySending(const Cargo& kind);
    /// The name a log shows for a cell: the location's, else the cell's text.
    static std::string NameOf(MapCoord cell);

    static void RequestSave(SavePriority priority);
};

/// The cargo shipments deliver to a city for collection (the city's progress record in the save); the cargo
/// waiting to be played in its rounds is the city's own (CityLocation::WaitingCargo).
struct CityCargo {
    /// Up to the city's free capacity of collectable cargo (all kinds together); saves when anything fits.
    /// The units taken.
    static int DeliverCargo(const CityLocation& city, const Cargo& cargo, int amount);
};

}  // namespace sy
