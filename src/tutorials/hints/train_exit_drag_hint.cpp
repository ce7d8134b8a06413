/*
 * Finds the train nearest a point, works out a spot a little way along the track from that train's
 * best exit, and has the hand drag from one to the other. It keeps no state, so each call uses the
 * trains' current positions.
 */
#include "tutorials/hints/train_exit_drag_hint.h"

#include "track/gates/track_gate.h"
#include "track/track.h"
#include "track/track_utils.h"
#include "trains/train.h"
#include "tutorials/hints/handy_hint.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

Train* TrainExitDragHint::FindTrainNear(const ITutorialRound& round, engine::Vector3 near) {
    Train* best = nullptr;
    float bestDistance = NEAR_SQUARED;
    for (Train* t : round.Trains()) {
        const engine::Vector3 d = t->GetPosition() - near;
        const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
        // Squared distances are compared, which avoids a square root. An offset of (300, 400, 0)
        // gives 250000 and counts as near; exactly 2000 units away does not, and on a tie the
        // earlier train stays.
        if (squared < bestDistance) {
            bestDistance = squared;
            best = t;
        }
    }
    return best;
}

bool TrainExitDragHint::ExitSpot(const ITutorialRound& round, const Train& train, float distanceFromExit,
                                 engine::Vector3& spot) {
    const TrackGate* gate = round.BestExitFor(train);
    const Track* track = gate ? gate->track.Get() : nullptr;
    if (!track) return false;
    const float length = track->FullLength();
    // Keeps the division below from running on a track without length.
    if (length <= 0.0f) return false;
    const float sign = gate->EntranceHeading() == Heading::Right ? 1.0f : -1.0f;
    // Positions on the track are fractions of its length, so the world distance is divided by it.
    // On a track of 900 units, 90 becomes 0.1: a gate at 0 heading Right gives 0.1, and a gate at
    // 1 heading the other way gives 0.9.
    spot =
        TrackUtils::GetPositionAtDistance(*track, gate->distanceOnTrack() + distanceFromExit / length * sign);
    return true;
}

bool ITutorialRound::ExitSpot(const Train& train, float distanceFromExit, engine::Vector3& spot) const {
    return TrainExitDragHint::ExitSpot(*this, train, distanceFromExit, spot);
}

bool TrainExitDragHint::DoHint(HandyHint& hand, const ITutorialRound& round, engine::Vector3 near,
                               float distanceFromExit) {
    const Train* train = FindTrainNear(round, near);
    engine::Vector3 to;
    // The null check must stay first, as the train is dereferenced in the second test; `to` is
    // read only once ExitSpot has filled it.
    if (!train || !round.ExitSpot(*train, distanceFromExit, to)) return false;
    hand.MoveToFrom(train->GetPosition(), to);
    return true;
}

}  // namespace sy
