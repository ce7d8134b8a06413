/*
 * Ties a button's visibility to the list of saved recordings in RecordGifOnEvent. Start wires the
 * click and subscribes Refresh to the play state's lost-focus event, and OnDestroy undoes both.
 * Refresh reads the list afresh at each call and keeps no state of its own.
 */
#include "presentation/capture/share_crash_gif_button.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "presentation/capture/record_gif_on_event.h"
#include "round/states/game_state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(ShareCrashGifButton);

using ShareGameState = GameStateManager::GameState;
using ShareStateEvent = GameStateManager::EventToSubscribe;

void ShareCrashGifButton::Refresh() {
    engine::ui::CanvasGroup* group = canvas.Get();
    if (!group) return;
    const bool show = RecordGifOnEvent::HasCrashGifs();
    // The three change together: with alpha alone, a hidden group would still take clicks.
    group->alpha = show ? 1.0f : 0.0f;
    group->interactable = show;
    group->blocksRaycasts = show;
}

void ShareCrashGifButton::Start() {
    if (!button) button = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>());
    if (engine::ui::Button* b = button.Get())
        clickSub_ = b->onClick.Subscribe([] { RecordGifOnEvent::UploadRandomGif(); });
    subscribed_ = GameStateManager::SubscribeToEvent(ShareGameState::Game, ShareStateEvent::EventLostFocus,
                                                     this, &ShareCrashGifButton::Refresh);
    // Sets the look at once, before the first lost-focus event.
    Refresh();
}

void ShareCrashGifButton::OnDestroy() {
    clickSub_.Reset();
    // Names the same state, event, object and method as Start. The flag covers a component
    // destroyed before Start subscribed it.
    if (subscribed_)
        GameStateManager::UnsubscribeFromEvent(ShareGameState::Game, ShareStateEvent::EventLostFocus, this,
                                               &ShareCrashGifButton::Refresh);
    subscribed_ = false;
}

}  // namespace sy
