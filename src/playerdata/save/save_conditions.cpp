/*
 * Starts the clock of the timed save condition; while a request is pending, further ones return
 * early and cannot move its start.
 */
#include "playerdata/save/save_conditions.h"

#include <algorithm>

namespace sy {

void TimedSaveCondition::Request() {
    if (isRequested) return;
    requestTime = now_();
    isRequested = true;
}

void TimedSaveCondition::RequestWithNewLimit(float limit) {
    if (isRequested) return;
    const float now = now_();
    isRequested = true;
    requestTime = std::min(requestTime, now - (limit - (now - requestTime)));
}

}  // namespace sy
