/*
 * Chooses which signs pulse, afresh in each Update: the level's trains give the target signs, then
 * the collected signs are started or stopped to match. Enabling the handler is what sets this
 * going, since Awake leaves it disabled with its signs stopped.
 */
#include "round/feedback/signs/track_lollipop_pulse_handler.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "round/feedback/signs/track_lollipop.h"
#include "round/level/level_controller.h"
#include "track/gates/track_gate.h"
#include "trains/train.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackLollipopPulseHandler);

void TrackLollipopPulseHandler::CollectLollipops() {
    // Cleared first, so that collecting again does not list a sign twice.
    lollipops.clear();
    for (TrackLollipop* l : gameObject().GetComponentsInChildren<TrackLollipop>())
        lollipops.emplace_back(*l);
}

void TrackLollipopPulseHandler::Awake() {
    CollectLollipops();
    StopAllPulsing();
    SetEnabled(false);
}

void TrackLollipopPulseHandler::DisableLollipopPulse() {
    // The signs are stopped here because a disabled handler gets no later Update to do it.
    StopAllPulsing();
    SetEnabled(false);
}

void TrackLollipopPulseHandler::StopAllPulsing() {
    for (const engine::Ref<TrackLollipop>& l : lollipops)
        if (TrackLollipop* s = l.Get()) s->StopPulsing();
}

TrackLollipop* TrackLollipopPulseHandler::GetPulsingLollipopForTrain(const Train* train) {
    // Null, dead, correctly routed and exiting trains have no sign to pulse.
    if (!train || !train->alive || train->IsOnTargetTrack() || train->IsExiting()) return nullptr;
    const TrackGate* best = train->GetBestTargetExit();
    return best ? best->lollipop.Get() : nullptr;
}

void TrackLollipopPulseHandler::Update() {
    // Looks again only while the list is empty; once it holds a sign, later ones need a call to
    // CollectLollipops.
    if (lollipops.empty()) CollectLollipops();
    lollipopsToPulse.clear();
    if (const LevelController* level = LevelController::instance())
        for (const Train* t : level->trains())
            if (TrackLollipop* l = GetPulsingLollipopForTrain(t)) lollipopsToPulse.push_back(l);
    // Also reached when there is no level, so signs do not go on pulsing without one.
    if (lollipopsToPulse.empty()) {
        StopAllPulsing();
    } else {
        PulseLollipops();
    }
}

void TrackLollipopPulseHandler::PulseLollipops() {
    for (const engine::Ref<TrackLollipop>& l : lollipops) {
        TrackLollipop* s = l.Get();
        if (!s) continue;
        // Two trains bound for one exit list its sign twice, which does not matter to a search.
        if (std::find(lollipopsToPulse.begin(), lollipopsToPulse.end(), s) != lollipopsToPulse.end()) {
            s->StartPulsing();
        } else {
            s->StopPulsing();
        }
    }
}

}  // namespace sy
