#pragma once
// The platform's social services join every assembled round (the game's assembly registers the part).

namespace sy {

/// The sign-in, the boards and the event counters hear each round the assembly builds.
void RegisterSocialRoundPart();

}  // namespace sy
