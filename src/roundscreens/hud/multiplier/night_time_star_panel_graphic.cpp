/*
 * Fades a graphic between two theme colours, chosen by whether the round's stats count any star
 * dropped from a train. OnStartTheme sets the first tint and subscribes to the star events; those
 * ask for a short fade one frame later, while enabling applies the colour with no fade time.
 */
#include "roundscreens/hud/multiplier/night_time_star_panel_graphic.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/graphics/graphic.h"
#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"
#include "round/stars/star_power_controller.h"

namespace sy {

SY_REGISTER_COMPONENT(NightTimeStarPanelGraphic);

engine::Color NightTimeStarPanelGraphic::Colour() const {
    const RoundContext* round = RoundContext::Of(*this);
    // Without a round or stats the choice falls to themeColour.
    const LevelStats* stats = round ? round->levelStats() : nullptr;
    return stats && stats->starsDroppedFromTrains > 0 ? themeColourNot100.value(*this)
                                                      : themeColour.value(*this);
}

void NightTimeStarPanelGraphic::OnStartTheme() {
    // An unassigned reference falls back to the graphic on this component's own object.
    if (!graphic.Get()) graphic = GetComponent<engine::ui::Graphic>();
    if (engine::ui::Graphic* g = graphic.Get()) {
        g->SetColor(engine::Color::White());
        g->SetTint(Colour());
    }
    RoundContext* round = RoundContext::Of(*this);
    if (!round) return;
    StarEvents& stars = round->stars();
    subscriptions_ += stars.OnStarCollected.Subscribe([this](TrainStarObject*) { AskForUpdate(); });
    subscriptions_ += stars.OnStarDroppedFromTrain.Subscribe([this](Train&) { AskForUpdate(); });
    subscriptions_ += stars.OnStarPowerBarResetDueToCrash.Subscribe([this] { AskForUpdate(); });
    subscriptions_ += stars.OnStarPowerBarResetDueToMiss.Subscribe([this](Train&) { AskForUpdate(); });
}

void NightTimeStarPanelGraphic::OnEnable() {
    UpdateColours(true);
}

void NightTimeStarPanelGraphic::OnDestroy() {
    ThemeToggleBehaviour::OnDestroy();
    subscriptions_.Clear();
}

void NightTimeStarPanelGraphic::UpdateColours(bool instant) {
    if (engine::ui::Graphic* g = graphic.Get())
        g->CrossFadeColor(Colour(), instant ? 0.0f : 0.1f, true, true);
}

void NightTimeStarPanelGraphic::AskForUpdate() {
    // Requests made while inactive are dropped; OnEnable catches up by applying the current
    // colour.
    if (isActiveAndEnabled()) engine::StartRoutine(*this, UpdateNextFrame());
}

engine::Routine NightTimeStarPanelGraphic::UpdateNextFrame() {
    // The wait lets the other handlers of the same event finish first, so Colour() reads updated
    // stats whatever order the handlers run in.
    co_await engine::NextFrame{};
    UpdateColours(false);
}

}  // namespace sy
