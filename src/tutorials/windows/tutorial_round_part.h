#pragma once
// The round parts the tutorials bring (the game's assembly registers them): the tutorials on the round's
// context, before the services that ask them, and the window that runs them, over the round's view. Every
// round is handed the one link `tutorials` they are registered with, which must outlive the rounds.

namespace sy {

class TutorialsRoundLink;

void RegisterTutorialsOnContextPart(TutorialsRoundLink& tutorials);
void RegisterRoundTutorialsPart(TutorialsRoundLink& tutorials);

/// Both.
inline void RegisterTutorialRoundParts(TutorialsRoundLink& tutorials) {
    RegisterTutorialsOnContextPart(tutorials);
    RegisterRoundTutorialsPart(tutorials);
}

}  // namespace sy
