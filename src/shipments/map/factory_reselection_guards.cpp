/*
 * Keeps a component enabled until a location is in the network, and brings the camera back to a
 * location the player has left. For the second job, ListenToMap subscribes to the map's unfocus
 * event, the handler decides whether the location still holds the player, and StartReselection
 * blocks the camera and location input. Update then carries the routine through over several
 * frames, and StopReselection lifts the blocks however it ends. A guard needs JoinMap before it
 * can hear focus changes, because until then it has no map to subscribe to.
 */
#include "shipments/map/factory_reselection_guards.h"

#include <typeindex>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "shipments/factory_location.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map_location_factory.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "worldmap/cell_object.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

namespace {
constexpr std::int32_t INPUT_BLOCK =
    static_cast<std::int32_t>(InteractionBlockReason::FACTORY_FORCE_SELECT_WHEN_FULL);

// A null location, or a registry that does not exist yet, counts as not in the network.
bool IsInNetwork(const MapTileLocation* l) {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    return l && registry && registry->IsLocationInNetwork(l);
}
}  // namespace

// EnableComponentUntilLocationConnected
// ----------------------------------------------------------------------

SY_REGISTER_COMPONENT(EnableComponentUntilLocationConnected);

void EnableComponentUntilLocationConnected::Read(const engine::FieldReader& r) {
    r.Read("componentToEnable", componentToEnableType);
    r.Read("componentIndex", componentIndex);
    r.Read("locationToCheckRef", locationToCheckRef);
    // ResolveReferences counts matches from 0, so a negative index could never be reached.
    if (componentIndex < 0) r.Fail("componentIndex", "must be 0 or more");
}

// Can be called again and again: each half is skipped once its reference is set or its name is
// empty. A failed search clears the name, so its error is logged once and the search is not
// repeated.
void EnableComponentUntilLocationConnected::ResolveReferences() {
    if (!componentToEnable.IsSet() && !componentToEnableType.empty()) {
        int seen = 0;
        for (const auto& c : gameObject().components()) {
            // The lookup goes by the object's runtime type, so a component of a derived class is
            // found under its own registered name, not its base's.
            const engine::ComponentTypes::Entry* e =
                engine::ComponentTypes::Find(std::type_index(typeid(*c)));
            if (!e || e->name != componentToEnableType) continue;
            // With componentIndex 1, the first match compares 0 with 1 and is passed over, and the
            // second compares 1 with 1 and is taken.
            if (seen++ != componentIndex) continue;
            // A match that is not a Behaviour cannot be switched, so the reference stays unset and
            // the error below reports it.
            if (auto* b = dynamic_cast<engine::Behaviour*>(c.get())) componentToEnable = *b;
            break;
        }
        if (!componentToEnable.IsSet()) {
            engine::Log::Error(this,
                               "EnableComponentUntilLocationConnected: field 'componentToEnable' names '{0}' "
                               "(index {1}), which is not on '{2}'; nothing is switched",
                               componentToEnableType, componentIndex, gameObject().name);
            componentToEnableType.clear();
        }
    }
    // The name is kept while the map is not initialised, so a later call tries again; only a
    // search of an initialised map may give it up.
    if (!locationToCheck.IsSet() && !locationToCheckRef.empty())
        if (const WorldMapLocations* registry = WorldMapLocations::instance();
            registry && WorldMapLocations::IsInitialised()) {
            for (const auto& l : registry->locations)
                if (MapTileLocation* loc = l.Get(); loc && loc->GetLocationName() == locationToCheckRef) {
                    locationToCheck = *loc;
                    break;
                }
            if (!locationToCheck.IsSet()) {
                engine::Log::Error(
                    this,
                    "EnableComponentUntilLocationConnected: field 'locationToCheckRef' names '{0}', "
                    "no location of the map",
                    locationToCheckRef);
                locationToCheckRef.clear();
            }
        }
}

void EnableComponentUntilLocationConnected::Update() {
    // The map's network is built after the scene's first frames: switch once it is known.
    if (settled_) return;
    ResolveReferences();
    // Passes once the map is initialised and the location is either found or given up, as a failed
    // search empties its name. In the latter case the component stays enabled.
    if (!WorldMapLocations::IsInitialised() || (!locationToCheck.IsSet() && !locationToCheckRef.empty()))
        return;
    settled_ = true;
    EnableOrDisableComponent();
}

void EnableComponentUntilLocationConnected::OnEnable() {
    // The added location is ignored, since the handler asks afresh whether this object's own
    // location is in the network. The direct call below catches up on locations that joined while
    // this was disabled.
    added_ = WorldMapLocations::OnNewLocationAddedToNetwork().Subscribe(
        [this](MapTileLocation&) { EnableOrDisableComponent(); });
    EnableOrDisableComponent();
}

void EnableComponentUntilLocationConnected::OnDisable() {
    added_ = {};
}

void EnableComponentUntilLocationConnected::EnableOrDisableComponent() {
    ResolveReferences();
    // Enabled is the opposite of being in the network, so a null location leaves the component on.
    if (engine::Behaviour* c = componentToEnable.Get()) c->SetEnabled(!IsInNetwork(locationToCheck.Get()));
}

// The reselection routine
// -------------------------------------------------------------------------------------

void LocationReselectionGuard::JoinMap(MapContext& map) {
    // A guard that is not enabled yet only stores the map, and its OnEnable listens later. An
    // enabled one has already run OnEnable, so it has to listen here.
    map_ = map;
    if (isActiveAndEnabled()) ListenToMap();
}

FactoryMapServices LocationReselectionGuard::mapServices() const {
    return FactoryMapServices(map_.Get());
}

// Ends a running reselection first, so each block is matched by exactly one unblock even when a
// new target replaces the old.
void LocationReselectionGuard::StartReselection(MapTileLocation& target) {
    StopReselection();
    target_ = target;
    running_ = true;
    waitingForUnfocus_ = true;
    wait_ = deselectionDuration;
    mapServices().BlockCamera(FactoryMapServices::FACTORY_FORCE_SELECT_WHEN_FULL);
    FactoryMapServices::BlockLocationInput(INPUT_BLOCK);
}

void LocationReselectionGuard::StopReselection() {
    // Makes repeated calls harmless: the blocks are lifted once per run, not once per call.
    if (!running_) return;
    running_ = false;
    target_.Reset();
    mapServices().AllowCamera(FactoryMapServices::FACTORY_FORCE_SELECT_WHEN_FULL);
    FactoryMapServices::UnblockLocationInput(INPUT_BLOCK);
}

void LocationReselectionGuard::Update() {
    if (!running_) return;
    MapTileLocation* target = target_.Get();
    // The target can be destroyed while the routine waits, and the blocks must not outlive it.
    if (!target) {
        StopReselection();
        return;
    }
    if (waitingForUnfocus_) {
        // The blocks stay on and the wait does not begin while the map still reports the target as
        // focused.
        if (mapServices().FocusedLocation() == target) return;
        waitingForUnfocus_ = false;
        return;  // the wait starts on the next frame, as a routine's would
    }
    // With 0.1 seconds and frames of 0.04, wait_ goes 0.06, 0.02, -0.02, so the move comes on the
    // third frame. A duration of 0 moves at once.
    if (wait_ > 0.0f) {
        wait_ -= engine::Time::deltaTime();
        if (wait_ > 0.0f) return;
    }
    // Lift the blocks before moving, so the camera move is not held by this guard's own reason.
    StopReselection();
    // StopReselection has reset target_, so the local pointer is used here. Permission is asked
    // now because the state may have changed during the wait.
    if (MayRefocusNow()) mapServices().GoToLocation(*target);
}

void LocationReselectionGuard::OnDisable() {
    unfocused_ = {};
    StopReselection();
}

void LocationReselectionGuard::OnDestroy() {
    unfocused_ = {};
    StopReselection();
}

// The two guards
// ---------------------------------------------------------------------------------------------

void ForceFactoryReselectionWhenFull::ListenToMap() {
    // A factory already set is kept; otherwise the one on the same object is taken.
    if (!mapLocationFactory.IsSet())
        if (auto* f = GetComponent<MapLocationFactory>()) mapLocationFactory = *f;
    FactoryMapHooks* map = mapServices().hooks();
    if (!map) return;
    unfocused_ = map->locationUnfocused.Subscribe([this](MapTileLocation& l) {
        MapLocationFactory* f = mapLocationFactory.Get();
        // Only leaving this very factory counts, and only while at least one of its stacks is
        // full.
        if (!f || &l != f || !f->factoryData || !f->factoryData->IsAnySlotFullOfCargo()) return;
        StartReselection(*f);
    });
}

void ForceLocationReselectionUntilTutorialCondition::ListenToMap() {
    FactoryMapHooks* map = mapServices().hooks();
    if (!map) return;
    unfocused_ = map->locationUnfocused.Subscribe([this](MapTileLocation& l) {
        // Compares coordinates rather than addresses, so another location object on the same tile
        // counts as the guarded one.
        if (const MapTileLocation* guarded = mapLocation.Get();
            guarded && l.coordinate() == guarded->coordinate())
            CheckToRefocus();
    });
}

void ForceLocationReselectionUntilTutorialCondition::Start() {
    // An empty predicate counts as completed, so the predicates must be set before Start runs or
    // the guard switches itself off.
    if (!tutorialCompleted || tutorialCompleted()) {
        SetEnabled(false);
        return;
    }
    CheckToRefocus();
}

// Repeats two checks of CheckToRefocus, because editing or a map tutorial may have begun during
// the wait.
bool ForceLocationReselectionUntilTutorialCondition::MayRefocusNow() const {
    return !MapContext::IsEditing(MapContext::Of(*this)) && !mapServices().IsMapTutorialQueuedOrRunning();
}

bool ForceLocationReselectionUntilTutorialCondition::ConditionIsUnMet() const {
    if (!tutorialCompleted || tutorialCompleted()) return false;
    // An empty conditionsMet counts as not met, so the guard holds until the tutorial is
    // completed.
    return !(conditionsMet && conditionsMet());
}

void ForceLocationReselectionUntilTutorialCondition::CheckToRefocus() {
    MapTileLocation* guarded = mapLocation.Get();
    if (!guarded || !ConditionIsUnMet() || !IsInNetwork(guarded)) return;
    if (mapServices().IsMapTutorialQueuedOrRunning()) return;  // leaving is allowed then
    // Editing the layout is never interrupted: the player left the location to build.
    if (MapContext::IsEditing(MapContext::Of(*this))) return;
    StartReselection(*guarded);
}

}  // namespace sy
