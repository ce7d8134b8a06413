/*
 * Passes each star collected in the round to CargoCollector's flight, with the configured delay;
 * the subscription starts with the collector, and without a round the collector stays idle.
 */
#include "round/collect/animated_star_collector.h"

#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"
#include "round/assembly/round_context.h"
#include "round/stars/star_power_controller.h"
#include "round/stars/train_star_object.h"

namespace sy {

SY_REGISTER_COMPONENT(AnimatedStarCollector);

void AnimatedStarCollector::ListenToEvents() {
    RoundContext* round = RoundContext::Of(*this);
    if (!round) return;
    collected_ = round->stars().OnStarCollected.Subscribe([this](TrainStarObject* star) {
        if (star) Collect(star->transform(), collectionAnimData.delay, false, nullptr);
    });
}

}  // namespace sy
