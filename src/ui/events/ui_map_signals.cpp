/*
 * Holds the events and the state queries through which UI code hears from the map. Events and
 * sources are function-local statics, built on first use, so subscribing does not depend on the
 * order in which files initialise their globals.
 */
#include "ui/events/ui_map_signals.h"

namespace sy {

namespace {
struct Sources {
    std::function<bool()> layoutValid;
    std::function<bool()> tutorialRunning;
    std::function<std::optional<UILocationFocus>()> focused;
};
Sources& TheSources() {
    static Sources s;
    return s;
}
}  // namespace

// Each expansion defines one accessor with its own static event, so all callers of a name share
// it; a signal listed without types carries no arguments.
#define SY_UI_SIGNAL(name, ...)                        \
    engine::Event<__VA_ARGS__>& UIMapSignals::name() { \
        static engine::Event<__VA_ARGS__> e;           \
        return e;                                      \
    }
SY_UI_SIGNAL(OnEnterEditLayoutMode)
SY_UI_SIGNAL(OnUpdatedCost, bool)
SY_UI_SIGNAL(OnAutoClearStarted)
SY_UI_SIGNAL(OnAutoClearFinished)
SY_UI_SIGNAL(OnFadeIntoLocationTransition)
SY_UI_SIGNAL(OnPiecePickedUp)
SY_UI_SIGNAL(OnPieceFinishedDrag)
SY_UI_SIGNAL(OnLocationFocused, const UILocationFocus&)
SY_UI_SIGNAL(OnLocationUnfocused)
#undef SY_UI_SIGNAL

void UIMapSignals::SetLayoutValidSource(std::function<bool()> source) {
    TheSources().layoutValid = std::move(source);
}

bool UIMapSignals::IsCurrentLayoutValid() {
    const auto& s = TheSources().layoutValid;
    // An unset source gives true here but false in IsMapTutorialRunning, so with neither set
    // nothing blocks the trader button.
    return !s || s();
}

void UIMapSignals::SetMapTutorialRunningSource(std::function<bool()> source) {
    TheSources().tutorialRunning = std::move(source);
}

bool UIMapSignals::IsMapTutorialRunning() {
    const auto& s = TheSources().tutorialRunning;
    return s && s();
}

void UIMapSignals::SetFocusedLocationSource(std::function<std::optional<UILocationFocus>()> source) {
    TheSources().focused = std::move(source);
}

std::optional<UILocationFocus> UIMapSignals::FocusedLocation() {
    const auto& s = TheSources().focused;
    return s ? s() : std::nullopt;
}

// Clears the three sources only; event subscriptions stay in place.
void UIMapSignals::ResetSources() {
    TheSources() = {};
}

}  // namespace sy
