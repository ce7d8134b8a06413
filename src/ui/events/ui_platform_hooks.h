#pragma once
// What the UI kit's buttons and debug controls ask of the services above it: the automated player, the
// platform's game services (sign-in, leaderboards, achievements), the back end, the feedback mail, the
// network and the graphics quality levels. The platform services fill these when they start; an unset hook
// answers as a desktop build without those services would (nobody signed in, nothing opened, no automated
// player, network up).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/event/event.h"

namespace sy {

/// The time scope of a leaderboard view.
enum class SocialTimeScope { Today = 0, Week = 1, AllTime = 2 };

/// One downloaded leaderboard score with its player's name (`userFound` false when no profile of that
/// player came with it).
struct SocialBoardScore {
    std::string userId;
    std::string name;
    std::int64_t score = 0;
    std::int64_t rank = 0;
    bool isLocalUser = false;
    bool userFound = false;
};

struct UIPlatformHooks {
    std::function<bool()> autoPlayRunning;

    std::function<bool()> socialLoggedIn;
    std::function<bool()> socialCanLogin;
    std::function<void()> openAchievements;
    std::function<void()> openLeaderboards;
    std::function<void(int leaderboard, SocialTimeScope scope)> openLeaderboard;
    /// Opens that board's own screen even when nobody is signed in.
    std::function<void(int leaderboard, SocialTimeScope scope)> forceOpenLeaderboard;
    /// Starts an interactive sign-in; its end raises OnSocialLoggedIn or OnSocialLoginFailed.
    std::function<void()> socialLogin;
    std::function<bool()> socialLoggingIn;
    /// The signed-in player's name on the game service.
    std::function<std::string()> socialUserName;
    /// The top scores of a board for the period, of friends or of everyone; answers on the main thread, at
    /// once with nothing when nobody is signed in.
    std::function<void(int leaderboard, SocialTimeScope scope, bool friendsOnly,
                       std::function<void(std::vector<SocialBoardScore>)> done)>
        downloadScores;

    std::function<bool()> backendLoggedIn;
    std::function<std::string()> backendPlayerId;
    /// Makes the long-lived services exist (clock, localisation, device and install ids, back end, save
    /// owner), for a debug scene started on its own.
    std::function<void()> ensureServices;

    /// Opens the feedback e-mail with this extra text.
    std::function<void(const std::string& extraText)> openFeedbackEmail;
    /// Opens the store's review page of the game (and records the review).
    std::function<void()> openStoreReview;
    std::function<bool()> networkReachable;
    std::function<void()> showInternetUnavailable;
    /// The same alert; `answered` is called once the player has closed it.
    std::function<void(std::function<void()> answered)> showInternetUnavailableThen;

    /// The graphics quality levels by name, the one in use, and switching to another.
    std::function<std::vector<std::string>()> qualityLevelNames;
    std::function<int()> qualityLevel;
    std::function<void(int level)> setQualityLevel;

    static UIPlatformHooks& Get();
    /// Every hook unset (between tests).
    static void Reset();
    /// Raised by the game services when the player signs in.
    static engine::Event<>& OnSocialLoggedIn();
    /// Raised by the game services when a sign-in fails.
    static engine::Event<>& OnSocialLoginFailed();

    // The answers, with their fallbacks.
    static bool AutoPlayRunning();
    static bool SocialLoggedIn();
    static bool SocialCanLogin();
    static bool SocialLoggingIn();
    static std::string SocialUserName();
    static bool BackendLoggedIn();
    static std::string BackendPlayerId();
    static bool NetworkReachable();
};

}  // namespace sy
