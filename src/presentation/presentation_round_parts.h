#pragma once
// The round parts the presentation brings (the game's assembly registers them): the round's view and
// cameras, its sounds, the crash recording, and the music joining each round.

namespace sy {

void RegisterRoundViewPart();
void RegisterRoundSoundsPart();
void RegisterCrashRecordingPart();
void RegisterMusicRoundPart();

/// All of them.
inline void RegisterPresentationRoundParts() {
    RegisterRoundViewPart();
    RegisterRoundSoundsPart();
    RegisterCrashRecordingPart();
    RegisterMusicRoundPart();
}

}  // namespace sy
