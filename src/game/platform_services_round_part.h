#pragma once
// The platform services' share of every assembled round (the game's assembly registers it).

namespace sy {

/// Analytics hears each round the assembly builds: its beginning, end and quitting.
void RegisterPlatformServicesRoundPart();

}  // namespace sy
