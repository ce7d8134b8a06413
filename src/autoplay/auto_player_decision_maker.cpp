/*
 * Binds a decision maker to its controller before the subclass's own set-up runs, and reads its
 * delay range from the scene data.
 */
#include "autoplay/auto_player_decision_maker.h"

#include "autoplay/auto_play_controller.h"
#include "engine/assets/field_reader.h"

namespace sy {

void AutoPlayerDecisionMaker::Init(AutoPlayController& controller) {
    controller_ = &controller;
    OnInit();
}

AutoPlayController* AutoPlayerDecisionMaker::controller() const {
    return controller_.Get();
}

void AutoPlayerDecisionMaker::ReadDelay(const engine::FieldReader& r) {
    if (!r.Has("decisionMakingDelay")) return;
    const engine::FieldReader d = r.Child("decisionMakingDelay");
    // A bound left out keeps its present value: with only "to" given as 2, the defaults lead to
    // 0.1 and 2.
    decisionMakingDelay = FloatRange::CreateSafe(d.Get<float>("from", decisionMakingDelay.from),
                                                 d.Get<float>("to", decisionMakingDelay.to));
}

}  // namespace sy
