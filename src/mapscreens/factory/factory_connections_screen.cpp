/*
 * Builds a canvas under its own object on Awake and creates the window in it. The view state's
 * name is handed over once, at creation, so Read has to run before Awake to have an effect.
 */
#include "mapscreens/factory/factory_connections_screen.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/events/base_raycaster.h"
#include "mapscreens/factory/factory_connections_window.h"
#include "worldmap/camera/world_panning.h"

namespace sy {

SY_REGISTER_COMPONENT(FactoryConnectionsScreen);

void FactoryConnectionsScreen::Read(const engine::FieldReader& r) {
    r.Read("portViewState", portViewState);
}

void FactoryConnectionsScreen::Awake() {
    engine::GameObject& canvasObject = engine::GameObject::Create("FactoryScreensCanvas", &transform());
    canvasObject.layer = engine::ui::UI_LAYER;
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    canvasObject.AddComponent<engine::ui::CanvasScaler>();
    canvasObject.AddComponent<engine::ui::GraphicRaycaster>();
    // The copy constructor leaves window_ empty, so a copied screen gets a window of its own here.
    window_ =
        &FactoryConnectionsWindow::Create(canvasObject.transform(), portViewState, WorldPanning::instance());
}

}  // namespace sy
