#include "tiles/editmode/edit_mode_location_selected.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "tiles/map_context.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

SY_REGISTER_COMPONENT(EditModeLocationSelected);

EditModeLocationSelected::EditModeLocationSelected(const EditModeLocationSelected& other)
    : SingletonBehaviour(other),
      editModeState(other.editModeState),
      portConnectionViewState(other.portConnectionViewState),
      cityConnectionViewState(other.cityConnectionViewState) {}

void EditModeLocationSelected::Read(const engine::FieldReader& r) {
    r.Read("editModeState", editModeState.name);
    r.Read("portConnectionViewState", portConnectionViewState.name);
    r.Read("cityConnectionViewState", cityConnectionViewState.name);
}

void EditModeLocationSelected::Start() {
    // A tap on a location while the layout is edited comes here through the location's hook.
    MapTileLocation::services.editModeFocus = [](MapTileLocation& location) {
        EditModeLocationSelected* selection = instance();
        if (!selection || !selection->CanFocus()) return false;
        selection->FocusOnMapLocation(location);
        return true;
    };
    ownsFocusHook_ = true;
    // Any of the three states ending ends the focus.
    for (const SimpleStateRef* ref : {&editModeState, &portConnectionViewState, &cityConnectionViewState})
        if (SimpleState* s = ref->name.empty() ? nullptr : ref->state())
            subscriptions_ += s->OnDisabled.Subscribe([this](SimpleState&) { ClearFocus(); });
}

void EditModeLocationSelected::OnDestroy() {
    subscriptions_.Clear();
    if (ownsFocusHook_) MapTileLocation::services.editModeFocus = nullptr;
    SingletonBehaviour::OnDestroy();
}

bool EditModeLocationSelected::IsActive(const SimpleStateRef& ref) {
    const SimpleState* s = ref.name.empty() ? nullptr : ref.state();
    return s && s->active();
}

bool EditModeLocationSelected::IsFactory(const MapTileLocation& location) {
    return !location.isCity;
}

bool EditModeLocationSelected::CanFocus() const {
    // A level-up shows over the edit mode: a location it points at is not a choice of the player's, and a
    // connection view opened then would end the level-up's state.
    const MapContext* map = MapContext::Of(*this);
    if (map && map->editSession.IsDoingLocationLevelUp()) return false;
    return IsActive(editModeState);
}

void EditModeLocationSelected::FocusOnMapLocation(MapTileLocation& location) {
    MapTileLocation* current = focusedLocation_.Get();
    if (current == &location) {
        ClearFocus();
        return;
    }
    if (current && IsFactory(*current) && IsFactory(location) && IsActive(portConnectionViewState)) {
        // From one factory to another: the port view stays open.
        OnEditModeLocationUnfocused.Invoke(*current);
        focusedLocation_ = &location;
        OnEditModeLocationFocused.Invoke(location);
        return;
    }
    ClearFocus();
    if (!CanFocus()) return;
    focusedLocation_ = &location;
    OnEditModeLocationFocused.Invoke(location);
    const SimpleStateRef& view = IsFactory(location) ? portConnectionViewState : cityConnectionViewState;
    if (!view.name.empty() && !IsActive(view)) view.ActivateState();
}

void EditModeLocationSelected::ClearFocus() {
    MapTileLocation* current = focusedLocation_.Get();
    if (!current) {
        focusedLocation_.Reset();
        return;
    }
    // Forget it first: popping a view ends it, which clears the focus again.
    focusedLocation_.Reset();
    for (const SimpleStateRef* view : {&portConnectionViewState, &cityConnectionViewState})
        if (IsActive(*view))
            if (StateManager* manager = StateManager::instance()) manager->PopState();
    OnEditModeLocationUnfocused.Invoke(*current);
}

}  // namespace sy
