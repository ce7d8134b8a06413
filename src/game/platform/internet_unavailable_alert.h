#pragma once
// InternetUnavailableAlert: the platform's one-button message that the game cannot reach the network,
// shown when the player asks for something that needs it (an advert, the server) while it is down.
#include "services/alert_result.h"

namespace sy {

class InternetUnavailableAlert {
  public:
    static constexpr const char* TITLE_KEY = "UI_Cannot Connect Title";
    static constexpr const char* MESSAGE_KEY = "UI_Cannot Connect Message";
    static constexpr const char* BUTTON_KEY = "UI_OK";

    /// Shows it and returns at once.
    static void Show();
    /// Shows it; `callback` hears the answer when the player closes it.
    static void Show(AlertCallback callback);
};

}  // namespace sy
