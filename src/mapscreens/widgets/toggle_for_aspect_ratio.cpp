/*
 * Both components work alike: Start subscribes to size changes and applies the current ratio, and
 * Activate then sets the objects or the position from one yes or no.
 */
#include "mapscreens/widgets/toggle_for_aspect_ratio.h"

#include "core/device/screen_manager.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/rect_transform.h"

namespace sy {

void ToggleGameObjectsForAspectRatio::Start() {
    resized_ = ScreenManager::OnScreenSizeChanged().Subscribe(
        [this](int, int, float ratio) { CheckAspectRatio(ratio); });
    // The event reports only later changes, so the present ratio is applied by hand. With a target
    // of 1.0, 1080 by 1920 gives 0.5625 and counts as lower.
    CheckAspectRatio(ScreenManager::AspectRatio());
}

void ToggleGameObjectsForAspectRatio::Activate(bool isLower) {
    for (const engine::Ref<engine::GameObject>& ref : activateWhenLower)
        if (engine::GameObject* go = ref.Get()) go->SetActive(isLower);
    for (const engine::Ref<engine::GameObject>& ref : activateWhenHigher)
        if (engine::GameObject* go = ref.Get()) go->SetActive(!isLower);
}

void TogglePositionForAspectRatio::Start() {
    resized_ = ScreenManager::OnScreenSizeChanged().Subscribe(
        [this](int, int, float ratio) { CheckAspectRatio(ratio); });
    CheckAspectRatio(ScreenManager::AspectRatio());
}

void TogglePositionForAspectRatio::Activate(bool isPortrait) {
    if (engine::ui::RectTransform* rt = target.Get())
        rt->SetAnchoredPosition(isPortrait ? portraitPosition : landscapePosition);
}

}  // namespace sy
