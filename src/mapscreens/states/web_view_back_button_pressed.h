#pragma once
// WebViewBackButtonPressed: sits beside a web page view and passes the Android back key pressed on the
// page on to the buttons that answer the back key, so it still works while a page covers the screen.
#include "engine/event/event.h"
#include "engine/object/component.h"

namespace sy {

class WebViewBackButtonPressed : public engine::Behaviour {
  public:
    static constexpr int BACK_BUTTON_KEY_CODE = 4;

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Subscription keyCode_;
};

}  // namespace sy
