/*
 * Builds an overlay canvas under this object in Awake, creates the settings window on it, and
 * keeps a reference that SetEffectsQuality and the F2 check in Update go through. Both test that
 * reference first, so they do nothing while there is no window.
 */
#include "ui/settings/settings_window_launcher.h"

#include "engine/assets/type_registry.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/event_system.h"
#include "ui/input/multi_touch_input_module.h"
#include "ui/settings/settings_window.h"

namespace sy {

SY_REGISTER_COMPONENT(SettingsWindowLauncher);

void SettingsWindowLauncher::Awake() {
    engine::GameObject& canvasObject = engine::GameObject::Create("SettingsCanvas", &transform());
    canvasObject.layer = engine::ui::UI_LAYER;
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>();
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    // An event system that is already current is kept; one is made here only when there is none.
    if (!engine::ui::EventSystem::current()) {
        engine::GameObject& events = engine::GameObject::Create("EventSystem", &transform());
        // The game's one event system lives with the boot's persistent object: every scene, the round
        // included, takes its touches through the multi-touch module.
        events.AddComponent<MultiTouchInputModule>();
        events.AddComponent<engine::ui::EventSystem>();
    }
    window_ = &SettingsWindow::Create(canvasObject.transform());
}

// Must come after Awake: before it there is no window, and the quality is dropped rather than
// stored for later.
void SettingsWindowLauncher::SetEffectsQuality(DeviceEffectsQuality* quality) {
    if (SettingsWindow* w = window_.Get()) w->SetEffectsQuality(quality);
}

void SettingsWindowLauncher::Update() {
    if (engine::Input::GetKeyDown(engine::Key::F2)) {
        if (SettingsWindow* w = window_.Get()) w->Toggle();
    }
}

}  // namespace sy
