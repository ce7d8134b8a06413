#pragma once
// The round parts the presentation brings (the game's assembly registers them): the round's view and
// cameras, its sounds, the music's listener, and the crash recording.

namespace sy {

void RegisterRoundViewPart();
void RegisterRoundSoundsPart();
void RegisterRoundMusicPart();
void RegisterCrashRecordingPart();

/// All of them.
inline void RegisterPresentationRoundParts() {
    RegisterRoundViewPart();
    RegisterRoundSoundsPart();
    RegisterRoundMusicPart();
    RegisterCrashRecordingPart();
}

}  // namespace sy
