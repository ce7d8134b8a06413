#pragma once
// What the UI kit's buttons and debug controls ask of the services above it: the automated player, the
// platform's game services (sign-in, leaderboards, achievements), the back end, the feedback mail, the
// network and the graphics quality levels. The platform services fill these when they start; an unset hook
// answers as a desktop build without those services would (nobody signed in, nothing opened, no automated
// player, network up).
#include <functional>
#include <string>
#include <vector>

#include "engine/event/event.h"

namespace sy {

/// The time scope of a leaderboard view.
enum class SocialTimeScope { Today = 0, Week = 1, AllTime = 2 };

struct UIPlatformHooks {
    std::function<bool()> autoPlayRunning;

    std::function<bool()> socialLoggedIn;
    std::function<bool()> socialCanLogin;
    std::function<void()> openAchievements;
    std::function<void()> openLeaderboards;
    std::function<void(int leaderboard, SocialTimeScope scope)> openLeaderboard;

    std::function<bool()> backendLoggedIn;
    std::function<std::string()> backendPlayerId;
    /// Makes the long-lived services exist (clock, localisation, device and install ids, back end, save
    /// owner), for a debug scene started on its own.
    std::function<void()> ensureServices;

    /// Opens the feedback e-mail with this extra text.
    std::function<void(const std::string& extraText)> openFeedbackEmail;
    std::function<bool()> networkReachable;
    std::function<void()> showInternetUnavailable;

    /// The graphics quality levels by name, the one in use, and switching to another.
    std::function<std::vector<std::string>()> qualityLevelNames;
    std::function<int()> qualityLevel;
    std::function<void(int level)> setQualityLevel;

    static UIPlatformHooks& Get();
    /// Every hook unset (between tests).
    static void Reset();
    /// Raised by the game services when the player signs in.
    static engine::Event<>& OnSocialLoggedIn();

    // The answers, with their fallbacks.
    static bool AutoPlayRunning();
    static bool SocialLoggedIn();
    static bool SocialCanLogin();
    static bool BackendLoggedIn();
    static std::string BackendPlayerId();
    static bool NetworkReachable();
};

}  // namespace sy
