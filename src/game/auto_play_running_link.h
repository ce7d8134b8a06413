#pragma once
// Tells the services that must stand aside for the automated player whether it runs: a rewarded advert
// counts as watched at once without being shown, the store review prompt is never asked for, and alerts
// on button presses and the debug save tools do nothing, so that a run of synthetic taps cannot open a
// dialog nobody answers or send a save. Each service reads the controller's running switch through its
// own hook; installed before the first scene loads. The player may start only when the command line asks
// for it or the build includes the debug tools, so a player's build never counts adverts as watched.
namespace sy {

struct AutoPlayRunningLink {
    /// Points the hooks at the automated player's running switch (a second call changes nothing).
    static void Install();
    /// Unsets them again (between tests).
    static void Uninstall();
};

}  // namespace sy
