#include "game/ui_platform_hooks_link.h"

#include "backend/back_end.h"
#include "engine/app/application.h"
#include "presentation/map/promo/ui_promo_button.h"
#include "services/internet_unavailable_alert.h"
#include "services/rate_the_app_controller.h"
#include "services/social/zintu_social.h"
#include "ui/events/ui_platform_hooks.h"

namespace sy {
namespace {

engine::Subscription& SignInRelay() {
    static engine::Subscription relay;
    return relay;
}

}  // namespace

void UIPlatformHooksLink::Install() {
    if (SignInRelay().IsActive()) return;
    SignInRelay() = ZintuSocial::OnLoggedIn.Subscribe([] { UIPlatformHooks::OnSocialLoggedIn().Invoke(); });

    UIPlatformHooks& h = UIPlatformHooks::Get();
    h.socialLoggedIn = [] {
        const ZintuSocial* social = ZintuSocial::instance();
        return social && social->IsLoggedIn();
    };
    h.socialCanLogin = [] { return ZintuSocial::instance() && ZintuSocial::CanLogin(); };
    h.openAchievements = [] {
        if (ZintuSocial* social = ZintuSocial::instance()) social->ShowAchievementsUI();
    };
    h.openLeaderboards = [] {
        if (ZintuSocial* social = ZintuSocial::instance()) social->ShowLeaderboardUI();
    };
    h.openLeaderboard = [](int leaderboard, SocialTimeScope scope) {
        if (ZintuSocial* social = ZintuSocial::instance())
            social->OpenLeaderboard(static_cast<LeaderboardId>(leaderboard),
                                    static_cast<LeaderboardTimeScope>(static_cast<int>(scope)));
    };
    h.backendLoggedIn = [] {
        const BackEnd* backEnd = BackEnd::instance();
        return backEnd && backEnd->IsLoggedIn();
    };
    h.backendPlayerId = []() -> std::string {
        const BackEnd* backEnd = BackEnd::instance();
        return backEnd ? backEnd->playFabId() : std::string();
    };
    h.openFeedbackEmail = [](const std::string& extra) {
        if (RateTheAppController* rate = RateTheAppController::instance())
            rate->OpenFeedbackEmail(RateTheAppController::EmailType::FEEDBACK, extra);
    };
    // The game reaches the network through its back end: without one configured, or when its last call
    // got no answer, the features that need the network say so.
    h.networkReachable = [] {
        const BackEnd* backEnd = BackEnd::instance();
        return backEnd && backEnd->IsNetworkReachable();
    };
    h.showInternetUnavailable = [] { InternetUnavailableAlert::Show(); };
    UIPromoButton::HasNetworkConnection() = [] { return UIPlatformHooks::NetworkReachable(); };
}

void UIPlatformHooksLink::Uninstall() {
    SignInRelay().Reset();
    UIPlatformHooks::Reset();
    UIPromoButton::HasNetworkConnection() = nullptr;
}

namespace {

[[maybe_unused]] const bool kUIPlatformHooksLinked =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine&) { UIPlatformHooksLink::Install(); });

}  // namespace
}  // namespace sy
