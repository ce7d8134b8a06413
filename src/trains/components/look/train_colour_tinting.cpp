/*
 * Keeps a list of tints and paints the locomotive's primary material from the winning one at each
 * update. Each paint starts from the locomotive's default colour, so tints do not build up from
 * frame to frame. Once the list is empty nothing more is painted, and the last colour stays until
 * a reset. Clean-up and the locomotive's exit both do that reset.
 */
#include "trains/components/look/train_colour_tinting.h"

#include <algorithm>
#include <climits>

#include "engine/render/assets/material.h"
#include "engine/time/time.h"
#include "trains/component_base/train_component_types.h"
#include "trains/data/component_tint_data.h"
#include "trains/train_host.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainColourTinting);

void TrainColourTinting::AttachedToTrain(ITrainHost& t, const std::shared_ptr<TrainComponentData>&) {
    if (TrainsRound::IsEffectSwitchedOff(t.trainBehaviour(), TINT_EFFECT)) {
        t.RemoveTrainComponent(*this);
        return;
    }
    // Waits for the train to be initialised before it listens for the locomotive's exit, and drops
    // this subscription on its first call.
    postInitialiseSubscription_ = t.OnPostInitialise().Subscribe([this] {
        postInitialiseSubscription_.Reset();
        if (train())
            locomotiveExitedSubscription_ =
                train()->SubscribeLocomotiveExited([this] { HandleLocomotiveExited(); });
    });
}

void TrainColourTinting::CleanUp() {
    ResetLocomotiveTint();
    postInitialiseSubscription_.Reset();
    locomotiveExitedSubscription_.Reset();
}

void TrainColourTinting::AddTint(std::shared_ptr<const ComponentTrainColourTintingData> tint) {
    if (tint) tintDatas.push_back(std::move(tint));
}

void TrainColourTinting::RemoveTint(const ComponentTrainColourTintingData* tint) {
    auto it =
        std::find_if(tintDatas.begin(), tintDatas.end(), [&](const auto& d) { return d.get() == tint; });
    // Erases one entry only: two components may have added the same data, and the other's tint
    // must stay.
    if (it != tintDatas.end()) tintDatas.erase(it);
}

const ComponentTrainColourTintingData* TrainColourTinting::GetHighestPriorityTint() const {
    const ComponentTrainColourTintingData* best = nullptr;
    int bestPriority = INT_MIN;
    for (const auto& d : tintDatas) {
        // Strictly greater, so the earliest added wins a tie: of priorities 1, 5, 5 the second is
        // chosen.
        if (d->priority > bestPriority) {
            best = d.get();
            bestPriority = d->priority;
        }
    }
    return best;
}

void TrainColourTinting::TrainUpdate() {
    const ComponentTrainColourTintingData* tint = GetHighestPriorityTint();
    if (!tint) return;
    float param = 1.0f;  // a pass of no length shows the gradient's end
    if (tint->timeToCycleGradient > 0.0f) {
        tintTime += engine::Time::deltaTime();
        // Carries the remainder into the next pass: with a length of 2 s, 1.9 s plus a step of 0.3
        // s becomes 0.2 s, a param of 0.1. The clamp below covers a step longer than a whole pass.
        // The clock is shared, so a change of winning tint does not restart it.
        if (tintTime > tint->timeToCycleGradient) tintTime -= tint->timeToCycleGradient;
        param = std::clamp(tintTime / tint->timeToCycleGradient, 0.0f, 1.0f);
    }
    SetLocomotiveTint(tint->tintGradient.Evaluate(param));
}

void TrainColourTinting::SetLocomotiveTint(const engine::Color& colour) {
    const ComponentTrainColourTintingData* tint = GetHighestPriorityTint();
    engine::Material* material = train() ? train()->LocomotivePrimaryMaterial() : nullptr;
    if (!material || !tint) return;
    const engine::Color base = train()->LocomotiveDefaultColour();
    // With a base channel of 0.5 and a tint of 0.5, multiplying gives 0.25 and adding gives 1.
    // Alpha is blended the same way.
    if (tint->blendMode == ComponentTrainColourTintingData::BlendMode::Multiplicative) {
        material->SetColor(
            engine::Color(base.r * colour.r, base.g * colour.g, base.b * colour.b, base.a * colour.a));
    } else {
        material->SetColor(
            engine::Color(base.r + colour.r, base.g + colour.g, base.b + colour.b, base.a + colour.a));
    }
}

void TrainColourTinting::ResetLocomotiveTint() {
    if (engine::Material* material = train() ? train()->LocomotivePrimaryMaterial() : nullptr)
        material->SetColor(train()->LocomotiveDefaultColour());
}

void TrainColourTinting::HandleLocomotiveExited() {
    // Emptied along with the reset, or the next update would paint the tint again. A later
    // RemoveTint then simply finds nothing.
    tintDatas.clear();
    ResetLocomotiveTint();
}

}  // namespace sy
