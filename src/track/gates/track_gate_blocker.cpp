#include "track/gates/track_gate_blocker.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/world.h"
#include "track/track.h"
#include "track/world/level_world.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackGateBlocker);

void TrackGateBlocker::Read(const engine::FieldReader& r) {
    blockHeadingDirection = r.Get<Heading>("blockHeadingDirection", blockHeadingDirection);
}

void TrackGateBlocker::Start() {
    LevelWorld* world = engine::FindObjectOfType<LevelWorld>();
    if (!world) return;
    for (Track* t : world->Tracks()) {
        for (TrackGate* g : {&t->leftGate, &t->rightGate}) {
            if (g->EntranceHeading() == blockHeadingDirection) g->BlockGate();
        }
    }
}

}  // namespace sy
