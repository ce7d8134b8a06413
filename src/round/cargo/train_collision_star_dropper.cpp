/*
 * Turns the round statistics' loss and salvage events into stars that drop and are collected back,
 * using the Drop and Recollect steps of its base class. SetRound has to come before
 * ListenToEvents, which finds the statistics through the round. The two hooks at the end keep the
 * multiplier panel's stack of losses in step with the stars.
 */
#include "round/cargo/train_collision_star_dropper.h"

#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_config.h"
#include "engine/tween/tween_handle.h"
#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"

namespace sy {

SY_REGISTER_COMPONENT(TrainCollisionStarDropper);

void TrainCollisionStarDropper::SetRound(RoundContext& round) {
    round_ = &round;
}

void TrainCollisionStarDropper::ListenToEvents() {
    const RoundContext* round = round_.Get();
    // Without a round or its statistics nothing is subscribed, and no later attempt is made here.
    if (LevelStats* stats = round ? round->levelStats() : nullptr) {
        subscriptions_ += stats->OnLostCollectedCargo.Subscribe(
            [this](LevelStats& lost) { HandleLostCollectedCargo(lost.starsDroppedFromTrains); });
        // A salvage gives the lost cargo back as it begins: the dropped stars fly home with it.
        subscriptions_ += stats->OnReclaimLostCargo.Subscribe([this](LevelStats&) { Recollect(); });
    }
}

void TrainCollisionStarDropper::RemoveEvents() {
    // The handlers capture this object, so they must be gone before it is.
    subscriptions_.Clear();
}

void TrainCollisionStarDropper::HandleLostCollectedCargo(int starsDroppedFromTrains) {
    if (CanCreateStars()) Drop(starsDroppedFromTrains);
}

RoundStarsMultiplierPanel* TrainCollisionStarDropper::Panel() const {
    // A panel set directly wins over the round's. With neither, the callers skip only the panel
    // update.
    if (starsMultiplier) return starsMultiplier;
    const RoundContext* round = round_.Get();
    return round ? round->starsMultiplierPanel() : nullptr;
}

void TrainCollisionStarDropper::OnDropped(engine::Transform&, int amount) {
    engine::Tween::To(transform(), starCreateScaleTween.duration,
                      engine::TweenConfig()
                          .Scale(starCreateScaleTween.scale, true)
                          .SetEaseType(starCreateScaleTween.easing));
    if (RoundStarsMultiplierPanel* panel = Panel()) panel->PushLoss(amount);
}

void TrainCollisionStarDropper::OnRecollected() {
    // The panel is not told which star came back: with losses of 3 and then 5 pushed, the first
    // star collected takes off the 5.
    if (RoundStarsMultiplierPanel* panel = Panel()) panel->PopLoss();
}

}  // namespace sy
