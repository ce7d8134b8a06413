#pragma once
// The tutorials' steps and triggers that reach the platform's services. A request for notification
// permission goes to the notification controller: a player who refused before is not asked again, and on
// the desktop (libnotify needs no permission) the request is granted at once and recorded as made now. A
// request for a rating goes to the rate-the-app controller. Each request is logged; without its controller
// (before the boot made it) it is logged and dropped. Installed by the game's assembly before the first scene
// loads.
namespace sy {

struct TutorialRunnerEvents;

struct TutorialPlatformServicesLink {
    /// Fills the platform's services of the runners' shared state `events`.
    static void Install(TutorialRunnerEvents& events);
};

}  // namespace sy
