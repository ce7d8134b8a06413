/*
 * Supplies the UI with the platform functions it calls through UIPlatformHooks: the social sign-in
 * and boards, the back end's state, feedback, store review and the alert for a missing network.
 * Install relays the two sign-in events and fills the hooks, and Uninstall undoes both. Hooks that
 * need a singleton's instance look it up at each call, so they can be installed before it exists;
 * until then they answer false or empty, or do nothing.
 */
#include "game/ui_platform_hooks_link.h"

#include "backend/back_end.h"
#include "game/platform/internet_unavailable_alert.h"
#include "game/platform/rate_the_app_controller.h"
#include "presentation/map/promo/ui_promo_button.h"
#include "services/social/zintu_social.h"
#include "ui/events/ui_platform_hooks.h"

namespace sy {
namespace {

// Holds the relay of the login event, made on first use. Its active state also tells Install that
// the hooks are already in place.
engine::Subscription& SignInRelay() {
    static engine::Subscription relay;
    return relay;
}

// Kept apart from SignInRelay, so Uninstall has to reset both.
engine::Subscription& SignInFailedRelay() {
    static engine::Subscription relay;
    return relay;
}

/// The scores with their players' names, as the leaderboard tables show them.
std::vector<SocialBoardScore> BoardScoresWithNames(const std::vector<SocialScore>& scores,
                                                   const std::vector<SocialProfile>& profiles) {
    std::vector<SocialBoardScore> out;
    for (const SocialScore& s : scores) {
        // The row starts with no name and both flags false, and a score without a matching profile
        // keeps them. A score of 500 at rank 3 still gets its row then, with its user id and
        // userFound false, so no score is lost from the table.
        SocialBoardScore row{s.userId, {}, s.value, s.rank, false, false};
        if (const std::optional<SocialProfile> user = ZintuSocial::GetUserWithID(profiles, s.userId)) {
            // A player who has set no name is shown by id, as the game services name the local player.
            row.name = user->userName.empty() ? user->id : user->userName;
            row.userFound = true;
            row.isLocalUser = ZintuSocial::IsLoggedInUser(*user);
        }
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace

void UIPlatformHooksLink::Install() {
    // A second call while the relay is active changes nothing, so the UI does not hear a login
    // twice and the hooks are not overwritten.
    if (SignInRelay().IsActive()) return;
    // The UI's own event is raised in turn, so its listeners need not know ZintuSocial.
    SignInRelay() = ZintuSocial::OnLoggedIn.Subscribe([] { UIPlatformHooks::OnSocialLoggedIn().Invoke(); });
    SignInFailedRelay() =
        ZintuSocial::OnLoginFailed.Subscribe([] { UIPlatformHooks::OnSocialLoginFailed().Invoke(); });

    UIPlatformHooks& h = UIPlatformHooks::Get();
    h.socialLoggedIn = [] {
        const ZintuSocial* social = ZintuSocial::instance();
        return social && social->IsLoggedIn();
    };
    // CanLogin is a static call, so the instance is tested first to answer false while there is no
    // social object.
    h.socialCanLogin = [] { return ZintuSocial::instance() && ZintuSocial::CanLogin(); };
    h.openAchievements = [] {
        if (ZintuSocial* social = ZintuSocial::instance()) social->ShowAchievementsUI();
    };
    h.openLeaderboards = [] {
        if (ZintuSocial* social = ZintuSocial::instance()) social->ShowLeaderboardUI();
    };
    // The board comes as a plain number and the time scope as the UI's own enum. Both are cast by
    // value, so SocialTimeScope and LeaderboardTimeScope must keep the same numbering; reordering
    // one alone would open the wrong time span.
    h.openLeaderboard = [](int leaderboard, SocialTimeScope scope) {
        if (ZintuSocial* social = ZintuSocial::instance())
            social->OpenLeaderboard(static_cast<LeaderboardId>(leaderboard),
                                    static_cast<LeaderboardTimeScope>(static_cast<int>(scope)));
    };
    h.forceOpenLeaderboard = [](int leaderboard, SocialTimeScope scope) {
        if (ZintuSocial* social = ZintuSocial::instance())
            social->ForceOpenLeaderboard(static_cast<LeaderboardId>(leaderboard),
                                         static_cast<LeaderboardTimeScope>(static_cast<int>(scope)));
    };
    h.socialLogin = [] {
        if (ZintuSocial* social = ZintuSocial::instance()) social->DoLogin();
    };
    // Guarded like socialCanLogin: without a social object no login can be under way.
    h.socialLoggingIn = [] { return ZintuSocial::instance() && ZintuSocial::IsLoggingIn(); };
    h.socialUserName = [] { return ZintuSocial::GetUserName(); };
    h.downloadScores = [](int leaderboard, SocialTimeScope scope, bool friendsOnly,
                          std::function<void(std::vector<SocialBoardScore>)> done) {
        ZintuSocial* social = ZintuSocial::instance();
        if (!social) {
            // The callback is answered with an empty list even without a social object, so a
            // caller waiting for the scores is not left waiting.
            done({});
            return;
        }
        social->DownloadScoresForLevel(
            static_cast<LeaderboardId>(leaderboard),
            static_cast<LeaderboardTimeScope>(static_cast<int>(scope)),
            friendsOnly ? LeaderboardUserScope::FriendsOnly : LeaderboardUserScope::Global,
            [done](std::vector<SocialScore> scores, std::vector<SocialProfile> profiles) {
                done(BoardScoresWithNames(scores, profiles));
            });
    };
    h.backendLoggedIn = [] {
        const BackEnd* backEnd = BackEnd::instance();
        return backEnd && backEnd->IsLoggedIn();
    };
    h.backendPlayerId = []() -> std::string {
        const BackEnd* backEnd = BackEnd::instance();
        // An empty id means there is no back end.
        return backEnd ? backEnd->playFabId() : std::string();
    };
    h.openFeedbackEmail = [](const std::string& extra) {
        if (RateTheAppController* rate = RateTheAppController::instance())
            rate->OpenFeedbackEmail(RateTheAppController::EmailType::FEEDBACK, extra);
    };
    h.openStoreReview = [] {
        if (RateTheAppController* rate = RateTheAppController::instance()) rate->OpenAppStoreReview();
    };
    // The game reaches the network through its back end: without one configured, or when its last call
    // got no answer, the features that need the network say so.
    h.networkReachable = [] {
        const BackEnd* backEnd = BackEnd::instance();
        return backEnd && backEnd->IsNetworkReachable();
    };
    h.showInternetUnavailable = [] { InternetUnavailableAlert::Show(); };
    h.showInternetUnavailableThen = [](std::function<void()> answered) {
        // The alert's result is dropped: whichever way the player answers, the continuation runs
        // once the alert reports back. An empty function is allowed and skipped.
        InternetUnavailableAlert::Show([answered = std::move(answered)](AlertResult) {
            if (answered) answered();
        });
    };
}

void UIPlatformHooksLink::Uninstall() {
    // Resetting the login relay is what lets a later Install run in full; if it stayed active,
    // Install would return early and leave the cleared hooks unfilled.
    SignInRelay().Reset();
    SignInFailedRelay().Reset();
    UIPlatformHooks::Reset();
}
}  // namespace sy
