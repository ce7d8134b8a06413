/*
 * Turns a key press, or the back event of a web page, into a click on a button. Update polls the
 * key and the shared event calls in from outside; both end in Press, which holds the checks.
 */
#include "ui/buttons/keyboard_does_button_click.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/execute_events.h"

namespace sy {

SY_REGISTER_COMPONENT(KeyboardDoesButtonClick);

std::uint32_t& KeyboardDoesButtonClick::BlockBits() {
    static std::uint32_t bits = NONE;
    return bits;
}

engine::Event<>& KeyboardDoesButtonClick::OnWebViewBackButtonPressed() {
    static engine::Event<> event;
    return event;
}

void KeyboardDoesButtonClick::Start() {
    if (!button.IsAlive()) button = GetComponent<engine::ui::Button>();
    // The web page event stands for the back key, so components bound to other keys ignore it.
    backKey_ = OnWebViewBackButtonPressed().Subscribe([this] {
        if (keyToPress == engine::Key::Escape) Press();
    });
}

void KeyboardDoesButtonClick::OnDestroy() {
    // The event is static and outlives this component; dropping the subscription keeps it from
    // calling a destroyed object.
    backKey_ = {};
}

void KeyboardDoesButtonClick::Update() {
    if (engine::Input::GetKeyDown(keyToPress)) Press();
}

void KeyboardDoesButtonClick::Press() {
    engine::ui::Button* b = button.Get();
    // A key honours the button's state like a finger does: a disabled button is not pressed by any path.
    if (!b || !b->IsInteractable() || IsKeyboardInputBlocked()) return;
    engine::ui::PointerEventData e;
    engine::ui::ExecuteEvents::Execute<engine::ui::IPointerClickHandler>(
        &b->gameObject(), [&](engine::ui::IPointerClickHandler& h) { h.OnPointerClick(e); });
}

}  // namespace sy
