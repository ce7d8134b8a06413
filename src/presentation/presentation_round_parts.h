#pragma once
// The round parts the presentation brings (the game's assembly registers them): the round's view and
// cameras, its sounds, and the crash recording.

namespace sy {

void RegisterRoundViewPart();
void RegisterRoundSoundsPart();
void RegisterCrashRecordingPart();

/// All of them.
inline void RegisterPresentationRoundParts() {
    RegisterRoundViewPart();
    RegisterRoundSoundsPart();
    RegisterCrashRecordingPart();
}

}  // namespace sy
