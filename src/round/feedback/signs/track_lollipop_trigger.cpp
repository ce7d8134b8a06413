/*
 * Forwards trigger entries to the sign, and drops them once the sign is gone.
 */
#include "round/feedback/signs/track_lollipop_trigger.h"

#include "round/feedback/signs/track_lollipop.h"

namespace sy {

void TrackLollipopTrigger::OnTriggerEnter(engine::Collider& other) {
    if (TrackLollipop* s = sign.Get()) s->HandleTriggerEnter(other, clockwise);
}

}  // namespace sy
