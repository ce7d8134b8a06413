#pragma once
// Whether the save owner made a new player at its load (the stored save missing or unreadable) that no one
// has reported yet: the analytics start after the load, so they take it once they are up.
namespace sy {

/// True once after a load that made a new player; false after that and when none was made.
bool TakeUnreportedNewPlayer();
/// Set by the save owner's load.
void SetUnreportedNewPlayer(bool made);

}  // namespace sy
