#include "objectives/calculators/round_objective_calculator.h"

#include "round/assembly/round_context.h"
#include "round/scoring/level_stats.h"
#include "trains/train.h"
#include "trains/trains_round.h"
#include "worldmap/city_location.h"

namespace sy::objectives {

using T = ObjectiveType;

void RoundObjectiveCalculator::ObjectiveOpened() {}

void RoundObjectiveCalculator::RoundResultsJoined(LevelStats& results) {
    resultsSubscriptions_ +=
        results.OnLevelCompleted.Subscribe([this](LevelStats& s) { HandleLevelCompleted(s); });
}

void RoundObjectiveCalculator::HandleLevelCompleted(const LevelStats& s) {
    if (RoundIsAtHome()) {
        bool met = false;
        switch (row().objective) {
            case T::DELIVER_ALL_TRAINS_SUCCESSFULLY:
                met = s.trainsTotal > 0 && s.trainsDelivered == s.trainsTotal;
                break;
            case T::DELIVER_ALL_TRAINS_UNSUCCESSFULLY:
                met = s.trainsMissed == s.trainsTotal;
                break;
            case T::COLLECT_ALL_STARS_IN_ROUND:
                met = s.DidAchieveAllStars(false);
                break;
            case T::COLLECT_ZERO_STARS_IN_ROUND_MIN_X_TRAINS:
                met = s.starsCollected == 0 && s.trainsDelivered >= row().X;
                break;
            case T::FINISH_FULL_DAY:
                met = s.gameOverReason == EndGameReason::TIME_UP;
                break;
            default:
                break;
        }
        if (met) xProgress() = COMPLETED;
    }
    CheckIfComplete();
    SaveMedium();
}

bool RoundObjectiveCalculator::IsCompleted() {
    switch (row().objective) {
        case T::DELIVER_ALL_TRAINS_SUCCESSFULLY:
        case T::DELIVER_ALL_TRAINS_UNSUCCESSFULLY:
        case T::COLLECT_ALL_STARS_IN_ROUND:
        case T::COLLECT_ZERO_STARS_IN_ROUND_MIN_X_TRAINS:
        case T::FINISH_FULL_DAY:
            return xProgress() > 0;
        default:
            LogUnknownType();
            return false;
    }
}

void ObjectiveCalculatorAllStars::ObjectiveOpened() {}

void ObjectiveCalculatorAllStars::RoundResultsJoined(LevelStats& results) {
    resultsSubscriptions_ += results.OnLevelCompleted.Subscribe([this](LevelStats&) { CheckIfComplete(); });
}

bool ObjectiveCalculatorAllStars::IsCompleted() {
    if (row().fromLocation) xProgress() = row().fromLocation->UnlockedCityLevel();
    return xProgress() >= row().X;
}

void CrashObjectiveCalculator::ObjectiveOpened() {}

void CrashObjectiveCalculator::RoundJoined(TrainsRound& round) {
    roundSubscriptions_ +=
        round.trains.OnTrainCrashed.Subscribe([this](Train& train, const TrainCollisionData&) {
            if (!RoundIsAtHome() || row().objective != T::CRASH_X_TRAINS_IN_ROUND) return;
            const RoundContext* round = RoundContext::Of(train);
            if (const LevelStats* stats = round ? round->levelStats() : nullptr)
                xProgress() = stats->trainsCrashed;
            CheckIfComplete();
        });
}

bool CrashObjectiveCalculator::IsCompleted() {
    if (row().objective != T::CRASH_X_TRAINS_IN_ROUND &&
        row().objective != T::CRASH_X_CARRIAGES_INTO_AREA_IN_ROUND) {
        LogUnknownType();
        return false;
    }
    return xProgress() >= row().X;
}

}  // namespace sy::objectives
