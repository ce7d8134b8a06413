#pragma once
// The round parts the tutorials bring (the game's assembly registers them): the tutorials on the round's
// context, before the services that ask them, and the window that runs them, over the round's view.

namespace sy {

void RegisterTutorialsOnContextPart();
void RegisterRoundTutorialsPart();

/// Both.
inline void RegisterTutorialRoundParts() {
    RegisterTutorialsOnContextPart();
    RegisterRoundTutorialsPart();
}

}  // namespace sy
