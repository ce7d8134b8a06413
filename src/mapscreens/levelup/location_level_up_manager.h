#pragma once
// LocationLevelUpManager: the level-up of the world map after a committed edit. While the player edits it
// collects the cities and factories that joined the network and the new automatic shipment routes (whose
// lines it draws along the track, tile by tile, the cargo showing once a line is full); an undo forgets
// them. A commit marks them ready and raises OnLevelUpReady; the level-up runner then shows the level-up
// state, which calls WillShow and Show, and the sequence plays: the edit-mode steps with every new
// location, the steps of each new factory, the steps of each new city followed by the animations of its
// new routes, the hurry steps with all new routes and their factories, and a last camera move. Camera
// control and the locations' input are blocked for its length. The steps are data assets run one after
// another by MapEffectUtils; the manager hands them the map's services (MapEffectContext) built from its
// scene.
//
// Fields (World scene): "activeState" (the level-up state), "editModeActiveState", the step lists
// "editModeLocationEffects", "mapModeLocationEffects", "mapModeFactoryEffects", "newShipmentEffects",
// "hurryShipmentEffects" (resource paths of step assets), "tileFillSpeedPerSecond", "blockingStates".
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "mapscreens/effects/map_effect_context.h"
#include "mapscreens/effects/timed_map_effect.h"
#include "ui/windows/state_manager.h"

namespace engine {
class FieldReader;
}

namespace sy {

class AutoShipmentRoute;
class EditModeNewLocationEffect;
class FactoryLocation;
class MapContext;
class MapLocationFactory;
class MapTileLocation;
class ShipmentTransitHelper;

class LocationLevelUpManager : public engine::Behaviour {
  public:
    LocationLevelUpManager() = default;
    LocationLevelUpManager(const LocationLevelUpManager& other);
    LocationLevelUpManager& operator=(const LocationLevelUpManager&) = delete;

    void Read(const engine::FieldReader& r);

    SimpleStateRef activeState;
    SimpleStateRef editModeActiveState;
    std::vector<std::shared_ptr<EditModeNewLocationEffect>> editModeLocationEffects;
    std::vector<std::shared_ptr<LocationLevelUpEffect>> mapModeLocationEffects;
    std::vector<std::shared_ptr<LocationLevelUpEffect>> mapModeFactoryEffects;
    std::vector<std::shared_ptr<NewShipmentEffect>> newShipmentEffects;
    std::vector<std::shared_ptr<HurryShipmentsEffect>> hurryShipmentEffects;
    float tileFillSpeedPerSecond = 4.0f;
    std::vector<SimpleStateRef> blockingStates;

    /// Level-ups are queued and ready to show.
    engine::Event<> OnLevelUpReady;
    /// A level-up sequence ended (the map's progress event is raised too).
    engine::Event<> OnEndLevelUpAnimation;
    /// New routes no sequence will show: made while the map is not edited, or queued by a commit that a
    /// blocking state dropped. Their trains stay unseen and stopped until someone shows them.
    engine::Event<const std::vector<ShipmentTransitHelper*>&> OnRoutesLeftUnshown;

    /// The map's services handed to every step; filled from the scene at the start, and by its owner.
    MapEffectContext context;

    bool ReadyToShowLevelUp() const { return readyToShowLevelUp_; }
    bool isLevelingUp() const { return isLevelingUp_; }
    bool HasLevelUpsToShow() const;
    bool WantsToShowLevelUp() const { return readyToShowLevelUp_ || HasLevelUpsToShow(); }
    bool IsShowingLocationLevelUp() const { return isLevelingUp_; }
    void WillShow() { isLevelingUp_ = true; }
    /// Answers the edit mode of `context` whether a level-up shows (or is wanted).
    void JoinMap(MapContext& context);
    void Show();
    void ExitEditMode();
    bool IsInEditMode() const;

    // The collecting handlers (public for the map's tests).
    void HandleNewLocationInNetwork(MapTileLocation& location);
    void AddNewShipment(ShipmentTransitHelper& route);
    void HandleNewPortSlots(MapLocationFactory& factory, const std::vector<ShipmentTransitHelper*>& newRoutes,
                            const std::vector<ShipmentTransitHelper*>& readdedRoutes);
    void HandleRouteRemoved(FactoryLocation& factory, AutoShipmentRoute& route);
    void HandleEditModeFocus(bool focused);
    void HandleUndo();
    void HandleCommit();

    const std::vector<engine::Ref<MapTileLocation>>& queuedNewlyAddedCities() const { return queuedCities_; }
    const std::vector<engine::Ref<MapLocationFactory>>& queuedNewlyAddedFactories() const {
        return queuedFactories_;
    }
    const std::vector<ShipmentTransitHelper*>& queuedNewlyAddedShipments() const { return queuedShipments_; }
    const std::vector<ShipmentTransitHelper*>& routesToDrawLinesFor() const { return routesToDraw_; }
    /// How many sequences have ended since the manager started.
    int sequencesShown() const { return sequencesShown_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Ref<MapContext> map_;  // the map this sits on; null without one
    engine::Routine DrawPaths();
    engine::Routine LevelUpSequence();
    engine::Routine PortAnimations(MapTileLocation* city);
    void StartDrawingPaths();
    void StartDrawingRoute(ShipmentTransitHelper& route);
    void FillContextFromScene();
    void ForgetRoute(const ShipmentTransitHelper* route);
    static MapTileLocation* HomeOf(const ShipmentTransitHelper& route);
    static MapLocationFactory* FactoryOf(const ShipmentTransitHelper& route);
    static void RedrawLines(const ShipmentTransitHelper& route);

    std::vector<engine::Ref<MapLocationFactory>> queuedFactories_;
    std::vector<engine::Ref<MapTileLocation>> queuedCities_;
    std::vector<ShipmentTransitHelper*> queuedShipments_;
    // The running sequence's locations, as handles: a location that goes meanwhile drops out of the steps.
    std::vector<engine::Ref<MapLocationFactory>> newlyAddedFactories_;
    std::vector<engine::Ref<MapLocationFactory>> factoriesWithNewShipments_;
    std::vector<engine::Ref<MapTileLocation>> newlyAddedCities_;
    std::vector<engine::Ref<MapTileLocation>> citiesWithNewShipments_;
    std::vector<ShipmentTransitHelper*> newlyAddedShipments_;
    std::vector<ShipmentTransitHelper*> routesToDraw_;
    engine::RoutineHandle levelUpCoroutine_;
    engine::RoutineHandle drawPathsCoroutine_;
    bool readyToShowLevelUp_ = false;
    bool isLevelingUp_ = false;
    bool blocksSet_ = false;
    int sequencesShown_ = 0;
    engine::SubscriptionSet subscriptions_;
    engine::Subscription commit_;
};

}  // namespace sy
