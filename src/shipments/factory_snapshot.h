#pragma once
// FactorySnapshot: a value picture of a factory's port slots at one moment: which city holds each slot,
// whether the slot is locked, the tiles of the path joining the city, and the keys that connection earns
// (one plus the tier of its weakest tile). The shipment controller compares snapshots to find new keys;
// the stacks and the factory windows read them.
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "worldmap/tile_counter.h"

namespace sy {

class CityLocation;
class MapLocationFactory;
class MapTileLocation;

class FactoryConnectionSnapshot {
  public:
    FactoryConnectionSnapshot(const MapLocationFactory* factory, const MapTileLocation* city, int slotIndex,
                              bool locked, TileCounter tiles, int existingKeys);

    /// Unset, or gone with the map, reads as no connection.
    engine::Ref<const MapLocationFactory> fromFactory;
    engine::Ref<const MapTileLocation> toCity;
    bool isLocked = false;
    int factorySlotIndex = 0;
    int existingKeys = 0;
    TileCounter tileCount = TileCounter::INVALID();

    bool woodKey() const;
    bool ironKey() const { return woodKey() && tileCount.woodCount == 0; }
    bool alloyKey() const { return ironKey() && tileCount.ironCount == 0; }
    bool platinumKey() const { return alloyKey() && tileCount.alloyCount == 0; }
    /// Shares of the tiles (hubs not counted); not a number for a path without tiles.
    float ironPercent() const { return Share(tileCount.ironCount); }
    float alloyPercent() const { return Share(tileCount.alloyCount); }
    float platinumPercent() const { return Share(tileCount.platinumCount); }
    float ironAndAbovePercent() const {
        return Share(tileCount.ironCount + tileCount.alloyCount + tileCount.platinumCount);
    }
    float alloyAndAbovePercent() const { return Share(tileCount.alloyCount + tileCount.platinumCount); }
    TileCounter tileCountIncludingHub() const { return tileCount + TileCounter::Hub(); }
    int KeysUnlocked() const { return isLocked ? 0 : tileCount.KeyCount(); }
    int NewKeys() const { return isLocked ? -existingKeys : tileCount.KeyCount() - existingKeys; }
    FactoryConnectionSnapshot Clone() const { return *this; }
    static bool Compare(const FactoryConnectionSnapshot* a, const FactoryConnectionSnapshot* b);
    std::string ToString() const;

  private:
    float Share(int count) const {
        return static_cast<float>(count) / static_cast<float>(tileCount.tileCount());
    }
};

class FactorySnapshot {
  public:
    int maxConnections = 0;
    std::vector<FactoryConnectionSnapshot> connectionSnapshots;

    int currentConnections() const;
    int totalUnlockedSlots() const;
    int totalUnlockedKeys() const;
    const FactoryConnectionSnapshot* GetConnectionSnapshotForCity(const MapTileLocation* city) const;
    bool HasConnectionToLocation(const CityLocation* location) const;
    int GetExistingKeysOfLocation(const CityLocation* location) const;
    bool HasNewKeysForConnection() const;
    std::vector<const MapTileLocation*> GetListOfCities() const;
    std::string ToString() const;
};

}  // namespace sy
