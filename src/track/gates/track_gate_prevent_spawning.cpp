#include "track/gates/track_gate_prevent_spawning.h"

#include "engine/assets/type_registry.h"
#include "engine/object/world.h"
#include "track/track.h"
#include "track/world/level_world.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackGatePreventSpawningTrainOnCorrectTrack);

void TrackGatePreventSpawningTrainOnCorrectTrack::Start() {
    LevelWorld* world = engine::FindObjectOfType<LevelWorld>();
    if (!world) return;
    for (Track* t : world->Tracks()) {
        // The exit lists must be filled first; the order of the scene's set-up calls is not ours to rely on.
        t->SetUp();
        for (TrackGate* g : {&t->leftGate, &t->rightGate}) {
            for (auto& e : g->potentialExits) {
                if (e.First() != g->destination || e.Second() == 0) continue;
                e = TrackGate::ExitWeight(e.First(), 0);
                ++exitsBarred;
            }
        }
    }
}

}  // namespace sy
