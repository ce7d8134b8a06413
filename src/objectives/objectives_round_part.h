#pragma once
// The objectives' share of every assembled round (the game's assembly registers it).

namespace sy::objectives {

/// The objectives hear each round the assembly builds: its trains first, then its results.
void RegisterObjectivesRoundParts();

}  // namespace sy::objectives
