/*
 * Awake listens to the key codes of the web page view on the same object and raises the
 * back-button event of KeyboardDoesButtonClick for the back key's code, ignoring other codes.
 */
#include "mapscreens/states/web_view_back_button_pressed.h"

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "ui/buttons/keyboard_does_button_click.h"
#include "ui/web/web_page_view.h"

namespace sy {

SY_REGISTER_COMPONENT(WebViewBackButtonPressed);

void WebViewBackButtonPressed::Awake() {
    WebPageView* view = GetComponent<WebPageView>();
    if (!view) {
        // Without a view nothing is subscribed, and the component stays idle.
        engine::Log::Error("WebViewBackButtonPressed on '{0}': no web page view beside it",
                           gameObject().name);
        return;
    }
    keyCode_ = view->OnKeyCode.Subscribe([](int keyCode) {
        if (keyCode == BACK_BUTTON_KEY_CODE) KeyboardDoesButtonClick::OnWebViewBackButtonPressed().Invoke();
    });
}

void WebViewBackButtonPressed::OnDestroy() {
    keyCode_ = {};
}

}  // namespace sy
