#include "objectives/calculators/round_action_calculators.h"

#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "objectives/objective_seams.h"
#include "round/assembly/round_context.h"
#include "round/boosts/ingame_boost.h"
#include "round/level/level_data.h"
#include "round/level/player_ab_groups.h"
#include "round/pickups/pickup.h"
#include "round/pickups/target_pickup_counter.h"
#include "round/scoring/game_goal.h"
#include "round/scoring/game_goal_tracker.h"
#include "round/scoring/level_stats.h"
#include "round/states/state_game_tutorial.h"
#include "tiles/bags/tabbed_shop_item_data_tiles.h"
#include "trains/trains_round.h"
#include "worldmap/city_location.h"

namespace sy::objectives {

using T = ObjectiveType;

// Targets smashed ---------------------------------------------------------------------------------------

void SmashTargetsObjectiveCalculator::ObjectiveOpened() {}

void SmashTargetsObjectiveCalculator::RoundResultsJoined(LevelStats& results) {
    resultsSubscriptions_ += results.OnLevelBegan.Subscribe([this](LevelStats& stats) {
        RoundContext* round = stats.round();
        roundTokens_ = round ? round->pickups().OnPickedUpToken.Subscribe(
                                   [this](Train&, Pickup&) { HandleTokenPickedUp(); })
                             : engine::Subscription();
        HandleLevelBegan();
    });
    resultsSubscriptions_ +=
        results.OnLevelCompleted.Subscribe([this](LevelStats& stats) { HandleLevelCompleted(stats); });
}

void SmashTargetsObjectiveCalculator::ObjectiveClosed() {
    roundTokens_.Reset();
    ObjectiveCalculator::ObjectiveClosed();
}

bool SmashTargetsObjectiveCalculator::CityMatches() const {
    return !row().fromLocation || RoundIsAtHome();
}

void SmashTargetsObjectiveCalculator::HandleLevelBegan() {
    xProgressAtLevelStart = xProgress();
    xProgressInRound = 0;
    if (CityMatches() && !TargetPickupCounter::IsInitialised())
        engine::GameObject::Create(COUNTER_NAME).AddComponent<TargetPickupCounter>();
}

void SmashTargetsObjectiveCalculator::HandleTokenPickedUp() {
    if (!CityMatches() || !TargetPickupCounter::IsInitialised()) return;
    ++xProgressInRound;
    if (row().objective == T::SMASH_X_TARGETS_TOTAL)
        xProgress() = xProgressAtLevelStart + xProgressInRound;
    else if (row().objective == T::SMASH_X_TARGETS_IN_ROUND)
        xProgress() = std::max(xProgress(), xProgressInRound);
    CheckIfComplete();
}

void SmashTargetsObjectiveCalculator::HandleLevelCompleted(const LevelStats& stats) {
    const TargetPickupCounter* counter = TargetPickupCounter::instance();
    if (!CityMatches() || !counter) return;
    switch (row().objective) {
        case T::SMASH_X_PERCENT_OF_TARGETS_IN_ROUND:
            if (stats.didAchieveMaxTime) xProgress() = counter->GetPercentSmashed0To100();
            break;
        case T::SMASH_X_TARGETS_TOTAL:
            xProgress() = xProgressAtLevelStart + counter->tokensCollected;
            break;
        case T::SMASH_X_TARGETS_IN_ROUND:
            xProgress() = std::max(xProgress(), counter->tokensCollected);
            break;
        default:
            break;
    }
    CheckIfComplete();
    SaveMedium();
}

bool SmashTargetsObjectiveCalculator::IsCompleted() {
    switch (row().objective) {
        case T::SMASH_X_PERCENT_OF_TARGETS_IN_ROUND:
        case T::SMASH_X_TARGETS_IN_ROUND:
        case T::SMASH_X_TARGETS_TOTAL:
            return xProgress() >= row().X;
        default:
            LogUnknownType();
            return false;
    }
}

// Boosts ------------------------------------------------------------------------------------------------

void BoostsObjectiveCalculator::ObjectiveOpened() {}

void BoostsObjectiveCalculator::RoundResultsJoined(LevelStats& results) {
    resultsSubscriptions_ += results.OnLevelBegan.Subscribe([this](LevelStats& stats) {
        RoundContext* round = stats.round();
        roundBoosts_ = round ? round->boostEvents().OnBoostActivated.Subscribe(
                                   [this](IngameBoost& boost) { HandleBoostActivated(boost); })
                             : engine::Subscription();
    });
}

void BoostsObjectiveCalculator::ObjectiveClosed() {
    roundBoosts_.Reset();
    ObjectiveCalculator::ObjectiveClosed();
}

void BoostsObjectiveCalculator::HandleBoostActivated(IngameBoost& boost) {
    {
        const auto wanted = row().scriptableObject.empty()
                                ? nullptr
                                : engine::Resources::Load<IngameBoost>(row().scriptableObject);
        if (RoundIsAtHome() && wanted && *wanted == boost && !StateGameTutorial::IsTutorialRunning()) {
            if (row().objective == T::USE_BOOST_X_TIMES)
                ++xProgress();
            else if (row().objective == T::USE_BOOST_X_TIMES_IN_ROUND)
                xProgress() = boost.MaxUsablePerRound() - boost.AmountRemainingForRound();
        }
        CheckIfComplete();
    }
}

bool BoostsObjectiveCalculator::IsCompleted() {
    if (row().objective != T::USE_BOOST_X_TIMES && row().objective != T::USE_BOOST_X_TIMES_IN_ROUND) {
        LogUnknownType();
        return false;
    }
    return xProgress() >= row().X;
}

// Tutorials ---------------------------------------------------------------------------------------------

std::string ObjectiveCalculatorTutorial::TutorialInQuestion() const {
    if (row().levelDataOverride) {
        // As the player's round will play them.
        const PlayerABGroups groups;
        const std::vector<std::string> perPlay = row().levelDataOverride->GetTutorialDataPerPlay(&groups);
        if (!perPlay.empty()) return perPlay.front();
    }
    return row().tutorial.data;
}

void ObjectiveCalculatorTutorial::ObjectiveOpened() {
    subscriptions_ += ObjectiveSeams::OnTutorialSucceeded.Subscribe([this] { CheckIfComplete(); });
    // A tutorial finished before the objective opened completes it at once.
    CheckIfComplete();
}

void ObjectiveCalculatorTutorial::RoundJoined(TrainsRound& round) {
    RoundContext* context = RoundContext::Of(round);
    if (!context) return;
    roundSubscriptions_ += context->goals().OnProgressChanged.Subscribe([this](GameGoal& goal) {
        xProgress() = goal.progressMade();
        CheckIfComplete();
    });
}

bool ObjectiveCalculatorTutorial::IsCompleted() {
    const std::string tutorial = TutorialInQuestion();
    if (tutorial.empty()) return false;
    if (row().objective == T::TUTORIAL_GOAL_IS_COMPLETED &&
        StateGameTutorial::TutorialInProgress == tutorial) {
        if (const GameGoalTracker* tracker = GameGoalTracker::instance())
            return tracker->goal() && tracker->goal()->CheckIfGoalIsMet();
    }
    return obj.TutorialCompleted(tutorial);
}

// Tile packs --------------------------------------------------------------------------------------------

void BuyTilePackObjectiveCalculator::ObjectiveOpened() {
    subscriptions_ +=
        economy::TabbedShopItemData::OnPurchasedItem.Subscribe([this](economy::TabbedShopItemData& item) {
            if (!dynamic_cast<TabbedShopItemData_Tiles*>(&item)) return;  // other items: not even a check
            xProgress() = 1;
            CheckIfComplete();
        });
}

}  // namespace sy::objectives
