/*
 * Decides whether the boot goes straight into a round, and starts it. The check is a coroutine
 * that waits in turn for the shortcut manager, the objectives and the save, and leaves its answer
 * in cityToLoad and isFirstBootForPlayer. The boot loader reads these afterwards through
 * IsFirstBoot and LoadToGameplayScene, so the check has to finish first. The state and round
 * providers sit in static slots and have to be set before they are needed.
 */
#include "core/boot/load_to_gameplay_if_wanted.h"

#include "core/boot/application_shortcut_manager.h"
#include "core/boot/loading_bar_display.h"
#include "engine/log/log.h"

namespace sy {
namespace {
// Set once by the subsystems that own the state (and by tests).
std::shared_ptr<IFirstStartState>& FirstStartSlot() {
    static std::shared_ptr<IFirstStartState> state;
    return state;
}
std::shared_ptr<IRoundLaunch>& RoundLaunchSlot() {
    static std::shared_ptr<IRoundLaunch> launch;
    return launch;
}
}  // namespace

void LoadToGameplayIfWanted::SetFirstStartState(std::shared_ptr<IFirstStartState> state) {
    FirstStartSlot() = std::move(state);
}

void LoadToGameplayIfWanted::SetRoundLaunch(std::shared_ptr<IRoundLaunch> launch) {
    RoundLaunchSlot() = std::move(launch);
}

IFirstStartState* LoadToGameplayIfWanted::firstStartState() {
    return FirstStartSlot().get();
}

void LoadToGameplayIfWanted::AfterFirstSceneLoad() {
    SafeInit();
}

bool LoadToGameplayIfWanted::LoadToGameplayScene() {
    if (cityToLoad.empty()) return false;
    IRoundLaunch* launch = RoundLaunchSlot().get();
    if (!launch) {
        engine::Log::Error("Cannot start the round of {0}: nothing prepares rounds yet", cityToLoad);
        return false;
    }
    // The round is prepared before the scene change is requested, so its configuration is in place
    // when the game scene loads. The true below means that the change was requested; LoadScene can
    // still refuse it.
    launch->PrepareRound(cityToLoad);
    LoadingBarDisplay::LoadScene(Scenes::Game);
    return true;
}

engine::Routine LoadToGameplayIfWanted::CheckIfWeShouldLoadGameplaySceneCoroutine() {
    // Waits are awaited as named objects: GCC 12 destroys a temporary awaiter twice inside a coroutine.
    engine::WaitUntil shortcutsExist{[] { return ApplicationShortcutManager::instance() != nullptr; }};
    co_await shortcutsExist;
    // This raw pointer is used across all the waits below, so the provider must stay in its slot
    // until the check ends.
    IFirstStartState* state = firstStartState();
    if (!state) {
        engine::Log::Warning("No player state to decide a first start from: no round at boot");
        co_return;
    }
    engine::WaitUntil objectivesReady{[state] { return state->IsObjectiveSystemInitialised(); }};
    co_await objectivesReady;

    bool cityChosenByShortcut = false;
    ApplicationShortcutManager* shortcuts = ApplicationShortcutManager::instance();
    // Shortcuts of other kinds are left pending for their own readers.
    if (shortcuts && shortcuts->HasShortcut() &&
        shortcuts->GetShortcut() == ApplicationShortcutType::PlayObjective) {
        // Objectives that have become due are handed out first, so that one of them can supply the
        // city.
        state->CheckForNewObjectives();
        const std::string home = state->FirstActiveObjectiveHomeCity();
        if (!home.empty()) {
            cityToLoad = home;
            cityChosenByShortcut = true;
            // Used up only once a city is found. Without one the shortcut stays pending and the
            // first-start test below still runs.
            shortcuts->UseShortcut();
        }
    }

    // Waited for even when the shortcut chose the city, because preparing the round writes to the
    // save.
    engine::WaitUntil saveReady{[state] { return state->IsPlayerProgressionReady(); }};
    co_await saveReady;
    if (cityChosenByShortcut) co_return;
    // Either sign marks a returning player. Zero purchases and too small a balance prove nothing
    // alone, so the played round and the tutorial are checked next.
    if (state->GachaPurchaseCount() != 0 || state->CanAffordGachaPurchase()) co_return;
    if (state->HasPlayedARound()) co_return;

    const std::string city = state->LookupCityFromName(FIRST_CITY_NAME);
    if (city.empty()) {
        // cityToLoad is still empty here, so IsFirstBoot stays false and the boot loads its normal
        // scene.
        isFirstBootForPlayer = true;
        engine::Log::Error("First start, but there is no city '{0}' for its first round: no round at boot",
                           FIRST_CITY_NAME);
        co_return;
    }
    if (state->HasFirstConnectionTutorialBeenCompleted(city)) co_return;  // the first start was given before
    isFirstBootForPlayer = true;
    cityToLoad = city;
    // Marked now, not when the round ends, so the next check on this save stops at the tutorial
    // test above.
    state->MarkFirstConnectionTutorialAsFinished(city);
}

}  // namespace sy
