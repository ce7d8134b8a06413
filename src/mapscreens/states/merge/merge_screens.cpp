/*
 * Builds both save windows once, in Awake, under a canvas it creates as a child of its own object.
 * The state names have to be in place by then, since Awake hands them to the two Create functions
 * and does not look at them again.
 */
#include "mapscreens/states/merge/merge_screens.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/events/base_raycaster.h"
#include "mapscreens/states/merge/game_requires_update_panel.h"
#include "mapscreens/states/merge/merge_user_profiles_panel.h"

namespace sy {

SY_REGISTER_COMPONENT(MergeScreens);

void MergeScreens::Read(const engine::FieldReader& r) {
    r.Read("mergeState", mergeState);
    r.Read("updateState", updateState);
}

void MergeScreens::Awake() {
    engine::GameObject& canvasObject = engine::GameObject::Create("MergeScreensCanvas", &transform());
    canvasObject.layer = engine::ui::UI_LAYER;
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>();
    // Without a raycaster the canvas would be drawn, but its buttons would get no clicks.
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    merge_ = &MergeUserProfilesPanel::Create(canvasObject.transform(), mergeState);
    update_ = &GameRequiresUpdatePanel::Create(canvasObject.transform(), updateState);
}

}  // namespace sy
