#pragma once
// FactoryLocation: the data asset of a factory (data/shipments/factories/<Name>.json, "type":
// "FactoryLocation"): where it stands, how many keys each of its eight port slots needs, and its saved
// progress: connection, waiting cargo in one stack per cargo, its automatic routes, the most connections
// and keys it has had. The progress lives in the save under the factory's name; the routes are kept here as
// objects (the route drivers hold them) and written into the save's record before every save.
//
// A saved route that cannot be read is logged, kept aside and written back unchanged; a second route
// from the same home city is dropped (it would never move: its driver is never made).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/event/event.h"
#include "playerdata/map_coord.h"
#include "playerdata/records/other_save_records.h"
#include "playerdata/save/save_codec.h"
#include "worldmap/locations/location_look.h"

namespace sy {

class AutoShipmentRoute;
class CityLocation;
struct FactoryProgressData;
class PlayerDataStore;

class FactoryLocation : public engine::DataAsset, public std::enable_shared_from_this<FactoryLocation> {
  public:
    static constexpr const char* FOLDER = "shipments/factories/";
    static constexpr int MAX_PORT_SLOTS = 8;
    static constexpr int DEFAULT_STACK_HEIGHT = 50;

    FactoryLocation();
    ~FactoryLocation() override;
    void Read(const engine::FieldReader& r) override;
    /// The factory named `name` from the factories folder; null (logged) when it cannot be loaded.
    static std::shared_ptr<FactoryLocation> LoadFactory(const std::string& name);

    std::string name() const { return engine::Object::name; }

    static engine::Event<FactoryLocation&, AutoShipmentRoute&>& OnTrainRouteAdded();
    static engine::Event<FactoryLocation&, AutoShipmentRoute&>& OnTrainRouteRemoved();

    // Progress (created in the save on first access; null without a save).
    FactoryProgressData* progressData() const;
    bool IsConnectedToNetwork() const;
    void SetConnectedToNetwork(bool connected);
    bool HasBeenDiscovered() const;
    void SetHasBeenDiscovered(bool discovered);
    int GetVisionRadius() const { return visionRadius; }

    // Slots.
    bool IsSlotAvailable(int index) const;
    int TotalSlotsAvailable() const;

    // Routes.
    const std::vector<std::shared_ptr<AutoShipmentRoute>>& ShipmentRoutes() const;
    /// Appends the route and raises OnTrainRouteAdded; a route from a home that already has one is
    /// refused (logged, false).
    bool AddNewShipmentRoute(std::shared_ptr<AutoShipmentRoute> route);
    /// Removes that very route; false (and no event) when it is not in the list.
    bool RemoveShipmentRoute(const AutoShipmentRoute& route);
    /// Writes the route objects into the save's record.
    void StoreRoutes() const;

    // Stacks and capacity.
    int GetMaxStackHeight(const CityLocation& city) const;
    int GetMaxStackHeight(const Cargo& cargo) const;
    int WaitingUnits(const Cargo& cargo) const;
    bool IsFullOfWaitingCargo(const Cargo& cargo) const;
    int GetRemainingSpaceForCargo(const Cargo& cargo) const;
    int GetCountOfFullCargoSlots() const;
    bool IsAnySlotFullOfCargo() const;
    bool IsAllCargoFull() const;
    /// The waiting cargo list (created in the save when missing); null without a save.
    MultiCargoList* ShipmentCargo() const;

    // Cargo in and out.
    void DeliverCargo(const Cargo& cargo, int amount);
    void BankWaitingCargo();
    static bool DoesCargoBelongToAnyCities(const Cargo& cargo,
                                           const std::vector<const CityLocation*>& cities);
    void BankUnroutedCargo(const std::vector<const CityLocation*>& routedCities);

    // Maxima.
    void UpdateMaxConnections();
    void FallbackToMaxConnections(int fallback);
    int GetMaxConnectionsMade() const;
    int GetMaxKeysEarned(const CityLocation& city) const;
    void UpdateMaxKeysEarned(const CityLocation& city, int current);

    std::vector<int> portSlotKeysRequired{0, 0, 0, 0, 5, 8, 11, 15};
    MapCoord coordinate;
    /// Its colours, themes, map-piece texture coordinate and abbreviated name.
    LocationLook look;
    int visionRadius = 6;
    int minCitiesForTutorial = 2;
    int minStacksToPlayFullTutorial = 3;
    std::string tutorialToPlayWhenCleared;
    std::string tutorialToPlayWhenClearedFull;

  private:
    void LoadRoutes() const;
    void ForgetRoutes() const;

    mutable bool routesLoaded_ = false;
    /// The save the routes were read from: they are written back into that one only.
    mutable const PlayerDataStore* loadedFrom_ = nullptr;
    mutable std::vector<std::shared_ptr<AutoShipmentRoute>> routes_;
    /// Saved entries that could not be read, written back as they came.
    mutable std::vector<OpaqueSaveValue> unreadable_;
    /// Where in the save's list of factories this one's progress stood when last found (tried first).
    mutable std::size_t progressAt_ = 0;
    engine::Subscription willSave_, loaded_, merged_;
};

}  // namespace sy
