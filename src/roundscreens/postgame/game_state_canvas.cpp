/*
 * Ties a window to one round state: entering `showForState` fades it in, the close button fades it
 * out, and the end of the fade-out moves the round on to `nextState`.
 */
#include "roundscreens/postgame/game_state_canvas.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/controls/button.h"

namespace sy {

SY_REGISTER_COMPONENT(GameStateCanvas);

using EventToSubscribe = GameStateManager::EventToSubscribe;

void GameStateCanvas::Awake() {
    UIWindowCanvas::Awake();
    subscribed_ = GameStateManager::SubscribeToEvent(showForState, EventToSubscribe::EventEnter, this,
                                                     &GameStateCanvas::HandleEnterState);
    if (engine::ui::Button* button = closeButton.Get())
        closeClicked_ = button->onClick.Subscribe([this] { CloseWindow(); });
}

void GameStateCanvas::OnDestroy() {
    closeClicked_ = {};
    // The unsubscription passes the same state, event, object and method as Awake did, so
    // `showForState` must not change in between.
    if (subscribed_)
        GameStateManager::UnsubscribeFromEvent(showForState, EventToSubscribe::EventEnter, this,
                                               &GameStateCanvas::HandleEnterState);
}

void GameStateCanvas::WindowDidHide() {
    if (GameStateManager* gsm = GameStateManager::instance()) gsm->ChangeState(nextState);
}

}  // namespace sy
