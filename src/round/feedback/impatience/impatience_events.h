#pragma once
// ImpatienceEvents: what the round's impatient trains raise, one set per round on the round's context.
#include "engine/event/event.h"

namespace sy {

struct ImpatienceEvents {
    /// Any train restarted because its patience ran out.
    engine::Event<> OnImpatienceBeginMoving;
    /// The sound cues: "Train_Cranky" (warning), "Train_Cranky_Resume" (ring fired), "Train_Cranky_Circle"
    /// (caught from a ring). The sound layer plays them.
    engine::Event<const char*> OnSoundCue;
};

}  // namespace sy
