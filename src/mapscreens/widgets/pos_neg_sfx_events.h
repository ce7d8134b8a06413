#pragma once
// PosNegSFXEvents: turns a signed whole number the player is looking at (how many more or fewer factory
// keys a planned change gives) into sound cues: a rising cue for each level from 1 to 6, one max cue
// beyond, bells and a loop while the value is positive, a negative cue and loop once per stretch of
// negative values. Setting the same value again plays nothing.
#include <functional>

#include "presentation/audio/cues/sfx_group_trigger.h"

namespace sy {

struct PosNegSFXEvents {
    static constexpr int LEVELS = 6;

    SFXGroupTrigger positiveLevels[LEVELS];
    SFXGroupTrigger positiveMax;
    SFXGroupTrigger positiveStartLoop;
    SFXGroupTrigger positiveStop;
    SFXGroupTrigger positiveBell;
    SFXGroupTrigger positiveBellStop;
    SFXGroupTrigger negativeStart;
    SFXGroupTrigger negativeStartLoop;
    SFXGroupTrigger negativeStop;

    int canPlay = 0;
    int NewValue = 0;
    int oldValue = 0;
    bool negativeLoopHasPlayed = false;
    /// Where the cues go; unset: to the sound manager.
    std::function<void(const SFXGroupTrigger&)> sink;

    /// The factory key sounds of the shipped sound bank.
    static PosNegSFXEvents FactoryKeys();

    int ShowingValue() const { return showingValue_; }
    void SetShowingValue(int value);
    /// Forgets what played (as when the edit mode ends).
    void ResetRemembered();

  private:
    void StopStep(int value) const;
    void StartStep(int value);
    void Fire(const SFXGroupTrigger& trigger) const;

    int showingValue_ = 0;
};

}  // namespace sy
