/*
 * Picks and carries out one automated action at a time on the world map, from weights tied to the
 * name of the map's top UI state. PerformDecision waits for the camera, draws an action, may
 * redirect it to growing the network or looking at a factory, and hands it to Perform. Short
 * actions queue taps, drags or pinches on the controller. The two longer ones, growing the network
 * and placing a tile, pause the controller and run as routines that resume it on their way out.
 * Growth counters, the tile lookup and the camera pose last between decisions and are reset on a
 * scene change.
 */
#include "autoplay/auto_play_decision_maker_world_map.h"

#include <algorithm>

#include "autoplay/auto_play_controller.h"
#include "autoplay/network_growth_plan.h"
#include "autoplay/utils.h"
#include "core/containers/weighted_selector.h"
#include "engine/app/screen.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/event_system.h"
#include "mapscreens/location/location_level_choice_panel.h"
#include "mapscreens/location/location_summary_window.h"
#include "mapscreens/states/state_location_detail.h"
#include "presentation/camera/motion/location_zoom.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/drawer/ui_open_tile_drawer_button.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tiles/player_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "ui/controls/two_tone_button.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/city_location.h"
#include "worldmap/compass_direction_utils.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/map_cell.h"
#include "worldmap/map_coord_utils.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_COMPONENT(AutoPlayDecisionMakerWorldMap);

namespace {

using engine::Vector2;
using engine::Vector3;
using WorldMapSelf = AutoPlayDecisionMakerWorldMap;
using Action = WorldMapSelf::Action;

/// Where a scene object shows on the screen: through the camera of the canvas it lies on, else the main
/// camera.
Vector2 ScreenPointOf(const engine::GameObject& go) {
    // A canvas without an event camera leaves this null and so falls through to the main camera.
    // With no camera at all, the world x and y are returned as they are.
    const engine::Camera* camera = nullptr;
    if (auto* canvas = go.GetComponentInParent<engine::ui::Canvas>())
        camera = canvas->rootCanvas().eventCamera();
    if (!camera) camera = engine::Camera::main();
    const Vector3 world = go.transform().position();
    if (!camera) return Vector2(world.x, world.y);
    const Vector3 p = camera->WorldToScreenPoint(world);
    return Vector2(p.x, p.y);
}

// Horizontal place as a share of the screen width: a point at pixel 540 on a screen 1080 wide
// gives 0.5. Values below 0 or above 1 mean the object is off the side. The lower bound of 1 on
// the width avoids a division by zero.
float ViewportXOf(const engine::GameObject& go) {
    const Vector2 p = ScreenPointOf(go);
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    return p.x / w;
}

// Null for an empty list, so callers must test the result. The upper bound given to Range is the
// list size, which relies on Range leaving that bound out.
template <typename T>
T* PickRandom(const std::vector<T*>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

/// Whether a press at a main-camera viewport point reaches the map's ground itself, with no button,
/// panel or tile above it.
bool PressAtViewportReachesMapGround(Vector2 viewport) {
    const engine::Camera* camera = engine::Camera::main();
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!camera || !events) return false;
    engine::ui::PointerEventData e;
    const Vector3 screen = camera->ViewportToScreenPoint(Vector3(viewport, 0.0f));
    e.position = Vector2(screen.x, screen.y);
    std::vector<engine::ui::RaycastResult> hits;
    events->RaycastAll(e, hits);
    // Just the front hit counts: a button or tile above the ground comes first and makes the
    // answer false, even though the ground is hit further back. An empty hit list is false as
    // well.
    return !hits.empty() && hits.front().gameObject.IsAlive() &&
           hits.front().gameObject->GetComponent<WorldPanning>() != nullptr;
}

/// The map cell under a main-camera viewport point, through the map's ground plane.
MapCell* MapCellAtViewport(WorldMap& map, Vector2 viewport) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ViewportPointToRay(Vector3(viewport, 0.0f));
    // The ground is the plane y = 0. A ray almost parallel to it would divide by nearly zero, so
    // it yields no cell. From a height of 10 with a direction y of -0.5, t is 20 and the cell
    // nearest that point is taken. A t of 0 or less means the ground lies behind the view.
    if (std::abs(ray.direction.y) < 1e-5f) return nullptr;
    const float t = -ray.origin.y / ray.direction.y;
    return t > 0.0f ? map.GetNearestCell(ray.origin + ray.direction * t) : nullptr;
}

// These are compared with the name of the top state's game object, so they must match the scene's
// object names exactly. Renaming such an object turns the matching checks false without an error.
constexpr const char* DETAIL_STATE = "LocationDetail";
constexpr const char* MAP_STATE = "Map";
constexpr const char* EDIT_STATE = "EditLayout";

// Whether the map's top UI state is the one named.
bool TopStateIs(const char* name) {
    const StateManager* manager = StateManager::instance();
    const SimpleState* top = manager ? manager->GetTopState() : nullptr;
    return top && top->gameObject().name == name;
}

// Whether the scene's world map is being edited (the scripted player reads the map it plays on).
bool WorldMapSelfMapBeingEdited() {
    const WorldMap* map = WorldMap::instance();
    return map && MapContext::IsEditing(MapContext::Of(*map));
}
}  // namespace

// The order must follow the Action enum: a position here is the slot in ActionWeights, and
// PerformDecision looks up the name to log by enum value. The strings are also the keys accepted
// in the configuration. A missing entry would leave a null pointer at the end, which the key
// search in ReadWeights could then run into.
const std::array<const char*, WorldMapSelf::ACTION_COUNT>& WorldMapSelf::ActionNames() {
    static const std::array<const char*, ACTION_COUNT> names = {"SelectRandomButtonToPress",
                                                                "ClickRandomPointOnScreen",
                                                                "ZoomOut",
                                                                "ZoomIn",
                                                                "RandomPanning",
                                                                "RandomMultiFingerDrag",
                                                                "PlayRandomCity",
                                                                "ClickBackgroundScreenButton",
                                                                "ClickInMiddleOfScreen",
                                                                "AttemptGrowNetwork",
                                                                "PlaceRandomTile"};
    return names;
}

// A sum of 0 stands for "nothing assigned": PerformDecision then falls back to defaultAction.
int WorldMapSelf::ActionWeights::Sum() const {
    int sum = 0;
    for (int w : weights)
        sum += w;
    return sum;
}

std::string WorldMapSelf::WorldMapAutoPlayConnection::ToString() const {
    return "[WorldMapAutoPlayConnection " + from + " to " + to + "]";
}

// Copies just the configured fields. The running routine, the tile lookup, the camera pose and the
// growth and factory counters belong to one live instance, and sharing the routine handle would
// let a copy stop a routine it did not start.
WorldMapSelf::AutoPlayDecisionMakerWorldMap(const WorldMapSelf& other)
    : AutoPlayerDecisionMaker(other),
      stateActions(other.stateActions),
      defaultAction(other.defaultAction),
      randomDraggingMaxSimulatenous(other.randomDraggingMaxSimulatenous),
      randomDraggingSpeed(other.randomDraggingSpeed),
      connectionGraph(other.connectionGraph),
      isVisibleInEditModeViewport(other.isVisibleInEditModeViewport) {}

// Turns an object such as {"ZoomIn": 3} into weights by finding each key's position in
// ActionNames, here slot 3. Actions left out keep the value of a fresh ActionWeights.
static WorldMapSelf::ActionWeights ReadWeights(const engine::FieldReader& r) {
    WorldMapSelf::ActionWeights w;
    for (const auto& [key, value] : r.json().items()) {
        const auto& names = WorldMapSelf::ActionNames();
        const auto it = std::find(names.begin(), names.end(), key);
        // The code after this relies on Fail not returning: for an unknown key the iterator is at
        // the end, and the index would be one past the last slot.
        if (it == names.end()) r.Fail(key, "unknown action weight");
        const int weight = r.Get<int>(key);
        if (weight < 0) r.Fail(key, "a weight is 0 or more");
        w.weights[static_cast<std::size_t>(it - names.begin())] = weight;
    }
    return w;
}

// The two lists are cleared first, so reading again replaces them instead of adding to them. The
// other fields keep their present value when their key is absent.
void WorldMapSelf::Read(const engine::FieldReader& r) {
    ReadDelay(r);
    stateActions.clear();
    for (const engine::FieldReader& e : r.Array("stateActions")) {
        MapStateActions entry;
        // An entry without "states" is accepted and simply matches no state. When two entries name
        // the same state, the earlier one wins, because GetActionWeightings returns at the first
        // match.
        entry.actions = ReadWeights(e.Child("actions"));
        for (const std::string& name : e.Get<std::vector<std::string>>("states", {}))
            entry.states.emplace_back(name);
        stateActions.push_back(std::move(entry));
    }
    if (r.Has("defaultAction")) {
        defaultAction = ReadWeights(r.Child("defaultAction"));
        // The default is the last resort for states without weights, so one that could select
        // nothing is refused while reading. The check applies when the key is given.
        if (defaultAction.Sum() <= 0) r.Fail("defaultAction", "needs at least one weight above 0");
    }
    r.Read("randomDraggingMaxSimulatenous", randomDraggingMaxSimulatenous);
    if (r.Has("randomDraggingSpeed")) {
        const engine::FieldReader c = r.Child("randomDraggingSpeed");
        randomDraggingSpeed = FloatRange::CreateSafe(c.Get<float>("from", randomDraggingSpeed.from),
                                                     c.Get<float>("to", randomDraggingSpeed.to));
    }
    connectionGraph.clear();
    for (const engine::FieldReader& e : r.Array("connectionGraph"))
        connectionGraph.push_back({e.Get<std::string>("from"), e.Get<std::string>("to")});
    if (r.Has("isVisibleInEditModeViewport")) {
        // The code that uses this rectangle takes width and height as its right and top limits in
        // viewport units, not as a size added to x and y. With x 0.1 and width 0.9 the visible
        // part runs from 0.1 to 0.9.
        const engine::FieldReader v = r.Child("isVisibleInEditModeViewport");
        v.Read("x", isVisibleInEditModeViewport.x);
        v.Read("y", isVisibleInEditModeViewport.y);
        v.Read("width", isVisibleInEditModeViewport.width);
        v.Read("height", isVisibleInEditModeViewport.height);
    }
}

void WorldMapSelf::OnChangeScene() {
    // The routine goes first, since it works on objects of the scene being left. Clearing the
    // lookup makes GetTileLocation search the new scene, and clearing the growth counters lets a
    // step that was given up be tried again. The factory look counters are left as they are, so
    // they carry over between scenes.
    StopActiveRoutine();
    locationTileLookup_.reset();
    lastCameraPose_.reset();
    lookedForTilesInEditMode_ = false;
    lastGrowthTarget_.reset();
    sameGrowthRepeats_ = 0;
}

void WorldMapSelf::OnControllerStopped() {
    StopActiveRoutine();
}

// The handle stays set after a routine has ended by itself, so the scheduler must be asked whether
// it is still running.
bool WorldMapSelf::HasActiveRoutine() const {
    const engine::RoutineScheduler* s = engine::RoutineScheduler::Current();
    return activeCoroutine_.IsSet() && s && s->IsRunning(activeCoroutine_);
}

void WorldMapSelf::StopActiveRoutine() {
    if (activeCoroutine_.IsSet()) {
        // A stopped routine does not reach its own Resume call, so the pause made in Perform has
        // to be undone here. Without it the controller would stay paused after a scene change in
        // the middle of a routine.
        engine::StopRoutine(activeCoroutine_);
        activeCoroutine_ = {};
        if (controller()) controller()->Resume();
    }
}

// Returns the weights of the first entry that lists the top state's object name. No manager, no
// top state and no matching entry all give empty weights, which the caller treats as unassigned.
WorldMapSelf::ActionWeights WorldMapSelf::GetActionWeightings() const {
    const StateManager* manager = StateManager::instance();
    const SimpleState* top = manager ? manager->GetTopState() : nullptr;
    if (!top) return {};
    const std::string& name = top->gameObject().name;
    for (const MapStateActions& entry : stateActions)
        for (const SimpleStateRef& ref : entry.states)
            if (ref.stateName() == name) return entry.actions;
    return {};
}

void WorldMapSelf::PerformDecision() {
    // Taps aimed through a map camera still flying into or out of a city would land elsewhere: the
    // decision waits for the view to stand.
    if (const LocationZoom* zoom = LocationZoom::Find(); zoom && zoom->isFlying()) return;
    // A focus eases the view onto the city after the flight, and a pan glides on: a tap aimed now would
    // land where the city was, on the bare map, which closes the city's window instead of playing it.
    if (CameraStillMoving()) return;
    // The fallback also covers an entry that matches the state but has nothing but zero weights.
    ActionWeights weights = GetActionWeightings();
    if (weights.Sum() <= 0) {
        const StateManager* manager = StateManager::instance();
        const SimpleState* top = manager ? manager->GetTopState() : nullptr;
        engine::Log::Warning("State '{0}' has no assigned action!", top ? top->gameObject().name : "none");
        weights = defaultAction;
    }
    static constexpr std::array<Action, ACTION_COUNT> ORDER = {Action::SelectRandomButtonToPress,
                                                               Action::ClickRandomPointOnScreen,
                                                               Action::ClickInMiddleOfScreen,
                                                               Action::ClickBackgroundScreenButton,
                                                               Action::RandomMultiFingerDrag,
                                                               Action::ZoomOut,
                                                               Action::ZoomIn,
                                                               Action::RandomPanning,
                                                               Action::PlayRandomCity,
                                                               Action::AttemptGrowNetwork,
                                                               Action::PlaceRandomTile};
    // Actions of weight 0 are left out of the selector altogether. An action missing from ORDER
    // could not be drawn, whatever its weight, so a new enum value needs a place there, a name in
    // ActionNames and a case in Perform.
    WeightedSelector<Action> selector;
    for (Action a : ORDER)
        if (weights[a] > 0) selector.Add(a, static_cast<float>(weights[a]));
    Action chosen = selector.Select();
    // A player holding a tile that takes the network on lays it before leaving the map for a round: the
    // network, not the rounds, brings the next city and the factories.
    if (chosen == Action::PlayRandomCity && TopStateIs(MAP_STATE) &&
        weights[Action::AttemptGrowNetwork] > 0 && CanGrowNetwork())
        chosen = Action::AttemptGrowNetwork;
    // A factory just joined is looked at first: its window opens from the edit mode.
    if (!factoryWindowSeen_ && factoryLooks_ < MOST_FACTORY_LOOKS && FactoryJoined()) {
        // Counted on each decision made while a joined factory is still unseen, even when the
        // decision is not redirected. This bounds the detour: once MOST_FACTORY_LOOKS is reached,
        // normal play goes on although no factory window was opened.
        ++factoryLooks_;
        if (chosen == Action::PlayRandomCity && TopStateIs(MAP_STATE)) {
            Utils::Log("A factory joined: opening the edit mode to look at it");
            OpenEditMode();
            return;
        }
        // While editing, PlayRandomCity taps joined factories instead of cities, so this choice is
        // what opens the factory's window.
        if (TopStateIs(EDIT_STATE)) chosen = Action::PlayRandomCity;
    }
    if (AutoPlayController::IsLoggingEnabled) {
        const StateManager* manager = StateManager::instance();
        const SimpleState* top = manager ? manager->GetTopState() : nullptr;
        Utils::Log("Map state '{0}': {1}", top ? top->gameObject().name : "none",
                   ActionNames()[static_cast<std::size_t>(chosen)]);
    }
    Perform(chosen);
}

// Compares the main camera's pose with the one stored by the previous call, so it measures
// movement between decisions, not frames. The first call after a scene change has nothing to
// compare with and reports a still camera.
bool WorldMapSelf::CameraStillMoving() {
    static constexpr int MOST_DECISIONS_WAITED = 4;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const CameraPose now{camera->transform().position(), camera->transform().rotation()};
    const bool moved =
        lastCameraPose_ && (glm::length(now.position - lastCameraPose_->position) > 1e-3f ||
                            std::abs(glm::dot(now.rotation, lastCameraPose_->rotation)) < 1.0f - 1e-6f);
    // The absolute value in the test above is needed because a quaternion and its negative are the
    // same rotation. The limit of 1 - 1e-6 corresponds to a turn of about 0.16 degrees.
    lastCameraPose_ = now;
    // At most four decisions in a row are held back; the fifth goes ahead even if the camera still
    // moves, so a view that keeps drifting cannot stall the player. Either way out resets the
    // count.
    if (!moved || decisionsWaitedForCamera_ >= MOST_DECISIONS_WAITED) {
        decisionsWaitedForCamera_ = 0;
        return false;
    }
    ++decisionsWaitedForCamera_;
    return true;
}

Vector2 WorldMapSelf::RandomCanvasPosition() const {
    return Utils::GetRandomPositionInElement(controller()->CanvasCorners());
}

Vector2 WorldMapSelf::CanvasPoint(const Vector3& world) const {
    return Utils::GetWorldPositionOnCanvas(controller()->CanvasCorners(), world);
}

void WorldMapSelf::ClickElement(engine::GameObject& go) {
    Vector2 p = ScreenPointOf(go);
    if (auto* rect = engine::ui::RectTransform::Find(go)) {
        engine::ui::Canvas* canvas = go.GetComponentInParent<engine::ui::Canvas>();
        // ScreenPointOf would project through the main camera here, which is wrong for a canvas
        // drawn without a camera. The element's own rectangle gives the point instead, at random
        // within it.
        if (!canvas || !canvas->rootCanvas().eventCamera()) p = Utils::GetRandomPositionInElement(*rect);
    }
    controller()->Click(p, 0.5f, 0.1f, true);
}

// Short actions queue their gesture and return. The two routine actions pause the controller
// first, and the routine must then call Resume on each of its exits. A new early exit without it
// would leave the controller paused.
void WorldMapSelf::Perform(Action action) {
    AutoPlayController* c = controller();
    if (!c) return;
    const auto corners = c->CanvasCorners();
    switch (action) {
        case Action::SelectRandomButtonToPress: {
            engine::ui::Button* b = PickRandom(Utils::GetInteractiveButtons());
            if (!b) return;
            Utils::Log("Clicking {0}", b->gameObject().name);
            ClickElement(b->gameObject());
            return;
        }
        case Action::ClickRandomPointOnScreen:
            Utils::Log("Clicking random point");
            c->Click(RandomCanvasPosition(), 0.5f, 0.1f, true);
            return;
        case Action::ClickInMiddleOfScreen: {
            // Corners 1 and 3 lie diagonally opposite, so halfway between them is the centre. With
            // corners at (0, 1000) and (2000, 0) that is (1000, 500).
            const Vector3 mid = corners[1] + (corners[3] - corners[1]) * 0.5f;
            Utils::Log("Clicking middle of screen {0},{1}", mid.x, mid.y);
            c->Click(Vector2(mid.x, mid.y), 0.5f, 0.1f, true);
            return;
        }
        case Action::ClickBackgroundScreenButton: {
            Utils::Log("Clicking out of current screen");
            // Five percent along the same diagonal, close to corner 1: with corners at (0, 1000)
            // and (2000, 0) the tap lands on (100, 950), near the edge, where it tends to hit the
            // background rather than a window.
            const Vector3 p = corners[1] + (corners[3] - corners[1]) * 0.05f;
            c->Click(Vector2(p.x, p.y), 0.5f, 0.1f, true);
            return;
        }
        case Action::ZoomIn:
            Utils::Log("Attempting to zoom in");
            c->Pinch(Utils::GetElementCentrePosition(corners), ZOOM_IN_DEFAULT, ZOOM_IN_DELTA, 0.5f);
            return;
        case Action::ZoomOut:
            Utils::Log("Attempting to zoom out");
            c->Pinch(Utils::GetElementCentrePosition(corners), ZOOM_OUT_DEFAULT, ZOOM_OUT_DELTA, 0.5f);
            return;
        case Action::RandomPanning:
            Utils::Log("Panning map");
            c->ClickDrag(true, RandomCanvasPosition(), RandomCanvasPosition(), 0.5f, 0.5f, 0.1f);
            return;
        case Action::RandomMultiFingerDrag: {
            // The upper bound is exclusive, hence the + 1: a maximum of 4 gives 1 to 4 drags. A
            // setting of 0 or less still gives one drag.
            const int n = engine::Random::Range(1, std::max(1, randomDraggingMaxSimulatenous) + 1);
            for (int i = 0; i < n; ++i)
                c->ClickDrag(false, RandomCanvasPosition(), RandomCanvasPosition(),
                             randomDraggingSpeed.RandomValue(), randomDraggingSpeed.RandomValue(), 0.1f);
            return;
        }
        case Action::PlayRandomCity:
            PlayRandomCity();
            return;
        case Action::AttemptGrowNetwork:
            Utils::Log("Attempting to grow network...");
            c->Pause();
            activeCoroutine_ = engine::StartRoutine(*this, DoAttemptToConnectCity());
            return;
        case Action::PlaceRandomTile:
            Utils::Log("Placing random tile...");
            c->Pause();
            activeCoroutine_ = engine::StartRoutine(*this, DoPlaceRandomTile());
            return;
        // The number of actions, not an action; it is listed so that the switch covers the whole
        // enum.
        case Action::Count:
            return;
    }
}

// The table is built on the first call and kept until OnChangeScene, so locations added later are
// not found, and a first call made before the scene has its locations leaves it empty. With two
// locations of the same name the later one wins. The result is null for an unknown name or a
// location that no longer exists.
MapTileLocation* WorldMapSelf::GetTileLocation(const std::string& cityName) {
    if (!locationTileLookup_) {
        locationTileLookup_.emplace();
        if (WorldMapLocations* locations = engine::FindObjectOfType<WorldMapLocations>())
            for (const engine::Ref<MapTileLocation>& ref : locations->locations)
                // By the name of its data asset: a city's ("Mons") or a factory's ("CoalWorks").
                if (MapTileLocation* l = ref.Get(); l && (l->locationData || !l->isCity))
                    (*locationTileLookup_)[l->GetLocationName()] = ref;
    }
    const auto it = locationTileLookup_->find(cityName);
    return it == locationTileLookup_->end() ? nullptr : it->second.Get();
}

bool WorldMapSelf::ChooseNextLevel() {
    // A player who has just opened a city's next level plays it: in the city's detail, its level row's
    // open level is tapped before the round is started.
    const State_LocationDetail* detail = State_LocationDetail::instance();
    const MapTileLocation* focused = detail ? detail->focusedLocation() : nullptr;
    const CityLocation* city = focused && focused->isCity ? focused->locationData.get() : nullptr;
    if (!city) return false;
    // Levels are counted from 0 here and shown from 1. With level 3 unlocked but a maximum of 2,
    // open is 2, the button at index 2 is tapped and the log says level 3.
    const int open = std::min(city->UnlockedCityLevel(), city->MaxLevel());
    // Nothing to choose when the city already stands on its highest open level, or when the lowest
    // level allowed lies above it. This is also what ends the choosing: once the tap has taken
    // effect, later decisions go on to Play.
    if (city->CityLevelForCurrentObjective() >= open || city->GetMinimumAllowedLevel() > open) return false;
    const LocationSummaryWindow* window = engine::FindObjectOfType<LocationSummaryWindow>();
    const LocationLevelChoicePanel* row = window ? window->levelChoice.Get() : nullptr;
    if (!row || open >= static_cast<int>(row->buttons.size())) return false;
    engine::ui::Button* button = row->buttons[static_cast<std::size_t>(open)].button.Get();
    if (!button || !Utils::IsButtonInteractive(*button)) return false;
    Utils::Log("Choosing level {0} of {1}", open + 1, focused->GetLocationName());
    ClickElement(button->gameObject());
    return true;
}

// True means this decision is used up, even if it was spent waiting for a fade or choosing a
// level. False tells PlayRandomCity to go on and look for something to tap on the map. Choosing a
// level and pressing Play therefore fall into separate decisions.
bool WorldMapSelf::PlayFocusedCity() {
    // In a city's detail the player waits for its window to settle, chooses the next open level, then
    // presses Play: tapping towns about would only focus them again and restart the window's fade.
    State_LocationDetail* detail = State_LocationDetail::instance();
    const MapTileLocation* focused = detail ? detail->focusedLocation() : nullptr;
    if (!focused || !focused->isCity || !TopStateIs(DETAIL_STATE)) return false;
    const LocationSummaryWindow* window = engine::FindObjectOfType<LocationSummaryWindow>();
    if (!window) return false;
    if (window->IsFading()) {
        Utils::Log("Waiting for the window of {0}", focused->GetLocationName());
        return true;
    }
    if (!window->IsShowing()) return false;
    if (ChooseNextLevel()) return true;
    if (detail->WhyPlayIsRefused() != State_LocationDetail::PlayRefusal::None) return false;
    TwoToneButton* play = window->playButton.Get();
    if (!play || !Utils::IsButtonInteractive(*play)) return false;
    Utils::Log("Playing {0}", focused->GetLocationName());
    ClickElement(play->gameObject());
    return true;
}

// True as soon as one connected location is not a city.
bool WorldMapSelf::FactoryJoined() const {
    const WorldMapLocations* locations = WorldMapLocations::instance();
    if (!locations) return false;
    for (const MapTileLocation* l : locations->GetConnectedLocations())
        if (!l->isCity) return true;
    return false;
}

bool WorldMapSelf::LeaveEditMode() {
    // Keeping the layout when it can be kept, else leaving it as it was.
    for (const char* tag : {TAG_EDIT_MODE_ACCEPT, TAG_EDIT_MODE_LEAVE}) {
        engine::GameObject* go = Utils::FindWithTag(tag);
        const auto* button = go ? go->GetComponent<engine::ui::Button>() : nullptr;
        // A button that is absent, hidden or disabled passes the turn to the next tag, so the
        // accept button is preferred and the leave button is the fallback. False means neither
        // could be pressed.
        if (!button || !Utils::IsButtonInteractive(*button)) continue;
        Utils::Log("Leaving the edit mode by {0}", go->name);
        ClickElement(*go);
        return true;
    }
    return false;
}

// Moves one step towards a round per call: handle the focused city's window, go back from a
// factory's window, leave the edit mode, tap a city or factory in view, or bring one into view.
// Each step relies on later decisions to continue from the new state.
void WorldMapSelf::PlayRandomCity() {
    if (PlayFocusedCity()) return;
    WorldMapLocations* locations = engine::FindObjectOfType<WorldMapLocations>();
    if (!locations) return;
    // While the map is edited a tap on a joined factory opens its connections window; a city there
    // would only be selected.
    const bool editing = WorldMapSelfMapBeingEdited();
    if (editing && TopStateIs(PORT_VIEW_STATE)) {
        // A factory's window is open: the player has seen it and goes back, as with a phone's back key
        // (the window has no button that closes it).
        Utils::Log("Going back from the factory's window");
        // Press and release are both queued, so the key is not left held down. Setting the flag
        // afterwards ends the factory detour in PerformDecision and leaves no candidates on the
        // next call in edit mode, which then leaves that mode.
        engine::Input::QueueKey(engine::Key::Escape, true);
        engine::Input::QueueKey(engine::Key::Escape, false);
        factoryWindowSeen_ = true;
        return;
    }
    // One look at a factory's window is enough: with none to look at, the player leaves the edit mode to
    // play a city.
    std::vector<MapTileLocation*> candidates;
    if (editing) {
        if (!factoryWindowSeen_)
            for (MapTileLocation* l : locations->GetConnectedLocations())
                if (!l->isCity) candidates.push_back(l);
        if (candidates.empty()) {
            LeaveEditMode();
            return;
        }
    } else {
        candidates = WorldMapLocationUtils::GetConnectedCities(*locations);
    }
    std::vector<MapTileLocation*> onScreen;
    // Filled together with onScreen, so one random index picks a location and the viewport point
    // measured for it.
    std::vector<Vector2> viewports;
    for (MapTileLocation* city : candidates) {
        // Where the town stands, a little above the cell.
        const Vector3 v =
            Utils::MainCameraViewportPoint(city->transform().position() + Vector3(0.0f, 1.0f, 0.0f));
        if (v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f) {
            onScreen.push_back(city);
            viewports.emplace_back(v.x, v.y);
        }
    }
    // In edit mode a joined factory out of view is reached by dragging straight away, without the
    // zooming out tried below for cities.
    if (onScreen.empty() && editing) {
        PanTowardsNetwork(candidates);
        return;
    }
    if (onScreen.empty()) {
        // Close in, the network often lies just off the view: pulling back shows it, as a player would,
        // before the map is dragged about.
        const WorldPanning* panning = WorldPanning::instance();
        // A larger zoom value means further out. The margin of 0.05 keeps the player from pinching
        // for ever when the zoom settles just short of its maximum: with a maximum of 10, a zoom
        // of 9.9 still pinches and 9.96 goes on to panning.
        if (panning && panning->GetCurrentZoom() < panning->zoomSettings.MAX_ZOOM() - 0.05f) {
            Utils::Log("No connected city on screen: zooming out");
            controller()->Pinch(Utils::GetElementCentrePosition(controller()->CanvasCorners()),
                                ZOOM_OUT_DEFAULT, ZOOM_OUT_DELTA, 0.5f);
            return;
        }
        PanTowardsNetwork(WorldMapLocationUtils::GetConnectedCities(*locations));
        return;
    }
    const int i = engine::Random::Range(0, static_cast<int>(onScreen.size()));
    Utils::Log("Clicking {0}", onScreen[static_cast<std::size_t>(i)]->GetLocationName());
    controller()->Click(
        Utils::ViewportToCanvas(controller()->CanvasCorners(), viewports[static_cast<std::size_t>(i)]), 0.5f,
        0.1f, true);
}

void WorldMapSelf::PanTowardsNetwork(const std::vector<MapTileLocation*>& cities) {
    // Growing the network pans the map towards far cells; with every connected city off screen there
    // would be nothing left to play, so the map is dragged back towards the first of them.
    if (cities.empty()) return;
    const auto corners = controller()->CanvasCorners();
    Vector3 v = Utils::MainCameraViewportPoint(cities.front()->transform().position());
    if (v.z < 0.0f) {
        // A low camera can have the city behind it: drag toward where it lies on the ground instead, seen
        // through a point a little way from the middle of the view in its direction.
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        const engine::Ray ray = camera->ViewportPointToRay(Vector3(0.5f, 0.5f, 0.0f));
        if (std::abs(ray.direction.y) < 1e-5f) return;
        // Where the centre of the view meets the ground. From there a point five units towards the
        // city replaces the city, as it can be projected properly. A city exactly at that spot has
        // no direction to normalize, so the method gives up before that.
        const Vector3 middle = ray.GetPoint(-ray.origin.y / ray.direction.y);
        Vector3 toward = cities.front()->transform().position() - middle;
        toward.y = 0.0f;
        if (glm::length(toward) < 1e-3f) return;
        v = Utils::MainCameraViewportPoint(middle + glm::normalize(toward) * 5.0f);
        if (v.z < 0.0f) return;
        // Far enough out that the drag is the longest allowed below.
        v = Vector3(0.5f, 0.5f, v.z) + (v - Vector3(0.5f, 0.5f, v.z)) * 100.0f;
    }
    const Vector2 centre = Utils::GetElementCentrePosition(corners);
    const Vector2 city = Utils::ViewportToCanvas(corners, Vector2(v.x, v.y));
    // The map follows the finger, so dragging by centre minus city carries the city towards the
    // centre. The drag is centred on the canvas and cut to 0.6 of its shorter side. On a 1000 by
    // 600 canvas with the city at (1400, 300), the move of -900 becomes -360 and the drag runs
    // from (680, 300) to (320, 300).
    Vector2 move = centre - city;
    const Vector2 size(corners[2].x - corners[0].x, corners[2].y - corners[0].y);
    const float limit = 0.6f * std::min(size.x, size.y);
    if (glm::length(move) > limit) move *= limit / glm::length(move);
    Utils::Log("No connected city on screen: panning towards {0}", cities.front()->GetLocationName());
    controller()->ClickDrag(true, centre - move * 0.5f, centre + move * 0.5f, 0.5f, 0.5f, 0.1f);
}

// Finds a drag, in viewport coordinates, that brings the target cell closer to the middle of the
// view. It first tries to grab an empty cell near the target and pull it to the centre, then falls
// back to a drag in the right direction. The result is empty when no starting point reaches bare
// ground, and the caller must then stop panning.
std::optional<WorldMapSelf::PanDrag> WorldMapSelf::PanDragViewport(WorldMap& map, MapCoord target) const {
    // Well inside the part of the screen where the map shows while editing, clear of its edges and bars.
    const Viewport& r = isVisibleInEditModeViewport;
    const float inset = 0.1f;
    const Vector2 low(r.x + inset, r.y + inset);
    const Vector2 high(r.width - inset, r.height - inset);
    // With limits of 0.1 and 0.9 the inset leaves 0.2 to 0.8. An area 0.2 wide or less leaves
    // nothing to drag in.
    if (high.x <= low.x || high.y <= low.y) return std::nullopt;
    // A starting point must lie in the inset area, over an empty cell, with the map's ground as
    // the front hit. Otherwise the press would go to a tile or a button and the map would not
    // move.
    const auto usable = [&](Vector2 v) {
        if (v.x < low.x || v.x > high.x || v.y < low.y || v.y > high.y) return false;
        const MapCell* cell = MapCellAtViewport(map, v);
        return cell && cell->IsEmpty() && PressAtViewportReachesMapGround(v);
    };
    const Vector2 centre(0.5f, 0.5f);
    for (MapCell* cell : map.GetCellsAroundCoordinate(target, 3)) {
        if (!cell || !cell->IsEmpty()) continue;
        const Vector3 v = Utils::MainCameraViewportPoint(map.GetCellPosition3D(cell->coord));
        if (v.z > 0.0f && usable(Vector2(v.x, v.y))) return PanDrag{Vector2(v.x, v.y), centre};
    }
    // The ring is off the screen (or under the bars): drag across the middle of the map's part of the
    // screen, as far as it allows, moving the target towards it.
    const Vector3 t = Utils::MainCameraViewportPoint(map.GetCellPosition3D(target));
    const Vector2 middle = (low + high) * 0.5f;
    Vector2 move = middle - Vector2(t.x, t.y);
    if (t.z < 0.0f) move = -move;  // behind the camera the projection turns over
    const float distance = glm::length(move);
    // The target is already at the middle, so there is no direction to drag in and the division
    // below would fail.
    if (distance < 1e-4f) return std::nullopt;
    move /= distance;
    // Cuts the drag so that, centred on the middle, both ends stay inside the area. In an area 0.6
    // by 0.6 with direction (0.6, 0.8) the limits are 1.0 and 0.75, so the length is at most 0.75.
    // A component near zero sets no limit and is skipped to avoid dividing by it.
    float length = distance;
    if (std::abs(move.x) > 1e-4f) length = std::min(length, (high.x - low.x) / std::abs(move.x));
    if (std::abs(move.y) > 1e-4f) length = std::min(length, (high.y - low.y) / std::abs(move.y));
    // A shorter drag starts nearer the middle, so it may find bare ground where the longest one
    // would start on a tile or button. Just the start is tested, as the press decides what is
    // dragged.
    for (const float share : {1.0f, 0.8f, 0.6f, 0.4f}) {
        const Vector2 half = move * (length * share * 0.5f);
        if (usable(middle - half)) return PanDrag{middle - half, middle + half};
    }
    return std::nullopt;
}

// True means the map is being edited or the opening button has been clicked, so the mode may not
// be open yet when this returns. False means that the button is missing, which is logged, or that
// it refuses for now.
bool WorldMapSelf::OpenEditMode() {
    if (WorldMapSelfMapBeingEdited()) return true;
    engine::GameObject* open = Utils::FindWithTag(TAG_EDIT_MODE_OPEN);
    if (!open) {
        engine::Log::Error("No button with tag {0} could be found! Can not automatically grow network!",
                           TAG_EDIT_MODE_OPEN);
        return false;
    }
    // While the purchase bar fills or a purchase is in hand the button refuses (and warns): wait for it.
    if (const auto* drawer = open->GetComponent<UIOpenTileDrawerButton>(); drawer && !drawer->CanOpen())
        return false;
    ClickElement(*open);
    return true;
}

// Links of connectionGraph that could be built next: the "from" end already belongs to the network
// and the two ends are not directly connected. Direction matters, since a link whose "to" end
// alone is connected is not offered. The order of the graph is kept, so earlier links are
// preferred. Refs are returned because the growth routine holds them across frames.
std::vector<std::pair<engine::Ref<MapTileLocation>, engine::Ref<MapTileLocation>>>
WorldMapSelf::GrowthCandidates() {
    std::vector<std::pair<engine::Ref<MapTileLocation>, engine::Ref<MapTileLocation>>> candidates;
    WorldMapLocations* locations = engine::FindObjectOfType<WorldMapLocations>();
    if (!locations) return candidates;
    for (const WorldMapAutoPlayConnection& link : connectionGraph) {
        MapTileLocation* from = GetTileLocation(link.from);
        MapTileLocation* to = GetTileLocation(link.to);
        if (from && to && from->IsLocationConnected() && !locations->IsDirectlyConnected(*from, *to))
            candidates.emplace_back(from, to);
    }
    return candidates;
}

// Asks the same question as the growth routine, with the same candidates and drawer tiles, but
// queues no gesture. PerformDecision can therefore use it to decide whether growing is worth more
// than a round. It stays false once a step has been given up, until the scene changes.
bool WorldMapSelf::CanGrowNetwork() {
    if (sameGrowthRepeats_ >= MOST_SAME_GROWTH_REPEATS) return false;
    WorldMap* map = engine::FindObjectOfType<WorldMap>();
    TrackTileDrawer* drawer = map ? MapContext::DrawerOf(*map) : nullptr;
    if (!drawer) return false;
    NetworkGrowthPlan::DrawerTiles tiles;
    for (TrackTileDrawerSlot* s : drawer->filledSlots())
        tiles.emplace_back(s, s->FirstTile());
    if (tiles.empty()) return false;
    for (const auto& [fromRef, toRef] : GrowthCandidates()) {
        const MapTileLocation* from = fromRef.Get();
        const MapTileLocation* to = toRef.Get();
        if (from && to && NetworkGrowthPlan::Next(*map, from->coordinate(), to->coordinate(), tiles))
            return true;
    }
    return false;
}

// Lays at most one tile per run: plan a step, bring its cell into view, bring the tile into view
// in the drawer, drag it over, then accept. After queuing a gesture the routine waits for the
// queue to empty, because the next stage measures positions that the gesture has changed.
engine::Routine WorldMapSelf::DoAttemptToConnectCity() {
    AutoPlayController* c = controller();
    // With no tile in the drawer that grows the network, the edit mode holds nothing to do: the player
    // plays a round instead, which brings tiles.
    // The edit mode is opened once a map visit all the same, to look at joined factories.
    if (!CanGrowNetwork()) {
        Utils::Log("\tNo tile in the drawer grows the network");
        const bool editing = WorldMapSelfMapBeingEdited();
        if (editing) {
            // A joined factory not yet looked at is looked at; else the edit mode is left.
            PlayRandomCity();
        } else if (!editing && !lookedForTilesInEditMode_) {
            // Set before opening and cleared on a scene change. Without it, each run with no
            // usable tile would open the edit mode again.
            lookedForTilesInEditMode_ = true;
            OpenEditMode();
        }
        c->Resume();
        co_return;
    }
    if (!OpenEditMode()) {
        c->Resume();
        co_return;
    }
    WorldMap* map = engine::FindObjectOfType<WorldMap>();
    WorldMapLocations* locations = engine::FindObjectOfType<WorldMapLocations>();
    // The map and drawer are looked up after the edit mode was asked for, and the candidates are
    // gathered afresh, rather than carried over from the check above.
    TrackTileDrawer* drawer = map ? MapContext::DrawerOf(*map) : nullptr;
    std::vector<std::pair<engine::Ref<MapTileLocation>, engine::Ref<MapTileLocation>>> candidates;
    if (map && locations) candidates = GrowthCandidates();
    bool placed = false;
    for (const auto& [fromRef, toRef] : candidates) {
        if (placed) break;
        MapTileLocation* from = fromRef.Get();
        MapTileLocation* to = toRef.Get();
        if (!from || !to) continue;
        Utils::Log("\tDetermining location to connect to for {0}", to->GetLocationName());
        NetworkGrowthPlan::DrawerTiles tiles;
        if (drawer)
            for (TrackTileDrawerSlot* s : drawer->filledSlots())
                tiles.emplace_back(s, s->FirstTile());
        Utils::Log("\tFinding tile in drawer that can make the required connection...");
        const std::optional<NetworkGrowthStep> growth =
            NetworkGrowthPlan::Next(*map, from->coordinate(), to->coordinate(), tiles);
        // No drawer tile fits this link, so the next one in graph order is tried.
        if (!growth) continue;
        const MapCoord target = growth->target;
        // A step planned again and again did not take (the drop was refused): the player stops growing
        // for this map visit rather than trying it for ever.
        sameGrowthRepeats_ = lastGrowthTarget_ && *lastGrowthTarget_ == target ? sameGrowthRepeats_ + 1 : 0;
        lastGrowthTarget_ = target;
        // The count is 0 the first time a target is planned and rises by one each time the same
        // target comes up again; another target sets it back to 0. With a limit of 2, a step is
        // tried at counts 0 and 1 and given up at 2.
        if (sameGrowthRepeats_ >= MOST_SAME_GROWTH_REPEATS) {
            Utils::Log("\tThe step onto [{0},{1}] did not take: no more growing this visit", target.c,
                       target.r);
            PlayRandomCity();
            break;
        }
        // The waits below span many frames, in which the slot or its tile may disappear. Holding a
        // Ref and asking for the first tile anew each time avoids keeping a raw pointer across a
        // wait.
        const engine::Ref<TrackTileDrawerSlot> slotRef(growth->slot);
        const auto firstTile = [&slotRef]() -> TrackTilePiece* {
            TrackTileDrawerSlot* slot = slotRef.Get();
            return slot ? slot->FirstTile() : nullptr;
        };
        Utils::Log("\tGrowing from [{0},{1}] onto [{2},{3}], {4} to {5}", growth->start.c, growth->start.r,
                   target.c, target.r, CompassDirectionUtils::ShortString(growth->entry),
                   CompassDirectionUtils::ShortString(growth->exit));
        const Vector3 targetWorld = map->GetCellPosition3D(target);
        // From close in, the far view shows the target at once where a close one needs pan after pan.
        if (const WorldPanning* panning = WorldPanning::instance();
            panning && panning->GetCurrentZoom() < panning->zoomSettings.MAX_ZOOM() - 0.05f) {
            c->Pinch(Utils::GetElementCentrePosition(c->CanvasCorners()), ZOOM_OUT_DEFAULT, ZOOM_OUT_DELTA,
                     0.5f);
            co_await engine::WaitUntil{[c] { return c->GetCoroutineQueueSize() == 0; }};
        }
        Utils::Log("\tStarting panning to view tile position...");
        // Measures the target's place through the camera at the time of each call, so the loop
        // sees the effect of the last drag. The limits are the part of the screen where the map
        // shows in edit mode.
        const auto inside = [&] {
            const Vector3 v = Utils::MainCameraViewportPoint(targetWorld);
            const Viewport& r = isVisibleInEditModeViewport;
            return !(v.x < r.x || v.x > r.width || v.y < r.y || v.y > r.height);
        };
        int attempts = 0;
        while (!inside()) {
            // The map moves with each drag, so the handle is found again before each.
            const std::optional<PanDrag> drag = PanDragViewport(*map, target);
            if (!drag) {
                c->Resume();
                co_return;
            }
            Utils::Log("\t\tPanning the map from {0},{1} to {2},{3} of the view", drag->from.x, drag->from.y,
                       drag->to.x, drag->to.y);
            const auto corners = c->CanvasCorners();
            c->ClickDrag(true, Utils::ViewportToCanvas(corners, drag->from),
                         Utils::ViewportToCanvas(corners, drag->to), 0.5f, 0.5f, 0.1f);
            co_await engine::WaitUntil{[c] { return c->GetCoroutineQueueSize() == 0; }};
            // The count is raised after the drag, so MAX_ATTEMPTS_TO_PAN + 1 drags are made before
            // the routine gives up. It then ends without laying a tile or accepting anything.
            if (++attempts > MAX_ATTEMPTS_TO_PAN) {
                c->Resume();
                co_return;
            }
        }
        co_await engine::WaitSeconds{DELAY_DRAG_MAP};
        Utils::Log("\tStarting panning the tile drawer to view tile...");
        // The drawer gets its own allowance of drags, separate from those spent on the map.
        attempts = 0;
        while (TrackTilePiece* shown = firstTile()) {
            const float x = ViewportXOf(shown->gameObject());
            Utils::Log("\t\tTile at viewport x {0} (edit mode {1})", x, WorldMapSelfMapBeingEdited());
            if (x >= TILE_DRAWER_EDGES && x <= 1.0f - TILE_DRAWER_EDGES) break;
            const Vector2 p = ScreenPointOf(shown->gameObject());
            // Moves the drawer by 0.3 of the screen width, towards the middle: a tile in the left
            // half is dragged right and one in the right half left, by 300 pixels on a screen 1000
            // wide. The loop ends once the tile is at least TILE_DRAWER_EDGES away from both
            // sides.
            const float step = static_cast<float>(engine::Screen::width()) * 0.3f * (x < 0.5f ? 1.0f : -1.0f);
            c->ClickDrag(true, p, p + Vector2(step, 0.0f), 0.5f, 0.5f, 0.1f);
            co_await engine::WaitUntil{[c] { return c->GetCoroutineQueueSize() == 0; }};
            if (++attempts > MAX_ATTEMPTS_TO_PAN) {
                c->Resume();
                co_return;
            }
        }
        co_await engine::WaitSeconds{DELAY_DRAG_TILE_DRAWER};
        Utils::Log("\tCycling tile drawer to get tile...");
        // The loop above also ends when the slot has no tile left. This link is then dropped and
        // the next candidate is planned from the drawer as it is now.
        if (!firstTile()) continue;
        co_await engine::WaitSeconds{1.0f};
        TrackTilePiece* tile = firstTile();
        if (!tile) continue;
        Utils::Log("\tDragging tile onto the map...");
        // Both ends are measured now, after all the panning and waiting; points taken earlier
        // would miss the tile and the cell.
        c->ClickDrag(true, ScreenPointOf(tile->gameObject()), CanvasPoint(targetWorld), 0.5f, 0.5f, 0.1f);
        co_await engine::WaitUntil{[c] { return c->GetCoroutineQueueSize() == 0; }};
        co_await engine::WaitSeconds{1.0f};
        // Says that the drag was carried out, not that the map took the tile. A refused drop shows
        // up when a later run plans the same target again, which is what sameGrowthRepeats_
        // counts.
        placed = true;
    }
    // Reached when no link had a fitting step, when the tile vanished before the drag, or when the
    // step was given up. There is nothing to accept in these cases.
    if (!placed) {
        c->Resume();
        co_return;
    }
    Utils::Log("\tAccepting tile changes...");
    if (engine::GameObject* accept = Utils::FindWithTag(TAG_EDIT_MODE_ACCEPT)) {
        ClickElement(*accept);
    } else if (Utils::FindWithTag(TAG_EDIT_MODE_ACCEPT, true)) {
        // A tile that reaches a location has its layout kept at once; the accept button hides, with
        // nothing left to keep.
        Utils::Log("\tThe layout was kept when the tile reached a location");
    } else {
        engine::Log::Error("No button with tag {0} could be found! Can not save network changes!",
                           TAG_EDIT_MODE_ACCEPT);
    }
    c->Resume();
}

// Drags a drawer tile onto a random spot without planning whether it fits, and does not press
// accept. The edit mode is left to later decisions.
engine::Routine WorldMapSelf::DoPlaceRandomTile() {
    AutoPlayController* c = controller();
    if (!OpenEditMode()) {
        c->Resume();
        co_return;
    }
    // Clicking the button does not open the mode at once, so the routine waits for the map to be
    // in edit mode before it reads the cells and the drawer.
    while (!WorldMapSelfMapBeingEdited())
        co_await engine::EndOfFrame{};
    WorldMap* map = engine::FindObjectOfType<WorldMap>();
    Vector2 position = RandomCanvasPosition();
    const auto cellAt = [&](Vector2 p) -> MapCell* {
        engine::Camera* camera = engine::Camera::main();
        if (!map || !camera) return nullptr;
        const engine::Ray ray = camera->ScreenPointToRay(Vector3(p, 0.0f));
        if (std::abs(ray.direction.y) < 1e-5f) return nullptr;
        const float t = -ray.origin.y / ray.direction.y;
        return t > 0.0f ? map->GetNearestCell(ray.origin + ray.direction * t) : nullptr;
    };
    MapCell* cell = cellAt(position);
    int retries = 0;
    // Looks for an empty cell or one under clouds, with up to ten new positions, one per frame.
    // After that the last position is used whatever lies there, so the drag can still end on an
    // occupied cell or off the map.
    while ((!cell || (!cell->IsEmpty() && cell->terrainType != MapCell::TerrainType::CLOUDS)) &&
           retries < 10) {
        position = RandomCanvasPosition();
        cell = cellAt(position);
        ++retries;
        co_await engine::EndOfFrame{};
    }
    TrackTileDrawer* drawer = map ? MapContext::DrawerOf(*map) : nullptr;
    const std::vector<TrackTileDrawerSlot*> slots =
        drawer ? drawer->filledSlots() : std::vector<TrackTileDrawerSlot*>{};
    if (slots.empty()) {
        c->Resume();
        co_return;
    }
    const int count = static_cast<int>(slots.size());
    TrackTileDrawerSlot* slot =
        slots[static_cast<std::size_t>(count > 1 ? engine::Random::Range(0, count - 1) : 0)];
    TrackTilePiece* tile = slot->FirstTile();
    if (!tile) {
        c->Resume();
        co_return;
    }
    Utils::Log("Begin dragging tile!");
    c->ClickDrag(true, ScreenPointOf(tile->gameObject()), position, randomDraggingSpeed.RandomValue(),
                 randomDraggingSpeed.RandomValue(), 0.1f);
    co_await engine::WaitUntil{[c] { return c->GetCoroutineQueueSize() == 0; }};
    Utils::Log("Finished dragging tile!");
    // The controller is resumed before the last wait, so HasActiveRoutine stays true for about a
    // second after the drag is done.
    c->Resume();
    co_await engine::WaitSeconds{1.0f};
}

}  // namespace sy
