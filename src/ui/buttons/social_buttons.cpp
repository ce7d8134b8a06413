/*
 * Each click here becomes a call on a hook held by UIPlatformHooks, and a hook that is not set
 * makes the click do nothing. Two of the buttons also subscribe to map and sign-in signals in
 * Start, and the handlers switch the button's own object on or off. Those handlers capture this,
 * so OnDestroy drops the subscriptions.
 */
#include "ui/buttons/social_buttons.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"

namespace sy {

SY_REGISTER_COMPONENT(OpenSocialButton);
SY_REGISTER_COMPONENT(OpenSocialLeaderboardButton);
SY_REGISTER_COMPONENT(OpenLocationLeaderboardButton);

namespace {
SocialTimeScope ReadScope(const engine::FieldReader& r) {
    return static_cast<SocialTimeScope>(r.Get<int>("timeScope", static_cast<int>(SocialTimeScope::AllTime)));
}
bool MayShowSocial() {
    return UIPlatformHooks::SocialCanLogin() || UIPlatformHooks::SocialLoggedIn();
}
}  // namespace

// ---- OpenSocialButton

void OpenSocialButton::Read(const engine::FieldReader& r) {
    openPage = static_cast<SocialPage>(r.Get<int>("openPage", 0));
}

void OpenSocialButton::Start() {
    ButtonAction::Start();
    // Subscribed before the early return below, so a button that starts out visible is rechecked
    // on each focus too.
    focused_ = UIMapSignals::OnLocationFocused().Subscribe([this](const UILocationFocus&) { Recheck(); });
    if (MayShowSocial()) return;
    gameObject().SetActive(false);
    loggedIn_ = UIPlatformHooks::OnSocialLoggedIn().Subscribe([this] {
        // One-shot: after the first sign-in, only a location focus rechecks the button.
        loggedIn_.Reset();
        // With no location focused, the object stays inactive until the next focus.
        if (UIMapSignals::FocusedLocation()) Recheck();
    });
}

void OpenSocialButton::Recheck() {
    gameObject().SetActive(MayShowSocial());
}

void OpenSocialButton::OnClick() {
    const UIPlatformHooks& h = UIPlatformHooks::Get();
    const auto& open = openPage == SocialPage::Achievements ? h.openAchievements : h.openLeaderboards;
    if (open) open();
}

void OpenSocialButton::OnDestroy() {
    loggedIn_.Reset();
    focused_.Reset();
}

// ---- OpenSocialLeaderboardButton

void OpenSocialLeaderboardButton::Read(const engine::FieldReader& r) {
    r.Read("leaderboard", leaderboard);
    timeScope = ReadScope(r);
}

void OpenSocialLeaderboardButton::OnClick() {
    if (const auto& open = UIPlatformHooks::Get().openLeaderboard) open(leaderboard, timeScope);
}

// ---- OpenLocationLeaderboardButton

void OpenLocationLeaderboardButton::Read(const engine::FieldReader& r) {
    timeScope = ReadScope(r);
}

void OpenLocationLeaderboardButton::Start() {
    ButtonAction::Start();
    focused_ = UIMapSignals::OnLocationFocused().Subscribe([this](const UILocationFocus& focus) {
        // A city with leaderboard 7 shows the button while social features are available; any
        // other focus stores -1, which hides it.
        leaderboard = focus.isCity && MayShowSocial() ? focus.leaderboard : -1;
        gameObject().SetActive(leaderboard != -1);
    });
    // Losing the focus clears only the id and leaves the object active; the next click finds -1
    // and hides it.
    unfocused_ = UIMapSignals::OnLocationUnfocused().Subscribe([this] { leaderboard = -1; });
}

void OpenLocationLeaderboardButton::OnClick() {
    if (leaderboard == -1) {
        gameObject().SetActive(false);
        return;
    }
    if (const auto& open = UIPlatformHooks::Get().openLeaderboard) open(leaderboard, timeScope);
}

void OpenLocationLeaderboardButton::OnDestroy() {
    focused_.Reset();
    unfocused_.Reset();
}

}  // namespace sy
