#pragma once
// Gives the objectives their doors to the tutorials: whether a tutorial is completed, queueing one,
// finishing one without playing it, and the news that a tutorial succeeded. The objective panel, the
// debug options panel and the round's event dressing are not on the map yet, so their hooks stay unset
// and the objectives keep their safe answers. Installed before the first scene loads.
namespace sy {

struct ObjectiveTutorialsLink {
    /// Fills the hooks for the rest of the run (a second call changes nothing).
    static void Install();
    /// Unsets them and stops passing successes on (between tests).
    static void Uninstall();
};

}  // namespace sy
