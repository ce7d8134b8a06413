#pragma once
// FactoryWindowDataType: the one data column every factory connections window shows beside its rows:
// stack size, cargo per hour, the time to fill the stack, or the path's number of tiles. A tap on a window
// moves every window on to the next; the choice lasts until the game restarts.
namespace sy {

enum class FactoryWindowDataType { StackSize = 0, CargoPerMin = 1, RoundTripTime = 2, NumTiles = 3, MAX = 4 };

}  // namespace sy
