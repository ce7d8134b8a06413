#include "mapscreens/buttons/map_menu_buttons.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "mapscreens/widgets/show_objects_toggle_on_click.h"
#include "tiles/editmode/map_overlay_ui.h"
#include "ui/bubbles/world_space_follow_container_blocker.h"
#include "ui/settings/settings_window.h"
#include "ui/tabs/custom_tab_view.h"
#include "ui/tabs/custom_tab_view_item.h"
#include "ui/windows/simple_state.h"

namespace sy {

SY_REGISTER_COMPONENT(MapMenuButtons);

namespace {
const engine::Color MAP_MENU_FACE{0.30f, 0.36f, 0.46f, 1.0f};
const engine::Color MAP_MENU_ITEM_FACE{0.22f, 0.50f, 0.62f, 1.0f};
/// How fast a folded button fades, in alpha per second.
constexpr float MAP_MENU_FADE_SPEED = 8.0f;
}  // namespace

void MapMenuButtons::Read(const engine::FieldReader& r) {
    r.Read("browsingState", browsingState.name);
}

void MapMenuButtons::Awake() {
    engine::Transform& root = MapOverlayUi::Canvas(transform(), "MapMenuCanvas", SORTING_ORDER, true);
    group_ = &root.gameObject();
    // Under the daily gift, clear of the connection note in the corner.
    engine::ui::Button& open = MapOverlayUi::Button(root, "MapMenuButton", "UI_Map_Menu", {0.0f, 1.0f},
                                                    {95.0f, -547.0f}, {120.0f, 48.0f}, MAP_MENU_FACE);
    menuButton_ = &open;
    // The map's bubbles keep clear of the menu while it is on the screen.
    open.gameObject().AddComponent<WorldSpaceFollowContainerBlocker>();
    auto& toggle = open.gameObject().AddComponent<ShowObjectsToggleOnClick>();
    menu_ = &toggle;
    const struct {
        const char* name;
        const char* key;
        float x;
        bool help;
    } items[] = {{"MapMenuSettings", "UI_Settings_Title", 250.0f, false},
                 {"MapMenuHelp", "UI_SettingsPage_Help_Title", 420.0f, true}};
    int order = 0;
    for (const auto& item : items) {
        engine::ui::Button& b = MapOverlayUi::Button(root, item.name, item.key, {0.0f, 1.0f},
                                                     {item.x, -547.0f}, {160.0f, 48.0f}, MAP_MENU_ITEM_FACE);
        b.SetInteractable(false);  // folded until the menu is opened
        auto& fade = b.gameObject().AddComponent<engine::ui::CanvasGroup>();
        fade.alpha = 0.0f;
        fade.blocksRaycasts = false;
        fades_.emplace_back(&fade);
        toggle.children.push_back({&b, STAGGER * static_cast<float>(++order)});
        const bool help = item.help;
        b.onClick.Subscribe(id(), [this, help] {
            if (ShowObjectsToggleOnClick* m = menu_.Get()) m->HideAll();
            OpenSettings(help);
        });
        (item.help ? help_ : settings_) = &b;
    }
}

void MapMenuButtons::LateUpdate() {
    // The menu belongs to the browsed map: it goes while a window, the edit mode or a location has it.
    const SimpleState* browse = browsingState.state();
    const bool show = !browsingState.name.empty() ? browse && browse->focused() : true;
    if (engine::GameObject* g = group_.Get(); g && g->activeSelf() != show) g->SetActive(show);
    // A folded button fades out; an open one fades in. Its look follows whether it can be pressed.
    const float step = MAP_MENU_FADE_SPEED * engine::Time::unscaledDeltaTime();
    const engine::ui::Button* buttons[] = {settings_.Get(), help_.Get()};
    for (std::size_t i = 0; i < fades_.size() && i < 2; ++i) {
        engine::ui::CanvasGroup* fade = fades_[i].Get();
        if (!fade || !buttons[i]) continue;
        const bool open = buttons[i]->interactable();
        fade->alpha = std::clamp(fade->alpha + (open ? step : -step), 0.0f, 1.0f);
        fade->blocksRaycasts = open;
    }
}

void MapMenuButtons::OpenSettings(bool onHelpPage) {
    SettingsWindow* window = engine::FindObjectOfType<SettingsWindow>(true);
    if (!window) return;
    if (!window->IsShowing()) window->Toggle();
    CustomTabView* view = window->tabView();
    if (!view) return;
    if (onHelpPage) {
        // The first showing makes the help page from its template: the view takes it once it is there.
        view->SnapToPanelTitled("Help");
    } else {
        view->ScrollToPanel(0);
    }
}

}  // namespace sy
