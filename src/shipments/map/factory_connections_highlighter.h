#pragma once
// FactoryConnectionsHighlighter: belongs to one factory on the map. It keeps the factory's automatic routes
// in step with the cities that hold its open slots (a city that gains a slot gets a route, a route whose
// city lost its slot or left the network is removed), and draws the factory's connection to each of those
// cities as a line over the track in the city's colour, shown while the factory or that city is focused.
// It also tells the factory's route trains how large to appear.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "playerdata/map_coord.h"

namespace sy {

class AutoShipmentRoute;
class FactoryLocation;
class MapLocationFactory;
class MapTileLocation;
class WorldMapPathHighlighter;

class FactoryConnectionsHighlighter {
  public:
    /// The highlighter, the number of cities with lines before and after, the cell distance from the last
    /// placed tile to the factory (the largest int without one).
    static engine::Event<FactoryConnectionsHighlighter&, int, int, int>& OnConnectionsModified();
    /// How a route's trains are to appear: shown (its line is shown), hidden (another location is
    /// focused) or default (nothing is focused).
    enum class TrainFocus { DEFAULT, FOCUSED, UNFOCUSED };
    static engine::Event<AutoShipmentRoute&, TrainFocus>& OnRouteTrainFocus();
    engine::Event<MapLocationFactory&> OnUpdatedShipmentRoutes;

    explicit FactoryConnectionsHighlighter(MapLocationFactory& factory);
    ~FactoryConnectionsHighlighter();
    FactoryConnectionsHighlighter(const FactoryConnectionsHighlighter&) = delete;
    FactoryConnectionsHighlighter& operator=(const FactoryConnectionsHighlighter&) = delete;

    MapLocationFactory* factory() const { return factory_.Get(); }
    /// The cities of the factory's open slots at the last update that still exist, in slot order.
    std::vector<MapTileLocation*> closestConnectedCities() const;
    int CityIndex(const MapTileLocation* city) const;
    MapTileLocation* locationToShowHighlights() const { return focus_.Get(); }
    void SetLocationToShowHighlights(MapTileLocation* location);
    /// The cities that have a line, in the order their lines were made.
    std::vector<MapTileLocation*> citiesWithPaths() const;
    /// Whether the city's line is shown now.
    bool IsLineShown(const MapTileLocation& city) const;

    void CheckForNewShipmentRoutes();
    void RemoveInvalidRoutes();
    void CreateNewRouteFrom(MapTileLocation& location);
    void UpdateHighlights();
    void UpdateSplineVisibility();
    void FillRoute(AutoShipmentRoute& route, float tilesToAdd);
    /// The lines drawn so far at twice their width in `colour` (a picture of the map); once only.
    void ShowFatHighlights(const engine::Color& colour);
    /// The lines at their own width and colour again.
    void EndFatHighlights();
    bool isShowingDoubleWidthLines() const { return doubled_; }
    const engine::Color& activeHighlightColour() const { return activeHighlightColour_; }
    /// Builds the lines' missing pieces, one per line per frame.
    void Update();
    bool MapCoordContainsConnectedCity(MapCoord cell) const;

  private:
    struct CityLine {
        engine::Ref<MapTileLocation> city;
        std::unique_ptr<WorldMapPathHighlighter> line;
        int segments = 0;
        bool shown = false;
    };
    CityLine* LineOf(const MapTileLocation* city);
    const CityLine* LineOf(const MapTileLocation* city) const;
    AutoShipmentRoute* RouteOf(const MapTileLocation& city) const;

    engine::Ref<MapLocationFactory> factory_;
    std::shared_ptr<FactoryLocation> factoryLocation_;
    std::vector<engine::Ref<MapTileLocation>> closest_;
    std::vector<CityLine> lines_;
    engine::Ref<MapTileLocation> focus_;
    std::vector<engine::Subscription> subscriptions_;
    bool doubled_ = false;
    engine::Color activeHighlightColour_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace sy
