/*
 * Shows the round's coins through a FluidNumberDisplay that lags behind the real total. A landing
 * fly-in only moves the target to the statistics' current value, and Update then advances the
 * number and writes the label.
 */
#include "roundscreens/hud/counters/coins_collected_view.h"

#include <string>

#include "economy/currency/currency_collection_animation.h"
#include "engine/assets/type_registry.h"
#include "engine/time/time.h"
#include "engine/ui/text/text.h"
#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"

namespace sy {

SY_REGISTER_COMPONENT(CoinsCollectedView);

void CoinsCollectedView::Start() {
    numberDisplay = FluidNumberDisplay();
    if (engine::ui::Text* text = label.Get()) text->SetText("0");
}

void CoinsCollectedView::OnEnable() {
    // Any landing (any slot, any currency) re-reads the round's coins: the count follows the fly-ins.
    landed_ = economy::CurrencyCollectionAnimation::OnCurrencyCollectionAnimationFinished.Subscribe(
        [this](CurrencyQueueID, const economy::Currency&) {
            const RoundContext* round = RoundContext::Of(*this);
            // Sets the full total instead of adding an amount, so several landings in a row cannot
            // count a coin twice. With no round or statistics the old target stays.
            if (const LevelStats* stats = round ? round->levelStats() : nullptr)
                numberDisplay.SetTarget(stats->coinsThisRound());
        });
}

void CoinsCollectedView::OnDisable() {
    landed_ = {};
}

void CoinsCollectedView::Update() {
    // Scaled time sets the pace: at the default speed of 2, a frame of 0.02 s advances the count
    // by 0.04 s.
    numberDisplay.Update(engine::Time::deltaTime() * displayUpdateSpeed);
    if (engine::ui::Text* text = label.Get()) text->SetText(std::to_string(numberDisplay.value()));
}

}  // namespace sy
