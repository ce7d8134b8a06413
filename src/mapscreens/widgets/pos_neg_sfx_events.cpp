/*
 * Plays cues on the change from one shown value to the next: SetShowingValue first stops what the
 * old value had running, then StartStep picks the cues of the new one. What was played last is
 * remembered apart from the shown value, so a return to the same level does not repeat its cue.
 * Each cue leaves through Fire.
 */
#include "mapscreens/widgets/pos_neg_sfx_events.h"

#include <string>

namespace sy {

namespace {

SFXGroupTrigger PosNegPlay(std::string group) {
    return SFXGroupTrigger(std::move(group), SFXGroupTrigger::Type::SFX);
}

SFXGroupTrigger PosNegStop(std::string group) {
    SFXGroupTrigger t(std::move(group), SFXGroupTrigger::Type::SFX);
    t.action = SFXEventType::STOP_GROUP;
    return t;
}

}  // namespace

PosNegSFXEvents PosNegSFXEvents::FactoryKeys() {
    PosNegSFXEvents e;
    // Level 1 sits at index 0, so the number in the group name is one above the index.
    for (int i = 0; i < LEVELS; ++i)
        e.positiveLevels[i] = PosNegPlay("Factory_Keys_" + std::to_string(i + 1));
    e.positiveMax = PosNegPlay("Factory_Keys_Max");
    e.positiveStartLoop = PosNegPlay("Factory_Keys_Loop");
    e.positiveStop = PosNegStop("Factory_Keys_Loop");
    e.positiveBell = PosNegPlay("Factory_Keys_Bells");
    e.positiveBellStop = PosNegStop("Factory_Keys_Bells");
    e.negativeStart = PosNegPlay("Factory_Keys_Lost");
    e.negativeStop = PosNegStop("Factory_Keys_Lost");
    return e;
}

void PosNegSFXEvents::SetShowingValue(int value) {
    if (value == showingValue_) return;
    StopStep(showingValue_);
    showingValue_ = value;
    StartStep(value);
}

// The shown value stays as it is, so setting that same value again still plays nothing; the next
// different one starts with a clean memory.
void PosNegSFXEvents::ResetRemembered() {
    negativeLoopHasPlayed = false;
    canPlay = 0;
    oldValue = 0;
    NewValue = 0;
}

// Cues left unset or named NONE are dropped here, so callers may fire any field without a check.
void PosNegSFXEvents::Fire(const SFXGroupTrigger& trigger) const {
    if (!trigger.IsValid() || trigger.groupname == SFXGroupTrigger::NONE) return;
    if (sink)
        sink(trigger);
    else
        trigger.Fire();
}

void PosNegSFXEvents::StopStep(int value) const {
    if (value > 0) {
        Fire(positiveStop);
        Fire(positiveBellStop);
    } else if (value < 0) {
        Fire(negativeStop);
    }
}

void PosNegSFXEvents::StartStep(int value) {
    if (value <= 0) {
        Fire(positiveBellStop);
        Fire(positiveStop);
        if (value == 0) {
            negativeLoopHasPlayed = false;
        } else if (!negativeLoopHasPlayed) {
            Fire(negativeStart);
            Fire(negativeStartLoop);
            negativeLoopHasPlayed = true;
        }
        return;
    }
    negativeLoopHasPlayed = false;
    Fire(positiveBellStop);
    Fire(positiveStop);
    if (value <= LEVELS) {
        // 3, then 0, then 3 again plays the level cue once, since canPlay is still 3, but bells
        // and loop start both times.
        if (canPlay != value) {
            Fire(positiveLevels[value - 1]);
            canPlay = value;
        }
        Fire(positiveBell);
        Fire(positiveStartLoop);
        oldValue = 0;
        return;
    }
    NewValue = value;
    // Going from 7 to 8 plays the max cue again because the number differs; 7, 0, 7 plays it once,
    // and 7, 6, 7 twice, as a level clears oldValue.
    if (value != oldValue) {
        Fire(positiveMax);
        oldValue = value;
    }
    Fire(positiveBell);
    Fire(positiveStartLoop);
    canPlay = 0;
}

}  // namespace sy
