/*
 * Looks up the title, message and button texts by key on every call and passes them to an info
 * alert; the two overloads differ only in handing on the callback.
 */
#include "game/platform/internet_unavailable_alert.h"

#include "services/alert.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

void InternetUnavailableAlert::Show() {
    Alert::ShowInfoAlert(Localisation::GetString(TITLE_KEY), Localisation::GetString(MESSAGE_KEY),
                         Localisation::GetString(BUTTON_KEY));
}

void InternetUnavailableAlert::Show(AlertCallback callback) {
    Alert::ShowInfoAlert(Localisation::GetString(TITLE_KEY), Localisation::GetString(MESSAGE_KEY),
                         Localisation::GetString(BUTTON_KEY), std::move(callback));
}

}  // namespace sy
