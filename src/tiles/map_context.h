#pragma once
// MapContext: the world map's services in one place, on the World scene's map object. The game's map
// assembly makes it once the scene has loaded, fills it with the scene's map services and hands it to
// those that need their neighbours (the edit mode first), and fills the edit mode's hooks with what the
// subsystems above the tiles answer. It goes with the scene.
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "tiles/editmode/map_edit_mode_hooks.h"
#include "tiles/factory_map_hooks.h"
#include "tiles/trader/map_screen_gates.h"

namespace sy {

class MapTileEditMode;
class TrackTileDrawer;
class WorldMap;

class MapContext : public engine::Behaviour {
  public:
    /// The context on the map's object, made there when it has none yet.
    static MapContext& On(engine::GameObject& map);

    // The map's services, each null until the assembly has set it (and after it is gone).
    WorldMap* worldMap() const;
    MapTileEditMode* editMode() const;
    TrackTileDrawer* drawer() const;

    void SetWorldMap(WorldMap* map);
    /// Also hands this context to the edit mode.
    void SetEditMode(MapTileEditMode* editMode);
    /// Also hands this context to the drawer.
    void SetDrawer(TrackTileDrawer* drawer);

    /// What the subsystems above the tiles answer for the edit mode.
    MapEditModeHooks editModeHooks;
    /// What the trader's and shop's buttons ask of the screens, tutorials and bridges.
    MapScreenGates screenGates;
    /// The gates of `context`, or all unset without one.
    static const MapScreenGates& GatesOf(const MapContext* context);
    /// What the screens, tutorials and camera above the factories answer for them, and their focus events.
    FactoryMapHooks factoryHooks;
    /// Links the assembly made between the map's services; they end with the scene.
    engine::SubscriptionSet links;

  protected:
    void OnDestroy() override { links.Clear(); }

  private:
    engine::Ref<WorldMap> worldMap_;
    engine::Ref<MapTileEditMode> editMode_;
    engine::Ref<TrackTileDrawer> drawer_;
};

}  // namespace sy
