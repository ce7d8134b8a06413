#pragma once
// AutoPlayDecisionMakerWorldMap: the automated player's decision maker for the world map. For the map's
// top UI state it takes eleven action weights (by the state's object name), draws one action by weight
// and plays it: taps on buttons and points, pinches, pans, playing a connected city (at the next level
// once it is open: a city's detail, once its window settled, chooses it in its level row first, then
// presses Play; while the map is edited, a joined factory, once, whose window it then leaves by the back
// key, else it leaves the edit mode), and two longer routines that open the edit mode and place a track
// tile, one of them growing the network towards an unconnected location along the authored connection
// graph and accepting the new layout. Growing goes before playing while a drawer tile takes the network
// on; with none, the edit mode is left; a step that does not take
// ends the growing for the map visit.
//
// Fields (Preloader scene): "stateActions": [{"actions": {weight name: n}, "states": [state names]}],
// "defaultAction": {weight name: n}, "randomDraggingMaxSimulatenous", "randomDraggingSpeed",
// "connectionGraph": [{"from": city, "to": city}], "isVisibleInEditModeViewport" {"x","y","width",
// "height"}.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/auto_player_decision_maker.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "playerdata/map_coord.h"
#include "ui/windows/state_manager.h"

namespace engine {
class GameObject;
}

namespace sy {

class CityLocation;
class MapTileLocation;
class WorldMap;

class AutoPlayDecisionMakerWorldMap : public AutoPlayerDecisionMaker {
  public:
    static constexpr const char* kTypeName = "AutoPlayDecisionMakerWorldMap";
    static constexpr float ZOOM_IN_DEFAULT = 50.0f;
    static constexpr float ZOOM_IN_DELTA = 150.0f;
    static constexpr float ZOOM_OUT_DEFAULT = 200.0f;
    static constexpr float ZOOM_OUT_DELTA = -150.0f;
    static constexpr float TILE_DRAWER_EDGES = 0.05f;
    static constexpr float DELAY_DRAG_MAP = 1.0f;
    static constexpr float DELAY_DRAG_TILE_DRAWER = 2.0f;
    static constexpr int MAX_ATTEMPTS_TO_PAN = 8;
    static constexpr const char* TAG_EDIT_MODE_OPEN = "Autoplay/EditModeOpen";
    static constexpr const char* TAG_EDIT_MODE_ACCEPT = "Autoplay/EditModeAccept";
    /// The edit mode's way out that leaves the layout as it was.
    static constexpr const char* TAG_EDIT_MODE_LEAVE = "Autoplay/EditModeLeave";
    /// The map state in which a factory's connections window shows.
    static constexpr const char* PORT_VIEW_STATE = "PortConnections";

    /// The eleven actions, in the order of ActionWeights.
    enum class Action {
        SelectRandomButtonToPress,
        ClickRandomPointOnScreen,
        ZoomOut,
        ZoomIn,
        RandomPanning,
        RandomMultiFingerDrag,
        PlayRandomCity,
        ClickBackgroundScreenButton,
        ClickInMiddleOfScreen,
        AttemptGrowNetwork,
        PlaceRandomTile,
        Count
    };
    static constexpr int ACTION_COUNT = static_cast<int>(Action::Count);
    static const std::array<const char*, ACTION_COUNT>& ActionNames();

    struct ActionWeights {
        std::array<int, ACTION_COUNT> weights{};
        int operator[](Action a) const { return weights[static_cast<std::size_t>(a)]; }
        int Sum() const;
    };
    struct MapStateActions {
        ActionWeights actions;
        std::vector<SimpleStateRef> states;
    };
    struct WorldMapAutoPlayConnection {
        std::string from;
        std::string to;
        std::string ToString() const;
    };
    struct Viewport {
        float x = 0.0f, y = 0.4f, width = 1.0f, height = 1.0f;
    };

    AutoPlayDecisionMakerWorldMap() = default;
    AutoPlayDecisionMakerWorldMap(const AutoPlayDecisionMakerWorldMap& other);
    AutoPlayDecisionMakerWorldMap& operator=(const AutoPlayDecisionMakerWorldMap&) = delete;

    void Read(const engine::FieldReader& r);

    std::vector<MapStateActions> stateActions;
    ActionWeights defaultAction;
    int randomDraggingMaxSimulatenous = 8;
    FloatRange randomDraggingSpeed{0.2f, 0.8f};
    std::vector<WorldMapAutoPlayConnection> connectionGraph;
    Viewport isVisibleInEditModeViewport;

    void OnInit() override {}
    void OnChangeScene() override;
    void PerformDecision() override;
    void OnControllerStopped() override;

    /// The weights for the map's top state: the first entry naming its object; all 0 when none.
    ActionWeights GetActionWeightings() const;
    void Perform(Action action);
    bool HasActiveRoutine() const;

    MapTileLocation* GetTileLocation(const std::string& cityName);

    /// A drag (main-camera viewport points) that brings `target` towards the middle of the view while
    /// editing: from the first empty cell of the ring of radius 3 around the target to the screen's
    /// centre when that cell shows well inside the map's part of the screen; else a drag as long as that
    /// part allows, across its middle, in the direction that moves the target in. Its start is a point
    /// where a press reaches the map's ground, not a button or a tile. None when no such start exists.
    struct PanDrag {
        engine::Vector2 from{0.0f};
        engine::Vector2 to{0.0f};
    };
    std::optional<PanDrag> PanDragViewport(WorldMap& map, MapCoord target) const;

  private:
    void StopActiveRoutine();
    engine::Vector2 RandomCanvasPosition() const;
    engine::Vector2 CanvasPoint(const engine::Vector3& world) const;
    void ClickElement(engine::GameObject& go);
    void PlayRandomCity();
    /// In a city's detail whose next level is open but not chosen: taps that level in the detail's level
    /// row (true); false when there is nothing to choose.
    bool ChooseNextLevel();
    /// In a city's detail: waits while its window fades, chooses the next open level, else presses Play
    /// (true); false when the detail offers neither.
    bool PlayFocusedCity();
    /// Whether the network holds a factory.
    bool FactoryJoined() const;
    /// Presses the edit mode's OK, else its cancel button; false when neither can be pressed.
    bool LeaveEditMode();
    /// The links of the connection graph from a joined location to one not directly joined to it.
    std::vector<std::pair<engine::Ref<MapTileLocation>, engine::Ref<MapTileLocation>>> GrowthCandidates();
    /// Whether a tile in the drawer takes one of those links a step further.
    bool CanGrowNetwork();
    void PanTowardsNetwork(const std::vector<MapTileLocation*>& cities);
    /// Opens the edit mode when it is closed; false (logged) when its button cannot be found.
    bool OpenEditMode();
    engine::Routine DoAttemptToConnectCity();
    engine::Routine DoPlaceRandomTile();

    /// True while the main camera still moves since the last decision (at most a few decisions in a
    /// row, so a camera that never settles does not stop the player).
    bool CameraStillMoving();

    engine::RoutineHandle activeCoroutine_;
    std::optional<std::map<std::string, engine::Ref<MapTileLocation>>> locationTileLookup_;
    struct CameraPose {
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    std::optional<CameraPose> lastCameraPose_;
    int decisionsWaitedForCamera_ = 0;
    /// A factory's window has been looked at (and left) in this run.
    bool factoryWindowSeen_ = false;
    /// Decisions spent on reaching a joined factory's window; a window that does not open is given up.
    static constexpr int MOST_FACTORY_LOOKS = 40;
    int factoryLooks_ = 0;
    /// The edit mode was opened in this map visit with no tile to grow by.
    bool lookedForTilesInEditMode_ = false;
    /// The cell the last growth step aimed at, and how often in a row it was aimed at again.
    static constexpr int MOST_SAME_GROWTH_REPEATS = 2;
    std::optional<MapCoord> lastGrowthTarget_;
    int sameGrowthRepeats_ = 0;
};

}  // namespace sy
