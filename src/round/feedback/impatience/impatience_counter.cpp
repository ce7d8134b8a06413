/*
 * Advances one train's stopped-time count by a step and tells the caller when the warning begins
 * and when the count runs out.
 */
#include "round/feedback/impatience/impatience_counter.h"

#include <algorithm>

namespace sy {

ImpatienceCounter::Step ImpatienceCounter::Update(float dt, bool moving, bool held, float maxStop) {
    Step step;
    const float warningPoint = maxStop - warningTime;
    if (moving) {
        // With a limit of 10 and a drain of 2 per second, a count of 12 becomes 9 after half a
        // second.
        timeSpentStopped_ = std::max(0.0f, std::min(timeSpentStopped_, maxStop) - drainPerSecond * dt);
        showingWarning_ = false;
        trainWasStopped_ = false;
        return step;
    }
    if (!trainWasStopped_) {
        trainWasStopped_ = true;
        timeSpentStopped_ = std::min(timeSpentStopped_, warningPoint);
    }
    timeSpentStopped_ += dt;
    if (timeSpentStopped_ > warningPoint && !showingWarning_) {
        showingWarning_ = true;
        step.warningBegan = true;
    }
    // Comes after the warning test: with the warning point at 7, a held count reaching 7.1 raises
    // the warning first and is then put back to 7.
    if (held) timeSpentStopped_ = std::clamp(timeSpentStopped_, 0.0f, std::max(0.0f, warningPoint));
    if (timeSpentStopped_ > maxStop) {
        step.ranOut = true;
        timeSpentStopped_ = 0.0f;
    }
    return step;
}

void ImpatienceCounter::JumpToWarning(float maxStop) {
    timeSpentStopped_ = std::max(timeSpentStopped_, maxStop - warningTime);
}

}  // namespace sy
