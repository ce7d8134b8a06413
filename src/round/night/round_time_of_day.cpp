#include "round/night/round_time_of_day.h"

#include "round/level/level_controller.h"
#include "round/level/level_data.h"

namespace sy {

bool RoundTimeOfDay::IsNight() {
    if (const RoundTimeOfDay* sun = Current()) return sun->isNightTime();
    const LevelController* level = LevelController::instance();
    const LevelData* data = level ? level->levelData() : nullptr;
    return data && data->timeOfDay == LevelData::TimeOfDay::Night;
}

}  // namespace sy
