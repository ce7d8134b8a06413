/*
 * Turns clicks and map events into runs of one coroutine that sets the children's interactable
 * state in list order. Whether a click shows or hides is read from the children themselves, not
 * from a stored flag, so it follows their state at that moment. The subscriptions are taken in
 * Start and dropped in OnDestroy.
 */
#include "mapscreens/widgets/show_objects_toggle_on_click.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "ui/windows/simple_state.h"
#include "ui/windows/state_manager.h"
#include "worldmap/camera/world_panning.h"

namespace sy {

void ShowObjectsToggleOnClick::Start() {
    button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.Get()) click_ = b->onClick.Subscribe([this] { HandleClick(); });
    stateChanged_ = StateManager::OnStateChanged().Subscribe([this](SimpleState&) { HideAll(); });
    mapClicked_ = WorldPanning::OnClickedMapCoord().Subscribe([this](MapCoord) { HideAll(); });
    mapDragged_ = WorldPanning::OnStartedDraggingMap().Subscribe([this] { HideAll(); });
}

void ShowObjectsToggleOnClick::OnDestroy() {
    click_ = {};
    stateChanged_ = {};
    mapClicked_ = {};
    mapDragged_ = {};
}

void ShowObjectsToggleOnClick::HandleClick() {
    // One usable child is enough to make the click a hide, so a group caught halfway through its
    // fan folds away.
    const bool anyShown = std::any_of(children.begin(), children.end(), [](const ButtonAnimation& c) {
        const engine::ui::Button* b = c.button.Get();
        return b && b->interactable();
    });
    if (anyShown)
        HideAll();
    else
        ShowAll();
}

void ShowObjectsToggleOnClick::HideAll() {
    // The map events also arrive while this object is inactive; no routine is started on it then.
    if (gameObject().activeInHierarchy()) engine::StartRoutine(*this, SetButtonVisibility(false));
}

void ShowObjectsToggleOnClick::ShowAll() {
    engine::StartRoutine(*this, SetButtonVisibility(true));
}

engine::Routine ShowObjectsToggleOnClick::SetButtonVisibility(bool visible) {
    // The list is copied: a child added or removed while this runs changes only later runs.
    const std::vector<ButtonAnimation> list = children;
    float elapsed = 0.0f;
    for (const ButtonAnimation& child : list) {
        if (child.animationDelay > 0.0f) {
            // Delays are absolute, so only the difference is waited: with 0.1 and 0.3 the second
            // wait lasts 0.2 seconds.
            co_await engine::WaitSeconds{child.animationDelay - elapsed};
            elapsed = child.animationDelay;
        }
        // Looked up after the wait, so a child that has gone by then is skipped.
        if (engine::ui::Button* b = child.button.Get()) b->SetInteractable(visible);
    }
}

}  // namespace sy
