#pragma once
// Answers the UI kit's platform questions from the services that own them: the platform sign-in (whether
// the player is signed in or may sign in, the achievements and leaderboard pages, the signed-in event),
// the back end's login and player id, and the feedback e-mail. The automated player, the network check
// and the graphics quality levels have no owner here and keep the kit's desktop answers. Installed before
// the first scene loads.
namespace sy {

struct UIPlatformHooksLink {
    /// Fills the hooks for the rest of the run (a second call changes nothing).
    static void Install();
    /// Unsets the hooks and stops passing the sign-in on (between tests).
    static void Uninstall();
};

}  // namespace sy
