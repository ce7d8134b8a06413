/*
 * Holds a login and a language-change subscription in one function-local static and answers both
 * with the same send, which reads the current language at that moment.
 */
#include "game/platform/language_statistic_link.h"

#include "backend/back_end.h"
#include "engine/event/event.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

namespace {

struct LanguageStatisticSubscriptions {
    engine::Subscription loggedIn;
    engine::Subscription languageChanged;
};

LanguageStatisticSubscriptions& LanguageStatisticRelay() {
    static LanguageStatisticSubscriptions relay;
    return relay;
}

}  // namespace

void LanguageStatisticLink::SendLanguageToPlayFab() {
    if (BackEnd* backEnd = BackEnd::instance())
        backEnd->SetLanguage(static_cast<std::int32_t>(Localisation::GetCurrentLanguage()));
}

void LanguageStatisticLink::Install() {
    LanguageStatisticSubscriptions& relay = LanguageStatisticRelay();
    // The login handle stands for the pair, as both are set and cleared together; a repeated call
    // therefore keeps the existing subscriptions.
    if (relay.loggedIn.IsActive()) return;
    relay.loggedIn = BackEnd::OnPlayFabLoginSuccessful.Subscribe([] { SendLanguageToPlayFab(); });
    relay.languageChanged =
        Localisation::OnLanguageDidChange().Subscribe([](LanguageId) { SendLanguageToPlayFab(); });
}

void LanguageStatisticLink::Uninstall() {
    // Overwriting the pair with empty handles lets a later Install subscribe again.
    LanguageStatisticRelay() = LanguageStatisticSubscriptions{};
}
}  // namespace sy
