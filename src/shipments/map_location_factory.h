#pragma once
// MapLocationFactory: a factory standing on its world-map cell. To the path searches it is a location like
// a city (a hub that ends every path); its data is the factory's asset rather than a city's. It ranks its
// direct paths to cities, opens port slots by the keys those paths earn, builds the factory snapshot, keeps
// its routes in step through its connection highlighter, shows the waiting cargo in its stacks, and clears
// that cargo into currency when the player taps it.
//
// A clearing blocks saving, the map camera and the input of every location until its stacks have emptied;
// a refused clearing, the factory going away or being switched off lifts every block it set.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "shipments/factory_location.h"
#include "shipments/factory_snapshot.h"
#include "shipments/map/factory_map_services.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_path_finder.h"

namespace sy {

class CityCargoBankBubble;
class FactoryConnectionsHighlighter;
class MapContext;
class WaitingCargoStacks;

class MapLocationFactory : public MapTileLocation {
  public:
    enum class ActiveButtonType { NONE = 0, CLAIM = 1, INSPECT = 2 };
    /// One direct path of the factory's connection map.
    struct RankedPath {
        engine::Ref<MapTileLocation> location;
        const WorldMapPathFinder::PathCost* cost = nullptr;
    };

    /// The factory and the units of its tallest stack (0 without one).
    static engine::Event<MapLocationFactory&, int>& OnFactoryCargoClearStarted();
    /// The factory and the units of the biggest stack cleared.
    static engine::Event<MapLocationFactory&, int>& OnFactoryCargoCleared();
    static engine::Event<MapLocationFactory&>& OnFactoryShipmentRoutesUpdated();
    /// True from an inspect tap until the camera moves one frame later.
    static bool& IsZoomingToFactory();

    MapLocationFactory();
    MapLocationFactory(const MapLocationFactory&) = delete;
    MapLocationFactory& operator=(const MapLocationFactory&) = delete;
    ~MapLocationFactory() override;

    std::shared_ptr<FactoryLocation> factoryData;
    engine::Ref<WaitingCargoStacks> cargoStack;
    /// The coin over the factory while its cargo is worth banking (none: the factory shows none).
    engine::Ref<CityCargoBankBubble> bankBubble;
    /// Seconds between the start of a clearing and the payout.
    float delayCollectionAfterZoom = 0.4f;
    bool unFocusAfterClear = false;
    /// The inspect button's condition (set from above); empty: no inspect button.
    std::function<bool()> conditionToEnableInspectButton;
    /// Opens the tile drawer for an inspect tap (set from above).
    std::function<void()> openTileDrawer;
    float hideButtonDelay = 0.5f;
    /// Where on the screen an inspected factory is placed (a viewport point for each screen shape) and
    /// the zoom step the camera takes for it.
    struct InspectFraming {
        engine::Vector2 landscape{0.5f, 0.6f};
        engine::Vector2 portrait{0.5f, 0.7f};
        /// The point for a screen of that size: landscape when it is at least as wide as tall.
        engine::Vector2 For(int width, int height) const { return width >= height ? landscape : portrait; }
    };
    InspectFraming viewportPosToInspect;
    int zoomLevelToInspect = 1;

    /// Joins the map whose screens and tutorials the factory asks (its focus, the tutorial queue, the
    /// camera's blocks); until then it answers as on a map without those screens.
    void JoinMap(MapContext& map);
    MapContext* map() const;
    FactoryMapServices mapServices() const;

    /// A transient factory never counts as enabled.
    virtual bool IsEnabled() const { return IsLocationEnabled(); }

    // Slots and snapshot.
    std::vector<RankedPath> RankPaths() const;
    /// Negative when a ranks before b: the better weakest tile first, then the faster path.
    static int ComparePathQuality(const RankedPath& a, const RankedPath& b);
    static bool IsNotValidPathForSlot(const RankedPath& p);
    int GetSlotsOpen() const { return GetSlotsOpen(RankPaths()); }
    int GetSlotsOpen(const std::vector<RankedPath>& ranked) const;
    int GetMaxSlotsAvailable() const { return factoryData ? factoryData->TotalSlotsAvailable() : 0; }
    static int GetKeysForPath(const std::vector<RankedPath>& ranked, int index);
    std::vector<MapTileLocation*> GetClosestConnectedCities() const;
    FactorySnapshot GetSnapshot() const;

    // Routes and stacks.
    FactoryConnectionsHighlighter* factoryShipments() const { return highlighter_.get(); }
    void CheckForNewShipmentRoutes();
    void RemoveInvalidRoutes();
    void UpdateStacks();
    void BankUnroutedCargo();

    // Cargo and clearing.
    bool HasStackWithAtLeast(int units) const;
    bool IsClearing() const;
    bool AttemptClearFactory();
    void BankCurrency();
    void QuickClearFactory();
    void GoToAndClearFactory();
    /// The stacks' end of a clearing.
    void HandleOnClearStackFinished(int biggestStack, int stacksCleared, bool allFull);
    /// The location view has cleared a chain of factories.
    void HandleOnAutoClearFinished();
    /// A press reported every frame with its pressure above normal: a full press clears the factory.
    void OnPointerPressWithPressure(float pressure);
    /// True when the tap was used (a clearing or an inspect); false lets the camera move to the factory.
    bool HandleClickOnLocation();
    void OnClicked() override;
    bool clearingBlocksSet() const { return blocksSet_; }

    // The bank bubble.
    bool ShouldBeShowingBankBubble() const;
    void UpdateBankBubble();
    /// Where a chain of clearings goes next from `factory`: none when it is none or should still show its
    /// bubble, else the nearest other connected factory whose bubble should show (none when there is none).
    static MapLocationFactory* GetNextBestFactory(const MapLocationFactory* factory);

    // The button above the factory.
    ActiveButtonType activeButtonType() const { return button_; }
    void SetActiveButtonType(ActiveButtonType value);
    void UpdateButtonDisplay();
    /// The button is hidden while it changes text.
    bool IsShowingButton() const { return showingButton_; }

    std::string GetLocationName() const override {
        return factoryData ? factoryData->name() : MapTileLocation::GetLocationName();
    }
    int GetVisionRadius() const override { return factoryData ? factoryData->visionRadius : 0; }
    bool ConnectedFlag() const override { return factoryData && factoryData->IsConnectedToNetwork(); }
    void SetConnectedFlag(bool connected) override {
        if (factoryData) factoryData->SetConnectedToNetwork(connected);
    }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    virtual void RegisterAllEventListeners();
    virtual void UnregisterAllEventListeners();

  private:
    void SetClearingBlocks(bool blocked);
    void ReleaseClearingBlocks();
    void CleanupHighlights();
    int TallestStackUnits() const;

    std::unique_ptr<FactoryConnectionsHighlighter> highlighter_;
    std::vector<engine::Subscription> listeners_;
    engine::Ref<MapContext> map_;
    engine::Subscription highlighterRoutes_;
    ActiveButtonType button_ = ActiveButtonType::NONE;
    bool showingButton_ = false;
    bool hasBeenInitialised_ = false;
    bool blocksSet_ = false;
    // The timed steps of a clearing and of the button, run from Update.
    float bankIn_ = -1.0f;
    float buttonRefreshIn_ = -1.0f;
    float buttonChangeIn_ = -1.0f;
    bool zoomNextFrame_ = false;
};

}  // namespace sy
