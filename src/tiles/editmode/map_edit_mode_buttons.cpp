/*
 * Draws the edit mode's buttons and keeps them in step with a window that it does not own. Awake
 * builds the four buttons, Start finds the map and wires each click to the session or the window,
 * and Refresh decides afresh every frame what shows. Nothing about the editing state is stored
 * here, so the window and the state stack remain the one source. Both the map and the window may
 * be absent, and each use checks for that.
 */
#include "tiles/editmode/map_edit_mode_buttons.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/view/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/text/text.h"
#include "tiles/bridges/tile_bridge.h"
#include "tiles/drawer/tile_drawer_screen.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/ui_open_tile_drawer_button.h"
#include "tiles/editmode/map_overlay_ui.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "ui/badges/notification_circle.h"
#include "ui/layout/ui_node.h"

namespace sy {

SY_REGISTER_COMPONENT(MapEditModeButtons);

namespace {

using engine::Color;
using engine::Vector2;
namespace ui = engine::ui;

const Color EDIT_FACE{0.22f, 0.46f, 0.74f, 1.0f};
const Color OK_FACE{0.30f, 0.68f, 0.36f, 1.0f};
const Color CANCEL_FACE{0.62f, 0.30f, 0.28f, 1.0f};
const Color WARN_FACE{0.90f, 0.62f, 0.20f, 1.0f};
const Vector2 BUTTON_SIZE{190.0f, 58.0f};

// Anchored to the top right corner, so a negative x moves a button left. Slots at -115 and -320
// lie 205 apart, which leaves 15 between buttons 190 wide.
ui::Button& CornerButton(engine::Transform& canvas, const char* name, const char* key, float x, Color face) {
    return MapOverlayUi::Button(canvas, name, key, {1.0f, 1.0f}, {x, -48.0f}, BUTTON_SIZE, face);
}

void Show(ui::Button* button, bool shown, bool interactable) {
    MapOverlayUi::SetShown(button, shown, interactable);
}

}  // namespace

void MapEditModeButtons::Read(const engine::FieldReader& r) {
    r.Read("browsingState", browsingState.name);
    std::vector<std::string> over;
    r.Read("shownOverStates", over);
    // Read replaces the list rather than adding to it. The names can be moved out below because
    // `over` is a local copy.
    shownOverStates.clear();
    for (std::string& name : over)
        shownOverStates.emplace_back(std::move(name));
}

void MapEditModeButtons::Awake() {
    engine::Transform& root = MapOverlayUi::Canvas(transform(), "EditModeButtonsCanvas", SORTING_ORDER, true);
    // This button and Cancel share one slot, and OK and the broken-network button share the other,
    // so two buttons of a pair must not show together.
    open_ = &CornerButton(root, "EditTracks", "UI_EditMode_Open", -115.0f, EDIT_FACE);
    cancel_ = &CornerButton(root, "Cancel", "UI_EditMode_Cancel", -115.0f, CANCEL_FACE);
    ok_ = &CornerButton(root, "OK", "UI_EditMode_OK", -320.0f, OK_FACE);
    broken_ = &CornerButton(root, "BrokenNetwork", "UI_EditMode_BrokenNetwork", -320.0f, WARN_FACE);
    AddDrawerBadge(*open_.Get());
    // The automated player finds the edit mode's way in, its OK button and its way out by these tags.
    open_->gameObject().tag = "Autoplay/EditModeOpen";
    ok_->gameObject().tag = "Autoplay/EditModeAccept";
    cancel_->gameObject().tag = "Autoplay/EditModeLeave";
}

NotificationCircle* MapEditModeButtons::drawerBadge() const {
    return drawerBadge_.Get();
}

void MapEditModeButtons::AddDrawerBadge(engine::ui::Button& open) {
    // The count of the drawer's tiles on the button's corner, lit while they changed since the player last
    // looked; the edit mode's button opens the drawer.
    NotificationCircle& badge =
        NotificationCircle::CreateOnCorner(open.transform(), DRAWER_BADGE_KEY, 30.0f, {-4.0f, -4.0f});
    auto& drawerButton = open.gameObject().AddComponent<UIOpenTileDrawerButton>();
    drawerButton.button = &open;
    drawerButton.notificationBadge = &badge;
    drawerBadge_ = &badge;
}

// Looked up on each call, so a window that appears or goes after Start is noticed. Before Start
// there is no map and the result is null.
MapTileEditMode* MapEditModeButtons::window() const {
    const MapContext* map = map_.Get();
    return map ? map->editMode() : nullptr;
}

void MapEditModeButtons::Start() {
    map_ = MapContext::Of(*this);
    // Goes through the session rather than the window, while the three other buttons press the
    // window's own handlers. Each handler looks its target up when clicked and does nothing if it
    // is gone.
    subscriptions_ += open_->onClick.Subscribe([this] {
        if (MapContext* map = map_.Get()) map->editSession.EnterEditLayoutMode();
    });
    subscriptions_ += ok_->onClick.Subscribe([this] {
        if (MapTileEditMode* w = window()) w->HandleOKButtonClick();
    });
    subscriptions_ += cancel_->onClick.Subscribe([this] {
        if (MapTileEditMode* w = window()) w->HandleCancelButtonClick();
    });
    subscriptions_ += broken_->onClick.Subscribe([this] {
        if (MapTileEditMode* w = window()) w->HandleBrokenNetworkButtonClick();
    });
    // Without a camera controller the broken-network button moves the drawer screen's camera.
    if (MapTileEditMode* window = this->window(); window && !window->focusOnBridge) {
        // Set only if nobody has filled the hook yet, so a camera controller's own function stays.
        // It captures nothing and finds the screen at the time of the click, so it does not depend
        // on this component's lifetime.
        window->focusOnBridge = [](TileBridge& bridge) {
            // A bridge without a valid median cell leaves the camera where it is.
            if (!bridge.MedianCell().IsValid()) return;
            if (auto* screen = engine::FindObjectOfType<TileDrawerScreen>())
                screen->FocusOn(bridge.MedianCell());
        };
    }
    // Sets the buttons right before the first LateUpdate comes round.
    Refresh();
}

// Nothing here listens for changes of the window, the states or a level-up; this polling is what
// carries them to the buttons.
void MapEditModeButtons::LateUpdate() {
    Refresh();
}

void MapEditModeButtons::OnDestroy() {
    subscriptions_.Clear();
}

bool MapEditModeButtons::OpenButtonWanted() const {
    // No way in is offered while editing already runs or when there is no window to open.
    if (MapContext::IsEditing(map_.Get()) || !window()) return false;
    if (browsingState.name.empty()) return true;
    const StateManager* manager = StateManager::instance();
    const SimpleState* browsing = browsingState.state();
    if (!manager || !browsing) return false;
    const SimpleState* top = manager->GetTopState();
    if (top == browsing) return true;
    // With an empty stack there is no top. Ruling that out here also keeps a listed name that
    // resolves to no state from matching a null top below.
    if (!top || !manager->IsOnStack(*browsing)) return false;
    // With a listed tutorial on top and the browsing state beneath it the button shows; with an
    // unlisted window on top it does not.
    for (const SimpleStateRef& over : shownOverStates)
        if (over.state() == top) return true;
    return false;
}

void MapEditModeButtons::Refresh() {
    const MapTileEditMode* window = this->window();
    // A level-up over the edit mode hides its buttons until the edit state has the focus again.
    const bool editing = window && window->isShowing() && !window->hiddenForLevelUp();
    Show(open_.Get(), OpenButtonWanted(), true);
    // Must return before `buttons()` is read, as the window may be null here.
    if (!editing) {
        Show(ok_.Get(), false, false);
        Show(cancel_.Get(), false, false);
        Show(broken_.Get(), false, false);
        return;
    }
    const MapTileEditMode::Buttons& b = window->buttons();
    // The group flag overrules each button's own: with okInteractable true and the group false, OK
    // still shows but cannot be pressed.
    const bool group = b.groupInteractable;
    // Cancel is the one whose visibility is worked out here, from `withdrawn`; the other two use
    // the window's shown flags as they come.
    Show(cancel_.Get(), !b.withdrawn, group && b.cancelInteractable);
    Show(ok_.Get(), b.okShown, group && b.okInteractable);
    Show(broken_.Get(), b.brokenNetworkShown, group && b.brokenNetworkInteractable);
}

}  // namespace sy
