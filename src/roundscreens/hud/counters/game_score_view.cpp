/*
 * Passes the score from the statistics to the label in three steps: a carriage's exit starts a
 * routine, the routine sets the target a frame later, and Update moves the shown number towards
 * it.
 */
#include "roundscreens/hud/counters/game_score_view.h"

#include "engine/assets/type_registry.h"
#include "engine/time/time.h"
#include "engine/ui/text/text.h"
#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"
#include "roundscreens/hud/counters/hud_number_format.h"
#include "trains/carriage/carriage.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(GameScoreView);

void GameScoreView::Start() {
    fluidScoreValue_.SetValue(0);
    if (engine::ui::Text* label = valueLabel.Get()) label->SetText("0");
}

void GameScoreView::OnEnable() {
    exited_ = TrainsRound::Of(*this).parts.OnCarriageExited.Subscribe(
        [this](Carriage&) { engine::StartRoutine(*this, TakeScoreNextFrame()); });
}

void GameScoreView::OnDisable() {
    exited_ = {};
}

engine::Routine GameScoreView::TakeScoreNextFrame() {
    co_await engine::NextFrame{};
    // Looked up after the wait, so the round and score are those of the later frame. When several
    // carriages leave together, each routine sets the same kind of full total, and nothing is
    // added twice.
    const RoundContext* round = RoundContext::Of(*this);
    if (const LevelStats* stats = round ? round->levelStats() : nullptr)
        fluidScoreValue_.SetTarget(stats->scoreInRound);
}

void GameScoreView::Update() {
    // The label is rewritten only on frames where the display's Update returns true.
    if (!fluidScoreValue_.Update(engine::Time::deltaTime() * 3.0f)) return;
    if (engine::ui::Text* label = valueLabel.Get()) label->SetText(hud::FormatN0(fluidScoreValue_.value()));
}

}  // namespace sy
