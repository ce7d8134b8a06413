/*
 * Turns its own object into a UI root on Awake, keeping a canvas, scaler or raycaster that is
 * already there and adding the ones it lacks.
 */
#include "ui/windows/ui_root_canvas.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/events/base_raycaster.h"

namespace sy {

SY_REGISTER_COMPONENT(UIRootCanvas);

void UIRootCanvas::Awake() {
    engine::GameObject& go = gameObject();
    go.layer = engine::ui::UI_LAYER;
    auto* canvas = go.GetComponent<engine::ui::Canvas>();
    if (!canvas) canvas = &go.AddComponent<engine::ui::Canvas>();
    // Written to a canvas that was already there as well, so the authored order replaces its own.
    canvas->sortingOrder = sortingOrder;
    if (!go.GetComponent<engine::ui::CanvasScaler>()) go.AddComponent<engine::ui::CanvasScaler>();
    if (!go.GetComponent<engine::ui::GraphicRaycaster>()) go.AddComponent<engine::ui::GraphicRaycaster>();
}

}  // namespace sy
