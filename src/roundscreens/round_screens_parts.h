#pragma once
// The round parts the round's screens bring (the game's assembly registers them): the HUD and post-game
// screens, the testers' auto-connect tool, the flavour texts and the score screen.

namespace sy {

void RegisterRoundScreensPart();
void RegisterAutoConnectAllTrainsPart();
void RegisterRoundFlavourTextsPart();
void RegisterScoreScreenPart();

/// All of them.
inline void RegisterRoundScreensParts() {
    RegisterRoundScreensPart();
    RegisterAutoConnectAllTrainsPart();
    RegisterRoundFlavourTextsPart();
    RegisterScoreScreenPart();
}

}  // namespace sy
