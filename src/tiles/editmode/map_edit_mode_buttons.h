#pragma once
// MapEditModeButtons: the edit mode's buttons on the world map's screen, in its top right corner. While
// the map is browsed an "edit tracks" button opens the edit mode; while editing, Cancel and the OK or
// broken-network button show as the edit-mode window's buttons() say, and press its handlers. The
// broken-network button moves the map's camera to the bridge it picked when no camera controller does.
//
// Fields (World scene): "browsingState" (state name: the open button shows only while that state is the
// top of the map's states; empty: whenever the edit mode is closed), "shownOverStates" (state names: the
// open button also shows while one of them is the top and the browsing state is under it, so that a map
// tutorial over the map can point at it).
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/windows/state_manager.h"

namespace engine {
class FieldReader;
namespace ui {
class Button;
}
}  // namespace engine

namespace sy {

class MapContext;
class MapTileEditMode;

class NotificationCircle;

class MapEditModeButtons : public engine::Behaviour {
  public:
    static constexpr int SORTING_ORDER = 30;

    MapEditModeButtons() = default;
    MapEditModeButtons(const MapEditModeButtons& other)
        : Behaviour(other), browsingState(other.browsingState), shownOverStates(other.shownOverStates) {}
    MapEditModeButtons& operator=(const MapEditModeButtons&) = delete;

    void Read(const engine::FieldReader& r);

    SimpleStateRef browsingState;
    std::vector<SimpleStateRef> shownOverStates;

    engine::ui::Button* openButton() const { return open_.Get(); }
    engine::ui::Button* okButton() const { return ok_.Get(); }
    engine::ui::Button* cancelButton() const { return cancel_.Get(); }
    engine::ui::Button* brokenNetworkButton() const { return broken_.Get(); }
    /// The count of the drawer's tiles on the edit button.
    NotificationCircle* drawerBadge() const;
    static constexpr const char* DRAWER_BADGE_KEY = "TILE_DRAWER_BUTTON_BADGE";
    /// Shows and enables the buttons as the edit mode stands now (also run every frame).
    void Refresh();

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    /// The edit-mode window of the map these buttons sit on; null without one.
    MapTileEditMode* window() const;
    engine::Ref<MapContext> map_;
    bool OpenButtonWanted() const;
    void AddDrawerBadge(engine::ui::Button& open);

    engine::Ref<engine::ui::Button> open_;
    engine::Ref<engine::ui::Button> ok_;
    engine::Ref<engine::ui::Button> cancel_;
    engine::Ref<engine::ui::Button> broken_;
    engine::Ref<NotificationCircle> drawerBadge_;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
