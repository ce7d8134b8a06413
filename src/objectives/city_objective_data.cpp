/*
 * Answers questions about one objective row, mostly from its own fields; the tutorial checks ask
 * the seams. The kind tests sort ObjectiveType into groups, some by enumerator and some by its
 * number.
 */
#include "objectives/city_objective_data.h"

#include <cstdint>

#include <fmt/format.h>

#include "objectives/objective_seams.h"
#include "worldmap/city_location.h"

namespace sy::objectives {

std::string CityObjectiveData::IDToKey(int id) {
    // An id of 255 gives "FF" and -1 gives "FFFFFFFF"; without the cast a negative id would print
    // with a minus sign.
    return fmt::format("{:X}", static_cast<std::uint32_t>(id));
}

bool CityObjectiveData::HasIncompleteTutorial(const ObjectiveSeams* seams) const {
    return HasTutorial() && !(seams && seams->TutorialCompleted(tutorial.data));
}

bool CityObjectiveData::IsHidden() const {
    return hideUntilFlagSet != TutorialCompleteFlags::NONE &&
           !ObjectiveSeams::TutorialFlagSet(hideUntilFlagSet);
}

bool CityObjectiveData::IsSkippable(const ObjectiveSeams* seams) const {
    using T = ObjectiveType;
    // These kinds can't be skipped even when their tutorial is done; the others wait for it.
    // Without seams a set tutorial counts as incomplete, so the row is not skippable.
    if (objective == T::CRASH_X_TRAINS_IN_ROUND || objective == T::CRASH_X_CARRIAGES_INTO_AREA_IN_ROUND ||
        objective == T::ACHIEVE_100_PERCENT_STAR_LEVEL_X_ || isUnskippable)
        return false;
    return !HasIncompleteTutorial(seams);
}

bool CityObjectiveData::IsCrashObjective() const {
    return objective == ObjectiveType::CRASH_X_TRAINS_IN_ROUND ||
           objective == ObjectiveType::CRASH_X_CARRIAGES_INTO_AREA_IN_ROUND;
}

bool CityObjectiveData::IsCargoObjective() const {
    // Matched by number, so a new cargo kind counts only once its value is listed here.
    switch (static_cast<int>(objective)) {
        case 4:
        case 100:
        case 101:
        case 110:
        case 111:
        case 200:
        case 201:
        case 202:
            return true;
        default:
            return false;
    }
}

bool CityObjectiveData::IsScoreObjective() const {
    return objective == ObjectiveType::SCORE_X_IN_ROUND ||
           objective == ObjectiveType::GBL_SCORE_X_IN_C_IN_ROUND;
}

bool CityObjectiveData::IsConnectionObjective() const {
    const int v = static_cast<int>(objective);
    return v == 50 || (v >= 320 && v <= 323);
}

bool CityObjectiveData::IsTargetObjective() const {
    // Both ends count: 120, 121 and 122. PlayingObjectiveConsumesCargo() is the opposite of this
    // answer.
    const int v = static_cast<int>(objective);
    return v >= 120 && v <= 122;
}

std::string CityObjectiveData::HomeName() const {
    return fromLocation ? fromLocation->name() : std::string();
}

CityObjectiveData CityObjectiveData::Clone() const {
    // Copies the pointers, not what they point to: cities, reward and level are shared with the
    // source row.
    CityObjectiveData copy = *this;
    copy.isCustomObjective = true;
    return copy;
}

std::string CityObjectiveData::ToString() const {
    return fmt::format("[{0}-{1}-{2}]", HomeName(), Name(objective), uniqueId);
}

}  // namespace sy::objectives
