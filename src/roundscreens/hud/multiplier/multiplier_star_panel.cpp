/*
 * Draws the star-power circle and the net star count in response to star events. A collected star
 * redraws after a delay, a loss redraws at once unless a redraw is pending, and both ask for a
 * pulse. ShowStars reads the star power and stats afresh, so a redraw skipped for a pending one is
 * covered when that one runs.
 */
#include "roundscreens/hud/multiplier/multiplier_star_panel.h"

#include <string>

#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"
#include "round/stars/star_power_controller.h"

namespace sy {

SY_REGISTER_COMPONENT(MultiplierStarPanel);

void MultiplierStarPanel::OnEnable() {
    if (RoundContext* round = RoundContext::Of(*this)) {
        StarEvents& stars = round->stars();
        subscriptions_ += stars.OnStarCollected.Subscribe([this](TrainStarObject*) {
            engine::StartRoutine(*this, DelayedRedraw(collectedStar.delay));
            ScaleStar(collectedStar);
        });
        subscriptions_ +=
            stars.OnStarPowerFilled.Subscribe([this] { engine::StartRoutine(*this, FullBar()); });
        const auto lost = [this] {
            RedrawUnlessPending();
            ScaleStar(lostStar);
        };
        subscriptions_ += stars.OnStarDroppedFromTrain.Subscribe([lost](Train&) { lost(); });
        subscriptions_ += stars.OnStarPowerBarResetDueToMiss.Subscribe([lost](Train&) { lost(); });
        subscriptions_ += stars.OnStarPowerBarResetDueToCrash.Subscribe([lost] { lost(); });
    }
    // The pulse multiplies this stored size, not the current scale, so its frames don't compound.
    if (engine::Transform* star = starTransform.Get()) initialStarSize_ = star->localScale;
    if (engine::ui::Text* text = numStarsText.Get()) text->SetText("0");
    shownStars_ = 0;
}

void MultiplierStarPanel::OnDisable() {
    subscriptions_.Clear();
    // Left true by a pulse that did not reach its end, this flag would make ScaleStar refuse later
    // pulses.
    scalingStar_ = false;
}

void MultiplierStarPanel::LoseStar(int amount) {
    lostStarsStack_.push(amount);
    ShowStars();
}

// Takes back the whole amount of the latest LoseStar, not a single star: after losses of 2 and 3,
// one call leaves 2 lost.
void MultiplierStarPanel::RegainStar() {
    if (!lostStarsStack_.empty()) lostStarsStack_.pop();
    ShowStars();
}

void MultiplierStarPanel::UpdateStars() {
    RedrawUnlessPending();
}

void MultiplierStarPanel::RedrawUnlessPending() {
    if (!updateQueued_) ShowStars();
}

void MultiplierStarPanel::ShowStars() {
    if (engine::ui::Image* fill = circleFill.Get())
        if (const StarPowerController* spc = StarPowerController::instance())
            fill->SetFillAmount(spc->CurrentStarPercent());
    int lost = 0;
    // A std::stack can't be iterated, so a copy is popped and the member stays intact. With 10
    // stars collected and losses of 2 and 3, the count shows 5.
    for (std::stack<int> s = lostStarsStack_; !s.empty(); s.pop())
        lost += s.top();
    const RoundContext* round = RoundContext::Of(*this);
    const LevelStats* stats = round ? round->levelStats() : nullptr;
    shownStars_ = (stats ? stats->starsCollected : 0) - lost;
    if (engine::ui::Text* text = numStarsText.Get()) text->SetText(std::to_string(shownStars_));
}

engine::Routine MultiplierStarPanel::DelayedRedraw(float delay) {
    if (updateQueued_) co_await engine::NextFrame{};
    updateQueued_ = true;
    co_await engine::WaitSeconds{delay};
    ShowStars();
    updateQueued_ = false;
}

engine::Routine MultiplierStarPanel::FullBar() {
    // While this is set, RedrawUnlessPending does nothing, so a loss event doesn't replace the
    // full bar with the real percentage.
    updateQueued_ = true;
    co_await engine::WaitSeconds{collectedStar.delay};
    if (engine::ui::Image* fill = circleFill.Get()) fill->SetFillAmount(1.0f);
    co_await engine::WaitSeconds{holdFullStarBarFor};
    ShowStars();
    updateQueued_ = false;
}

void MultiplierStarPanel::ScaleStar(const StarAnimationData& a) {
    // Pulses don't overlap: a request made while one is running or still in its delay is dropped
    // and not counted in pulses_.
    if (scalingStar_ || !starTransform.Get()) return;
    scalingStar_ = true;
    ++pulses_;
    engine::StartRoutine(*this, Pulse(a));
}

engine::Routine MultiplierStarPanel::Pulse(StarAnimationData a) {
    co_await engine::WaitSeconds{a.delay};
    // Time advances before the curve is read, so the last step lands past the end. With a duration
    // of 0.3 and frames of 0.125, t runs 0.125, 0.25, 0.375, and the last read is at 1.25. A zero
    // duration reads the curve at 1 instead of dividing by zero.
    for (float t = 0.0f; t <= a.duration;) {
        t += engine::Time::deltaTime();
        if (engine::Transform* star = starTransform.Get())
            star->localScale =
                initialStarSize_ * a.sizeCurve.Evaluate(a.duration > 0.0f ? t / a.duration : 1.0f);
        if (t > a.duration) break;
        co_await engine::NextFrame{};
    }
    scalingStar_ = false;
}

}  // namespace sy
