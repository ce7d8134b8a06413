/*
 * Lists the reasons a round can end and gives each a printable name, with "?" for a value outside
 * the enum.
 */
#pragma once
// Why a round ended.
namespace sy {

enum class EndGameReason { TIME_UP = 0, CRASHED_TRAINS = 1, FINISHED_GOAL = 2 };

inline const char* ToString(EndGameReason reason) {
    switch (reason) {
        case EndGameReason::TIME_UP:
            return "TIME_UP";
        case EndGameReason::CRASHED_TRAINS:
            return "CRASHED_TRAINS";
        case EndGameReason::FINISHED_GOAL:
            return "FINISHED_GOAL";
    }
    return "?";
}

}  // namespace sy
