#include "game/ui_platform_hooks_link.h"

#include "backend/back_end.h"
#include "engine/app/application.h"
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
}

void UIPlatformHooksLink::Uninstall() {
    SignInRelay().Reset();
    UIPlatformHooks::Reset();
}

namespace {

[[maybe_unused]] const bool kUIPlatformHooksLinked =
    engine::Application::RegisterBeforeSceneLoad([](engine::Engine&) { UIPlatformHooksLink::Install(); });

}  // namespace
}  // namespace sy
