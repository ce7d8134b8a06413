/*
 * Passes the scoring system's multiplier to a text component, which filters repeats and does the
 * pulsing. Start pushes the current value, or 1 when there is no scoring system, then follows
 * updates until OnDestroy.
 */
#include "roundscreens/hud/multiplier/hud_multiplier_view.h"

#include "engine/assets/type_registry.h"
#include "round/scoring/game_scoring_system.h"
#include "roundscreens/hud/multiplier/multiplier_text.h"

namespace sy {

SY_REGISTER_COMPONENT(HudMultiplierView);

void HudMultiplierView::Start() {
    const GameScoringSystem* scoring = GameScoringSystem::instance();
    if (MultiplierText* t = text.Get()) t->SetValue(scoring ? scoring->scoreMultiplier() : 1);
    changed_ = GameScoringSystem::OnMultiplierUpdated.Subscribe([this](int value, int) {
        if (MultiplierText* t = text.Get()) t->SetValue(value);
    });
}

void HudMultiplierView::OnDestroy() {
    changed_ = {};
}

}  // namespace sy
