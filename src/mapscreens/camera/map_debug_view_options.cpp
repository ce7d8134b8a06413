/*
 * Adds up to three switch rows to the debug options and carries the first two over to scenes
 * loaded later. The toggles hold the state: a scene load only raises lookAfterLoad_, and the next
 * LateUpdate applies whichever of the two is on to the objects then present. Freeing the camera
 * swaps two components, disabling WorldPanning and enabling CameraPan, and switching back does the
 * reverse.
 */
#include "mapscreens/camera/map_debug_view_options.h"

#include "backend/debug/debug_options_rows.h"
#include "core/debug/debug_log.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/controls/toggle.h"
#include "presentation/camera/motion/camera_pan.h"
#include "presentation/debug/game_object_toggle.h"
#include "worldmap/camera/world_panning.h"

namespace sy {

SY_REGISTER_COMPONENT(MapDebugViewOptions);

void MapDebugViewOptions::SetFreeCamera(bool on) {
    CameraPan* pan = engine::FindObjectOfType<CameraPan>();
    // Without a CameraPan nothing is touched, so WorldPanning is not disabled with no replacement.
    if (!pan) return;
    WorldPanning* panning = WorldPanning::instance();
    if (on) {
        // Panning under way is ended before the control is disabled, so that it is not cut off
        // halfway through a drag.
        if (panning) panning->EndPanningInput();
        if (panning) panning->SetEnabled(false);
        pan->SetEnabled(true);
    } else {
        pan->SetEnabled(false);
        if (panning) panning->SetEnabled(true);
    }
}

void MapDebugViewOptions::ShowObjectButtons(bool on) {
    for (GameObjectToggle* toggle : engine::FindObjectsOfType<GameObjectToggle>())
        toggle->SetGUIEnabled(on);
}

void MapDebugViewOptions::Start() {
    DebugOptionsRows* rows = GetComponent<DebugOptionsRows>();
    if (!rows) return;
    // The switches stay on across scene changes: a newly loaded scene gets them once it has started.
    if (engine::SceneManager* scenes = engine::SceneManager::Current())
        changes_ += scenes->sceneLoaded.Subscribe(
            [this](engine::Scene&, engine::LoadSceneMode) { lookAfterLoad_ = true; });
    if (engine::ui::Toggle* toggle = rows->AddToggleRow("FreeMapCamera", "UI_Debug_FreeMapCamera")) {
        freeCamera = toggle;
        changes_ += toggle->onValueChanged.Subscribe([this](bool on) {
            SetFreeCamera(on);
            // Remembers which camera was freed, so that LateUpdate can tell whether it outlived a
            // scene load.
            pan_ = on ? engine::FindObjectOfType<CameraPan>() : nullptr;
        });
    }
    if (engine::ui::Toggle* toggle = rows->AddToggleRow("ObjectButtons", "UI_Debug_ObjectButtons")) {
        objectButtons = toggle;
        changes_ += toggle->onValueChanged.Subscribe([](bool on) { ShowObjectButtons(on); });
    }
    if (D::debugDrawBuilt)
        if (engine::ui::Toggle* toggle = rows->AddToggleRow("DebugDrawing", "UI_Debug_DebugDrawing")) {
            debugDrawing = toggle;
            // Debug drawing may already be on: the toggle takes over that state without raising a
            // change, and before the subscription below exists.
            toggle->SetIsOnWithoutNotify(D::IsDebugDrawOn());
            changes_ += toggle->onValueChanged.Subscribe([](bool on) { D::SetDebugDrawOn(on); });
        }
}

void MapDebugViewOptions::LateUpdate() {
    if (!lookAfterLoad_) return;
    lookAfterLoad_ = false;
    const engine::ui::Toggle* free = freeCamera.Get();
    // A camera that survived the load, as an additive load allows, is already free and is left
    // alone. Only when it has gone is another one looked for.
    if (free && free->isOn() && !pan_.IsAlive())
        if (CameraPan* pan = engine::FindObjectOfType<CameraPan>()) {
            SetFreeCamera(true);
            pan_ = pan;
        }
    // Toggles that already show their buttons are skipped, so only the ones without them are
    // changed.
    const engine::ui::Toggle* buttons = objectButtons.Get();
    if (buttons && buttons->isOn())
        for (GameObjectToggle* toggle : engine::FindObjectsOfType<GameObjectToggle>())
            if (!toggle->gui()) toggle->SetGUIEnabled(true);
}

}  // namespace sy
