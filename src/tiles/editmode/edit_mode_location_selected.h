#pragma once
// EditModeLocationSelected: the one location (city or factory) the player has focused while editing the
// layout, and the connection view that goes with it: a factory opens the port connection view, a city the
// city connection view. Tapping the focused location again clears the focus; moving from one factory to
// another while the port view is open keeps the view. The focus is cleared whenever the edit-mode state or
// either view state ends. While it lives, a tap on a connected location in the edit mode reaches it
// through the location's edit-mode hook.
//
// Fields (World scene): "editModeState", "portConnectionViewState", "cityConnectionViewState" (state
// names; the two views may be left out).
#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "ui/windows/state_manager.h"

namespace engine {
class FieldReader;
}

namespace sy {

class MapTileLocation;

class EditModeLocationSelected : public SingletonBehaviour<EditModeLocationSelected> {
  public:
    EditModeLocationSelected() = default;
    EditModeLocationSelected(const EditModeLocationSelected& other);
    EditModeLocationSelected& operator=(const EditModeLocationSelected&) = delete;

    void Read(const engine::FieldReader& r);

    SimpleStateRef editModeState;
    SimpleStateRef portConnectionViewState;
    SimpleStateRef cityConnectionViewState;

    static inline engine::Event<MapTileLocation&> OnEditModeLocationFocused;
    static inline engine::Event<MapTileLocation&> OnEditModeLocationUnfocused;

    /// The edit-mode state is active: a tapped location may be focused.
    bool CanFocus() const;
    void FocusOnMapLocation(MapTileLocation& location);
    void ClearFocus();
    bool IsFocused() const { return focusedLocation_.IsAlive(); }
    MapTileLocation* focusedLocation() const { return focusedLocation_.Get(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    static bool IsActive(const SimpleStateRef& ref);
    static bool IsFactory(const MapTileLocation& location);

    engine::Ref<MapTileLocation> focusedLocation_;
    bool ownsFocusHook_ = false;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
