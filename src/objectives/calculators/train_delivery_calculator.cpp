#include "objectives/calculators/train_delivery_calculator.h"

#include <algorithm>

#include "engine/log/log.h"
#include "objectives/objective_seams.h"
#include "playerdata/save/active_save.h"
#include "round/assembly/round_context.h"
#include "round/level/level_controller.h"
#include "round/scoring/level_stats.h"
#include "trains/train.h"
#include "trains/train_definition.h"
#include "trains/trains_round.h"
#include "worldmap/city_location.h"

namespace sy::objectives {

namespace {

using T = ObjectiveType;

/// The cargo the running round delivers; none when it delivers none.
std::optional<Cargo> RoundCargo() {
    if (!LevelController::HasStaticLaunchConfiguration()) return std::nullopt;
    const LevelLaunchConfig& config = LevelController::StaticLaunchConfiguration();
    if (!config.hasCargo()) return std::nullopt;
    return config.deliveringCargo->cargo;
}

}  // namespace

void ObjectiveCalculatorTrainDelivery::ObjectiveOpened() {
    if (row().objective == T::EARN_X_COINS_FROM_GAMESTART && row().fromLocation) {
        if (PlayerDataStore* save = ActiveSave())
            xProgress() = save->GetLocationProgressFromCityName(row().fromLocation->name()).totalCoinsEarned;
    }
}

void ObjectiveCalculatorTrainDelivery::RoundResultsJoined(LevelStats& results) {
    resultsSubscriptions_ += results.OnLevelBegan.Subscribe([this](LevelStats&) { HandleLevelBegan(); });
    resultsSubscriptions_ +=
        results.OnLevelCompleted.Subscribe([this](LevelStats& s) { ApplyStatistics(s); });
}

void ObjectiveCalculatorTrainDelivery::RoundJoined(TrainsRound& round) {
    roundSubscriptions_ +=
        round.trains.OnTrainFinishedExiting.Subscribe([this](Train& t) { HandleTrainExited(t); });
}

void ObjectiveCalculatorTrainDelivery::HandleLevelBegan() {
    xProgressAtLevelStart_ = xProgress();
    xProgressInRound_ = 0;
}

bool ObjectiveCalculatorTrainDelivery::IsSpecialTrainType() const {
    return row().objective == T::DELIVER_X_SPECIAL_TRAINS_IN_ROUND ||
           row().objective == T::DELIVER_TOTAL_X_SPECIAL_TRAINS;
}

void ObjectiveCalculatorTrainDelivery::HandleTrainExited(const Train& train) {
    if (!IsSpecialTrainType()) {
        const RoundContext* round = RoundContext::Of(train);
        if (const LevelStats* stats = round ? round->levelStats() : nullptr) ApplyStatistics(*stats);
        return;
    }
    if (!train.definition || train.definition->resourcePath != row().scriptableObject || !RoundIsAtHome())
        return;
    ++xProgressInRound_;
    if (row().objective == T::DELIVER_TOTAL_X_SPECIAL_TRAINS)
        xProgress() = xProgressAtLevelStart_ + xProgressInRound_;
    else
        xProgress() = std::max(xProgress(), xProgressInRound_);
    CheckIfComplete();
    SaveMedium();
}

void ObjectiveCalculatorTrainDelivery::ApplyStatistics(const LevelStats& stats) {
    int& x = xProgress();
    if (RoundIsAtHome()) {
        switch (row().objective) {
            case T::DELIVER_X_TRAINS_IN_ROUND:
                x = std::max(x, stats.trainsDelivered);
                break;
            case T::DELIVER_TOTAL_X_TRAINS:
                x = xProgressAtLevelStart_ + stats.trainsDelivered;
                break;
            case T::DELIVER_TOTAL_X_FREIGHT: {
                const std::optional<Cargo> cargo = RoundCargo();
                if (!row().cargoType.IsValid() || (cargo && row().DoesCargoMatch(*cargo)))
                    x = std::max(x, xProgressAtLevelStart_ + stats.cargoDeliveredThisRound());
                break;
            }
            case T::DELIVER_X_SPECIAL_TRAINS_IN_ROUND:
            case T::DELIVER_TOTAL_X_SPECIAL_TRAINS:
                break;
            case T::COLLECT_X_STARS_IN_ROUND:
                x = std::max(x, stats.starsCollected);
                break;
            case T::COLLECT_X_TOTAL_STARS:
                x = xProgressAtLevelStart_ + stats.starsCollected;
                break;
            case T::SCORE_X_IN_ROUND:
                x = std::max(x, stats.scoreInRound);
                break;
            case T::EARN_X_COINS_FROM_GAMESTART:
            case T::EARN_X_TOTAL_COINS:
                x = xProgressAtLevelStart_ + stats.coinsThisRound();
                break;
            case T::EARN_X_COINS_IN_ROUND:
                x = std::max(x, stats.coinsThisRound());
                break;
            case T::GBL_SCORE_X_IN_C_IN_ROUND:
                // Scored in the target city: a home round counts only when home is that city.
                if (RoundIsAtTarget()) x = std::max(x, stats.scoreInRound);
                break;
            default:
                engine::Log::Error("ObjectiveCalculatorTrainDelivery cannot measure {0}",
                                   Name(row().objective));
        }
    } else if (RoundIsAtTarget() &&
               (row().objective == T::SCORE_X_IN_ROUND || row().objective == T::GBL_SCORE_X_IN_C_IN_ROUND)) {
        x = std::max(x, stats.scoreInRound);
    }
    CheckIfComplete();
    SaveMedium();
}

bool ObjectiveCalculatorTrainDelivery::Measures(ObjectiveType type) {
    switch (type) {
        case T::DELIVER_X_TRAINS_IN_ROUND:
        case T::DELIVER_TOTAL_X_TRAINS:
        case T::DELIVER_TOTAL_X_FREIGHT:
        case T::DELIVER_X_SPECIAL_TRAINS_IN_ROUND:
        case T::DELIVER_TOTAL_X_SPECIAL_TRAINS:
        case T::COLLECT_X_STARS_IN_ROUND:
        case T::COLLECT_X_TOTAL_STARS:
        case T::SCORE_X_IN_ROUND:
        case T::EARN_X_COINS_FROM_GAMESTART:
        case T::EARN_X_COINS_IN_ROUND:
        case T::EARN_X_TOTAL_COINS:
        case T::GBL_SCORE_X_IN_C_IN_ROUND:
            return true;
        default:
            return false;
    }
}

bool ObjectiveCalculatorTrainDelivery::IsCompleted() {
    return Measures(row().objective) && xProgress() >= row().X;
}

}  // namespace sy::objectives
