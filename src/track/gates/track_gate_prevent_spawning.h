#pragma once
// TrackGatePreventSpawningTrainOnCorrectTrack: a scene component that, before its first frame, gives weight
// 0 to every potential exit of a gate that carries the gate's own label, so no train is spawned already
// heading for the exit it entered by. It only reaches gates whose destination bag was not yet made.
#include "engine/object/component.h"

namespace sy {

class TrackGatePreventSpawningTrainOnCorrectTrack : public engine::Behaviour {
  public:
    void Start() override;

    /// The exits it took out of the draws when it started.
    int exitsBarred = 0;
};

}  // namespace sy
