#pragma once
// MapContext: the world map's services in one place, on the World scene's map object. It is made there the
// first time anything of the scene looks for it (Of, also while the scene's objects wake) or when the
// game's map assembly runs once the scene has loaded; the assembly fills it with the scene's map services,
// hands it to those that need their neighbours (the edit mode first), and fills the edit mode's hooks with
// what the subsystems above the tiles answer. It owns the map's edit session. It goes with the scene.
#include <functional>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "tiles/editmode/map_edit_mode_hooks.h"
#include "tiles/editmode/map_edit_session.h"
#include "tiles/factory_map_hooks.h"
#include "tiles/map_tutorial_status.h"
#include "tiles/trader/map_screen_gates.h"
#include "trains/round_neighbour.h"

namespace engine {
class Scene;
}
namespace sy::economy {
class QueuedContainerDisplay;
}

namespace sy {

class DeviceEffectsQuality;
class MapTileEditMode;
class MapCell;
class RoundToMapHandover;
class TrackTilePiece;
class RoundTutorials;
class TrackTileDrawer;
class WorldMap;

class MapContext : public engine::Behaviour {
  public:
    MapContext() = default;
    MapContext(const MapContext&) = delete;
    MapContext& operator=(const MapContext&) = delete;

    /// The context on the map's object, made there when it has none yet.
    static MapContext& On(engine::GameObject& map);
    /// The context of the scene `inScene` sits in: the one on a root object of that scene, else made on the
    /// root that holds the scene's world map; null in a scene without a map.
    static MapContext* Of(const engine::Component& inScene);
    /// The same for a scene.
    static MapContext* InScene(const engine::Scene& scene);
    /// The drawer of the map `inScene` sits in; null without a map or a drawer.
    static TrackTileDrawer* DrawerOf(const engine::Component& inScene);
    /// The container row of the map `inScene` sits in; null without a map or a row.
    static economy::QueuedContainerDisplay* ContainerRowOf(const engine::Component& inScene);
    /// Whether the map of `map` is being edited; false without a context.
    static bool IsEditing(const MapContext* map) { return map && map->editSession.isInEditingMode(); }

    // The map's services, each null until the assembly has set it (and after it is gone).
    WorldMap* worldMap() const;
    MapTileEditMode* editMode() const;
    TrackTileDrawer* drawer() const;

    /// The game's tutorials, which the map's scene objects ask; null until the assembly sets them. They
    /// outlive the map.
    RoundTutorials* tutorials() const { return tutorials_; }
    void SetTutorials(RoundTutorials* tutorials) { tutorials_ = tutorials; }
    /// What the last round left for this map (its tiles, the city to focus); null until the assembly sets
    /// it. It outlives the map.
    RoundToMapHandover* roundToMap() const { return roundToMap_; }
    void SetRoundToMap(RoundToMapHandover* handover) { roundToMap_ = handover; }

    /// The row of reward containers beside the map's XP bar, which the map's rewards join and its reward
    /// boxes open; null until the assembly sets it (a map without the bar).
    economy::QueuedContainerDisplay* containerRow() const;
    void SetContainerRow(economy::QueuedContainerDisplay* row);

    /// The map's tutorial runner while it runs (it puts itself here); null without one.
    MapTutorialStatus* mapTutorial() const { return mapTutorial_.Get(); }
    /// `runner` is part of the scene object `holder` (null takes it away).
    void SetMapTutorial(MapTutorialStatus* runner, engine::Object& holder) {
        mapTutorial_.Set(runner, holder);
    }
    /// Whether a map tutorial shows on `map`; false without a context or a runner.
    static bool IsTutorialRunningOn(const MapContext* map) {
        const MapTutorialStatus* runner = map ? map->mapTutorial() : nullptr;
        return runner && runner->IsTutorialRunning();
    }
    /// Whether a map tutorial is queued or running on `map` (or the camera waits for one); false without a
    /// context or a runner.
    static bool IsMapTutorialQueuedOrRunningOn(const MapContext* map) {
        const MapTutorialStatus* runner = map ? map->mapTutorial() : nullptr;
        return runner && runner->IsMapTutorialQueuedOrRunning();
    }

    /// The device's effects quality, which the map's scene objects ask; null until the assembly sets it
    /// (then every effect counts as on). It outlives the map.
    DeviceEffectsQuality* effectsQuality() const { return effectsQuality_; }
    void SetEffectsQuality(DeviceEffectsQuality* quality) { effectsQuality_ = quality; }

    void SetWorldMap(WorldMap* map);
    /// Also hands this context to the edit mode.
    void SetEditMode(MapTileEditMode* editMode);
    /// Also hands this context to the drawer.
    void SetDrawer(TrackTileDrawer* drawer);

    /// What the subsystems above the tiles answer for the edit mode.
    MapEditModeHooks editModeHooks;
    /// Whether the running tutorial step forbids a tile on a cell; unset while no step limits them.
    std::function<bool(const MapCell&, const TrackTilePiece&)> tutorialBlocksPlacement;
    /// The map's camera panner, which the bridges pass their pointer events on to; unset, they keep them.
    std::function<engine::GameObject*()> findBridgeEventForwarder;
    /// What the trader's and shop's buttons ask of the screens, tutorials and bridges.
    MapScreenGates screenGates;
    /// The gates of `context`, or all unset without one.
    static const MapScreenGates& GatesOf(const MapContext* context);
    /// What the screens, tutorials and camera above the factories answer for them, and their focus events.
    FactoryMapHooks factoryHooks;
    /// Links the assembly made between the map's services; they end with the scene.
    engine::SubscriptionSet links;
    /// Whether the map is being edited, and what the map asks of its layout meanwhile.
    MapEditSession editSession{*this};
    /// Set once the map assembly has joined this map's services.
    bool joined = false;

  protected:
    void OnDestroy() override { links.Clear(); }

  private:
    engine::Ref<WorldMap> worldMap_;
    engine::Ref<MapTileEditMode> editMode_;
    engine::Ref<TrackTileDrawer> drawer_;
    RoundTutorials* tutorials_ = nullptr;
    RoundToMapHandover* roundToMap_ = nullptr;
    engine::Ref<economy::QueuedContainerDisplay> containerRow_;
    RoundNeighbour<MapTutorialStatus> mapTutorial_;
    DeviceEffectsQuality* effectsQuality_ = nullptr;
};

}  // namespace sy
