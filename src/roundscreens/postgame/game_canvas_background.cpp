/*
 * Passes taps on the background button to the listeners of a static event and fades the background
 * out on request.
 */
#include "roundscreens/postgame/game_canvas_background.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/controls/button.h"
#include "roundscreens/hud/layout/show_for_game_states.h"

namespace sy {

SY_REGISTER_COMPONENT(GameCanvasBackground);

void GameCanvasBackground::Start() {
    if (engine::ui::Button* b = button.Get())
        clicked_ = b->onClick.Subscribe([] {
            if (OnGameCanvasBackgroundClicked.HasSubscribers()) OnGameCanvasBackgroundClicked.Invoke();
        });
}

void GameCanvasBackground::OnDestroy() {
    // Dropped before the base class clean-up, so no tap is passed on afterwards.
    clicked_ = {};
    SingletonBehaviour::OnDestroy();
}

void GameCanvasBackground::Hide() {
    if (ShowForGameStates* window = showerHider.Get()) window->FadeOut();
}

}  // namespace sy
