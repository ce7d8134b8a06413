/*
 * Asks the round's sun first; a null round or one without a sun falls through to the
 * LevelController singleton, where a missing controller or missing level data counts as day.
 */
#include "round/night/round_time_of_day.h"

#include "round/assembly/round_context.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"

namespace sy {

bool RoundTimeOfDay::IsNight(const RoundContext* round) {
    if (const RoundTimeOfDay* sun = round ? round->timeOfDay() : nullptr) return sun->isNightTime();
    const LevelController* level = LevelController::instance();
    const LevelData* data = level ? level->levelData() : nullptr;
    return data && data->timeOfDay == LevelData::TimeOfDay::Night;
}

}  // namespace sy
