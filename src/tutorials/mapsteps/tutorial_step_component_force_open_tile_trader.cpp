/*
 * Grants the trader button one press through a flag in the runner's shared events, and reads the
 * same flag back as the step's progress. The start raises it, the first press lowers it and
 * schedules the trader's state, and IsFinished reports it lowered. The end lowers it as well, so a
 * step cut short leaves no permission behind.
 */
#include "tutorials/mapsteps/tutorial_step_component_force_open_tile_trader.h"

#include "core/routines/coroutine_runner.h"
#include "engine/assets/type_registry.h"
#include "tiles/map_context.h"
#include "tiles/trader/open_tile_trade_button.h"
#include "tutorials/runner/tutorial_runner_context.h"
#include "ui/tweens/ui_show_hide_in_states_except_trader_tutorial.h"
#include "ui/windows/state_manager.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponent_ForceOpenTileTrader);

void TutorialStepComponent_ForceOpenTileTrader::StepStarted(const TutorialStepContext& context) {
    events_ = context.events;
    // Without the runner's events there is no flag to raise, and IsFinished then returns true at
    // once.
    if (!events_) return;
    events_->tutorialAllowsTileTraderToOpen = true;
    // The trader button and the screens kept in sight look again now.
    UIShowHideInStatesExceptTraderTutorial::OnTraderTutorialStepBegan().Invoke();
    if (MapContext* map = context.map.Get()) map->screenGates.OnTutorialStepStarted.Invoke();
    clicked_ = OpenTileTradeButton::OnClickedOpenTileTradeDuringTutorial.Subscribe(
        [this](OpenTileTradeButton& button) {
            // The first press has lowered the flag, so a second one returns here.
            if (!events_ || !events_->tutorialAllowsTileTraderToOpen) return;
            events_->tutorialAllowsTileTraderToOpen = false;
            // A checked reference, as the button may be gone by the time the callback runs.
            const engine::Ref<OpenTileTradeButton> pressed(&button);
            CoroutineRunner::CallbackThisFrame([pressed] {
                const OpenTileTradeButton* b = pressed.Get();
                SimpleState* trader = b ? b->state.state() : nullptr;
                StateManager* states = StateManager::instance();
                if (trader && states) states->ShowState(*trader);
            });
        });
}

bool TutorialStepComponent_ForceOpenTileTrader::IsFinished() const {
    return !events_ || !events_->tutorialAllowsTileTraderToOpen;
}

void TutorialStepComponent_ForceOpenTileTrader::StepEnded(const TutorialStepContext& context) {
    clicked_.Reset();
    // Lowered before the two events below, so their listeners see the closed permission.
    if (events_) events_->tutorialAllowsTileTraderToOpen = false;
    UIShowHideInStatesExceptTraderTutorial::OnTraderTutorialStepBegan().Invoke();
    if (MapContext* map = context.map.Get()) map->screenGates.OnTutorialStepStarted.Invoke();
}

}  // namespace sy
