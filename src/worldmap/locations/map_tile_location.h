#pragma once
// MapTileLocation: a location (city or factory) standing on its world-map cell. The path searches treat an
// enabled location as a cell that joins every side with every side and ends a path there; its connection
// to the network and its discovery live in the save through its data asset. This is the part the network
// reads; labels, focus, taps and the drawing of the location build on it.
#include <memory>
#include <string>

#include "worldmap/cell_object.h"

namespace sy {

class CityLocation;

class MapTileLocation : public CellObject {
  public:
    /// The look of the location's base: how it shows its place in the network.
    enum class BaseState { NEVER_CONNECTED, CONNECTED, ERROR };

    std::shared_ptr<CityLocation> locationData;
    /// Switched off by whoever owns the scene; a disabled location is in no cell.
    bool isLocationEnabled = true;
    /// The data's own switch: the location still takes a connection but lets none through.
    bool disabledByData = false;
    /// Factories are locations too; only cities count as cities in the network.
    bool isCity = true;

    /// Enabled, active in the scene, and not switched off by its data.
    bool IsLocationEnabled() const;
    /// Enabled, active, and connected in its data or the starting city.
    bool IsLocationConnected() const;
    /// Enabled and active: the registry may connect it.
    bool CanLocationBeConnected() const;
    bool AllowConnectionsThroughTile() const { return IsLocationEnabled(); }
    bool IsStartingCity() const;
    bool IsHidden() const;
    /// Connects and discovers the location in its data. `quiet` marks the starting city on every write.
    void MarkAsConnected(bool quiet);
    void MarkAsDisconnected();
    /// Manhattan distance between the two cells.
    int DistanceTo(const MapTileLocation& other) const;
    void UpdateHighlights(bool connected);
    BaseState baseState() const { return baseState_; }

    // CellObject.
    int GetVisionRadius() const override;
    std::string GetLocationName() const override;
    bool ConnectsNeighbours(CompassDirection, CompassDirection) const override { return IsLocationEnabled(); }
    bool ConnectsFrom(CompassDirection) const override { return IsLocationEnabled(); }
    float GetTravelTime() const override;
    TileCounter GetCellTileValue() const override { return TileCounter::Hub(); }
    std::vector<MapCell*> GetConnectedCellsFromDirection(CompassDirection direction) const override;
    void Unhighlight() override;
    void HighlightFromDirection(CompassDirection) override { baseState_ = BaseState::CONNECTED; }
    void HighlightFromDirection(CompassDirection, CompassDirection) override {
        baseState_ = BaseState::CONNECTED;
    }

  private:
    BaseState baseState_ = BaseState::NEVER_CONNECTED;
};

}  // namespace sy
