/*
 * Reads a heading from scene data, then at start walks both gates of each level track and blocks
 * those whose entrance heading equals it.
 */
#include "track/gates/track_gate_blocker.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/world.h"
#include "track/track.h"
#include "track/world/level_world.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackGateBlocker);

void TrackGateBlocker::Read(const engine::FieldReader& r) {
    // An absent key keeps the default, Heading::Right.
    if (!r.Has("blockHeadingDirection")) return;
    const nlohmann::json& v = r.json().at("blockHeadingDirection");
    // The name and its number are both accepted: "Left" and 1 give Heading::Left, while 2 or
    // "left" is refused.
    if (v == "Right" || v == 0) {
        blockHeadingDirection = Heading::Right;
    } else if (v == "Left" || v == 1) {
        blockHeadingDirection = Heading::Left;
    } else {
        r.Fail("blockHeadingDirection", "expected \"Right\" or \"Left\", got " + v.dump());
    }
}

void TrackGateBlocker::Start() {
    LevelWorld* world = engine::FindObjectOfType<LevelWorld>();
    if (!world) return;
    for (Track* t : world->Tracks()) {
        for (TrackGate* g : {&t->leftGate, &t->rightGate}) {
            if (g->EntranceHeading() != blockHeadingDirection) continue;
            g->BlockGate();
            ++gatesBlocked;
        }
    }
}

}  // namespace sy
