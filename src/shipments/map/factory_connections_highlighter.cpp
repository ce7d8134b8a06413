/*
 * Matches one factory's automatic routes to the cities holding its slots, and keeps one line per
 * connected city. A rebuild of the map's paths runs CheckForNewShipmentRoutes, which settles the
 * routes first, then UpdateHighlights, which settles the lines, then UpdateSplineVisibility, which
 * trims or clears each line by focus and fill. Leaving layout editing, an undo or cargo coming
 * into view enter at the second step, and a change of focus at the third. Lines and routes are
 * tied only by the city's coordinate, so the routes must be right before the lines are shown.
 */
#include "shipments/map/factory_connections_highlighter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "shipments/auto_shipment_route.h"
#include "shipments/factory_location.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map_location_factory.h"
#include "shipments/shipment_transit_helper.h"
#include "shipments/static_event.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "worldmap/cell_object.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/world_map_path_highlighter.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

SY_SHIPMENTS_STATIC_EVENT(FactoryConnectionsHighlighter, OnConnectionsModified,
                          FactoryConnectionsHighlighter&, int, int, int)
SY_SHIPMENTS_STATIC_EVENT(FactoryConnectionsHighlighter, OnRouteTrainFocus, AutoShipmentRoute&,
                          FactoryConnectionsHighlighter::TrainFocus)

FactoryConnectionsHighlighter::FactoryConnectionsHighlighter(MapLocationFactory& factory)
    : factory_(factory), factoryLocation_(factory.factoryData) {
    // Every handler captures this, so the subscriptions are kept as members and must end with the
    // object.
    subscriptions_.push_back(
        WorldMapLocations::OnMapPathsRebuilt().Subscribe([this] { CheckForNewShipmentRoutes(); }));
    if (MapContext* map = MapContext::Of(factory)) {
        subscriptions_.push_back(
            map->editSession.OnExitEditLayoutMode.Subscribe([this] { UpdateHighlights(); }));
        subscriptions_.push_back(map->editSession.OnPressedUndo.Subscribe([this] { UpdateHighlights(); }));
    }
    // The event is shared by all transit helpers, so the handler filters for this factory's own,
    // and acts only when cargo becomes visible, not when it is hidden.
    subscriptions_.push_back(
        ShipmentTransitHelper::OnShipmentCargoVisibilityChanged().Subscribe([this](ShipmentTransitHelper& d) {
            if (d.shipmentRoute().GetMapLocationFactory() == factory_.Get() && !d.isCargoHidden())
                UpdateHighlights();
        }));
}

FactoryConnectionsHighlighter::~FactoryConnectionsHighlighter() {
    // Subscriptions go first, so that no event can call back into the object while its lines are
    // being torn down.
    subscriptions_.clear();
    lines_.clear();  // each line destroys its pieces
}

std::vector<MapTileLocation*> FactoryConnectionsHighlighter::closestConnectedCities() const {
    return engine::LiveObjects(closest_);
}

int FactoryConnectionsHighlighter::CityIndex(const MapTileLocation* city) const {
    // Without this test a null city would match the entry of a city that no longer exists. The
    // index counts such dead entries too, so it can differ from a position in
    // closestConnectedCities().
    if (!city) return -1;
    const auto it = std::find_if(closest_.begin(), closest_.end(),
                                 [city](const engine::Ref<MapTileLocation>& c) { return c.Get() == city; });
    return it == closest_.end() ? -1 : static_cast<int>(it - closest_.begin());
}

std::vector<MapTileLocation*> FactoryConnectionsHighlighter::citiesWithPaths() const {
    std::vector<MapTileLocation*> out;
    for (const CityLine& l : lines_)
        if (MapTileLocation* c = l.city.Get()) out.push_back(c);
    return out;
}

FactoryConnectionsHighlighter::CityLine* FactoryConnectionsHighlighter::LineOf(const MapTileLocation* city) {
    for (CityLine& l : lines_)
        if (l.city.Get() == city) return &l;
    return nullptr;
}

const FactoryConnectionsHighlighter::CityLine* FactoryConnectionsHighlighter::LineOf(
    const MapTileLocation* city) const {
    for (const CityLine& l : lines_)
        if (l.city.Get() == city) return &l;
    return nullptr;
}

bool FactoryConnectionsHighlighter::IsLineShown(const MapTileLocation& city) const {
    const CityLine* l = LineOf(&city);
    return l && l->shown;
}

void FactoryConnectionsHighlighter::SetLocationToShowHighlights(MapTileLocation* location) {
    // Setting the same focus again does nothing; a null location clears the focus.
    if (focus_.Get() == location) return;
    focus_ = location ? engine::Ref<MapTileLocation>(*location) : engine::Ref<MapTileLocation>();
    UpdateSplineVisibility();
}

// Any location at the cell that belongs to the network counts; whether it is a city is not tested.
bool FactoryConnectionsHighlighter::MapCoordContainsConnectedCity(MapCoord cell) const {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    const MapTileLocation* l = registry ? registry->GetLocationAtCoord(cell) : nullptr;
    return l && registry->IsLocationInNetwork(l);
}

// Route upkeep ------------------------------------------------------------------------------------------

void FactoryConnectionsHighlighter::CheckForNewShipmentRoutes() {
    MapLocationFactory* factory = factory_.Get();
    if (!factory || !factoryLocation_) return;
    // A working list: each valid route takes its city out, and the cities left at the end are
    // those still without a route.
    std::vector<MapTileLocation*> needing = factory->GetClosestConnectedCities();
    closest_.assign(needing.begin(), needing.end());
    // A copy of the list, because routes are removed during the loop; the shared pointers also
    // keep a removed route alive until the loop is done with it.
    const std::vector<std::shared_ptr<AutoShipmentRoute>> routes = factoryLocation_->ShipmentRoutes();
    for (const auto& route : routes) {
        auto it = std::find_if(needing.begin(), needing.end(), [&](const MapTileLocation* c) {
            return c->coordinate() == route->homeLocation;
        });
        if (it != needing.end() && route->IsValid()) {
            // One route uses up one entry, so a second route from the same city is removed unless
            // the city is listed twice. With cities A and B and routes from A, A and C, the first
            // A stays, the second A and C go, and B gets a new route.
            needing.erase(it);
        } else {
            factoryLocation_->RemoveShipmentRoute(*route);
        }
    }
    for (MapTileLocation* city : needing)
        CreateNewRouteFrom(*city);
    // Comes after the routes are settled, since a line without a route is not shown.
    UpdateHighlights();
    shipments::RaiseIfHeard(OnUpdatedShipmentRoutes, *factory);
}

void FactoryConnectionsHighlighter::CreateNewRouteFrom(MapTileLocation& location) {
    MapLocationFactory* factory = factory_.Get();
    if (!factory || !factoryLocation_ || !location.isCity || !location.locationData) return;
    const Cargo& sends = location.locationData->locationSendsCargo;
    if (!sends.IsValid()) return;  // a city that sends nothing fills no stack
    // The city is the route's home and the factory its only stop.
    auto route = std::make_shared<AutoShipmentRoute>(
        location.coordinate(), std::vector<ShipmentStop>{{factory->coordinate(), sends, 1}});
    factoryLocation_->AddNewShipmentRoute(std::move(route));
}

// Judges a route only by whether its home is still in the network, not by the slots as
// CheckForNewShipmentRoutes does, and neither redraws the lines nor raises an event.
void FactoryConnectionsHighlighter::RemoveInvalidRoutes() {
    if (!factoryLocation_) return;
    // Gathered first and removed afterwards, so the factory's list does not change while it is
    // being walked.
    std::vector<std::shared_ptr<AutoShipmentRoute>> invalid;
    for (const auto& route : factoryLocation_->ShipmentRoutes())
        if (!MapCoordContainsConnectedCity(route->homeLocation)) invalid.push_back(route);
    for (const auto& route : invalid)
        factoryLocation_->RemoveShipmentRoute(*route);
}

// Lines -------------------------------------------------------------------------------------------------

void FactoryConnectionsHighlighter::UpdateHighlights() {
    MapLocationFactory* factory = factory_.Get();
    if (!factory) return;
    // Taken before any line is dropped, so that listeners get the true earlier count.
    const int before = static_cast<int>(lines_.size());
    const std::vector<MapTileLocation*> closest = factory->GetClosestConnectedCities();
    closest_.assign(closest.begin(), closest.end());
    bool changed = false;
    const std::size_t oldCount = lines_.size();
    std::erase_if(lines_, [&closest](const CityLine& l) {
        return !l.city.Get() || std::find(closest.begin(), closest.end(), l.city.Get()) == closest.end();
    });
    changed = lines_.size() != oldCount;
    const WorldMapLocations* registry = WorldMapLocations::instance();
    if (registry && factory->mapServices().MapPathHighlightsEnabled()) {
        for (MapTileLocation* city : closest) {
            const auto path = registry->GetDirectPathBetweenLocations(city, factory);
            if (!path) continue;
            CityLine* line = LineOf(city);
            if (!line) {
                lines_.push_back(
                    {engine::Ref<MapTileLocation>(*city),
                     std::make_unique<WorldMapPathHighlighter>(engine::Vector3(0.0f, 0.05f, 0.0f)), 0,
                     false});
                // Fetched again after the push, which may move the whole vector. For the same
                // reason a pointer from LineOf must not be kept across an insertion.
                line = &lines_.back();
                changed = true;
            }
            std::vector<MapCoord> cells{city->coordinate()};
            cells.insert(cells.end(), path->begin(), path->end());
            // Two fewer than the cells, and never negative: a path of five cells plus the city
            // makes six cells and 4 segments.
            const int segments = std::max(0, static_cast<int>(cells.size()) - 2);
            // A longer or shorter path counts as a change too, so the event can carry equal counts
            // before and after.
            if (segments != line->segments) changed = true;
            line->segments = segments;
            line->line->HighlightPath(cells, city->locationData);
        }
    }
    if (changed) {
        int distance = INT_MAX;
        if (const CellObject* last = registry ? registry->lastPlacedTile() : nullptr) {
            const MapCoord a = last->coordinate(), b = factory->coordinate();
            // Steps along columns plus steps along rows: a tile at column 2, row 3 and a factory
            // at column 5, row 1 are 3 + 2 = 5 apart.
            if (a != MapCoord::Invalid()) distance = std::abs(a.c - b.c) + std::abs(a.r - b.r);
        }
        shipments::RaiseIfHeard(OnConnectionsModified(), *this, before, static_cast<int>(lines_.size()),
                                distance);
    }
    // Needed even when nothing changed, because the loop above has just highlighted whole paths
    // regardless of focus and fill.
    UpdateSplineVisibility();
}

AutoShipmentRoute* FactoryConnectionsHighlighter::RouteOf(const MapTileLocation& city) const {
    AutoShipmentRoute* found = nullptr;
    if (factoryLocation_)
        for (const auto& r : factoryLocation_->ShipmentRoutes())
            if (r->homeLocation == city.coordinate()) found = r.get();
    return found;
}

void FactoryConnectionsHighlighter::UpdateSplineVisibility() {
    const MapTileLocation* focus = focus_.Get();
    for (CityLine& l : lines_) {
        MapTileLocation* city = l.city.Get();
        if (!city) continue;
        AutoShipmentRoute* route = RouteOf(*city);
        // Focus on the factory brings out all its lines, focus on a city only that city's.
        const bool inFocus = focus == factory_.Get() || focus == city;
        // forceHidden wins over forceShow, and forceShow needs no focus. A city without a route
        // has no visible line.
        l.shown = route && !route->forceHidden && (route->forceShow || inFocus);
        const float fill = route ? route->fillPercent : 1.0f;
        // A shown line with a fill of 0 draws nothing, yet IsLineShown still reports true and the
        // route's trains are still treated as shown.
        if (l.shown && fill > 0.0f) {
            if (WorldMapLocations* registry = WorldMapLocations::instance())
                if (const auto path = registry->GetDirectPathBetweenLocations(city, factory_.Get())) {
                    std::vector<MapCoord> cells{city->coordinate()};
                    cells.insert(cells.end(), path->begin(), path->end());
                    // The line is drawn from the city towards the factory as far as its fill reaches.
                    const int keep = static_cast<int>(std::ceil(fill * static_cast<float>(l.segments)));
                    // Two cells are added back because segments leaves two out. With 10 segments
                    // and a fill of 0.25, keep is ceil(2.5) = 3 and 5 cells remain.
                    if (keep < l.segments) cells.resize(static_cast<std::size_t>(keep) + 2);
                    l.line->HighlightPath(cells, city->locationData);
                }
        } else {
            l.line->ClearVisualSpline();
        }
        if (route) {
            // A route forced to show counts as FOCUSED whenever anything is focused. The event is
            // raised on every pass, not only when the value changes.
            const TrainFocus how = !focus    ? TrainFocus::DEFAULT
                                   : l.shown ? TrainFocus::FOCUSED
                                             : TrainFocus::UNFOCUSED;
            shipments::RaiseIfHeard(OnRouteTrainFocus(), *route, how);
        }
    }
}

// Changes only the route's fill; the drawn line follows at the next UpdateSplineVisibility. Adding
// 2 tiles to a line of 8 segments raises the fill by 0.25, up to 1. Lines without segments are
// skipped, which also avoids a division by zero.
void FactoryConnectionsHighlighter::FillRoute(AutoShipmentRoute& route, float tilesToAdd) {
    for (const CityLine& l : lines_) {
        const MapTileLocation* city = l.city.Get();
        if (!city || city->coordinate() != route.homeLocation || l.segments <= 0) continue;
        route.fillPercent =
            std::clamp(route.fillPercent + tilesToAdd / static_cast<float>(l.segments), 0.0f, 1.0f);
    }
}

void FactoryConnectionsHighlighter::ShowFatHighlights(const engine::Color& colour) {
    activeHighlightColour_ = colour;
    for (CityLine& l : lines_)
        if (l.line) l.line->ShowWide(colour);
    doubled_ = true;
}

void FactoryConnectionsHighlighter::EndFatHighlights() {
    // Does nothing unless ShowFatHighlights came before.
    if (!doubled_) return;
    doubled_ = false;
    for (CityLine& l : lines_)
        if (const MapTileLocation* city = l.city.Get(); city && l.line)
            l.line->EndWide(LocationColours::Of(city->GetLocationName()));
}

void FactoryConnectionsHighlighter::Update() {
    // Hidden lines are not built further until they are shown.
    for (CityLine& l : lines_)
        if (l.shown) l.line->UpdateCreation();
}

}  // namespace sy
