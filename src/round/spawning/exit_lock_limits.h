#pragma once
// ExitLockLimits: the exit-lock times a new train's exit watcher works with, taken from the spawn data's
// exit-lock ranges at the difficulty scale of the moment the train asks.
namespace sy {

struct ExitLockLimits {
    float currentTrackTime = 1.0f;
    float desiredTime = 1.0f;
    float successTrackTime = 1.0f;
    float stoppedModifier = 0.5f;
};

}  // namespace sy
