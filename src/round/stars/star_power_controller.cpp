/*
 * Counts stars into a bar that collections fill and that misses, crashes and losses empty. Stars
 * report through CollectStar and DroppedStar, while exits and collisions arrive through the
 * subscriptions made in Start; all of them work on the same collectedStars and tell the round's
 * StarEvents. The bar's size comes from tuning chosen when the Game state is entered.
 */
#include "round/stars/star_power_controller.h"

#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "round/assembly/round_context.h"
#include "round/level/global_game_settings.h"
#include "round/level/level_controller.h"
#include "round/level/level_data.h"
#include "round/sounds/round_effect_sounds.h"
#include "round/stars/train_stars_level_data.h"
#include "round/states/game_state_manager.h"
#include "trains/crash/train_collision.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(StarPowerController);

namespace {

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

std::shared_ptr<const TrainStarsLevelData> LoadStarData(const std::string& path) {
    return path.empty() ? nullptr : engine::Resources::Load<TrainStarsLevelData>(path);
}

const TrainStarsLevelData& BuiltInStarData() {
    static const TrainStarsLevelData data;
    return data;
}

}  // namespace

float StarPowerController::CurrentStarPercent() const {
    return static_cast<float>(collectedStars) / static_cast<float>(StarsToStepUp());
}

// Until the Game state is entered, or when neither path gives data, the built-in values answer, so
// callers need no null check.
const TrainStarsLevelData& StarPowerController::StarsLevelData() const {
    return starsLevelData ? *starsLevelData : BuiltInStarData();
}

int StarPowerController::StarsToStepUp() const {
    return StarsLevelData().numberOfStarsToStepUp;
}

StarPowerSummary StarPowerController::Summary() const {
    StarPowerSummary s;
    s.starsInBar = collectedStars;
    s.starsToFillBar = StarsToStepUp();
    s.totalStarsCollected = totalStarsCollected;
    s.starsDropped = droppedStars;
    s.barPercent = CurrentStarPercent();
    return s;
}

void StarPowerController::Start() {
    subscribedToGame_ = GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventEnter,
                                                           this, &StarPowerController::HandleOnGameEnter);
    subscriptions_.Add(TrainsRound::Of(*this).trains.OnTrainBeganExit.Subscribe(
        [this](Train& t) { HandleOnTrainBeganExit(t); }));
    subscriptions_.Add(TrainsRound::Of(*this).crashes.OnTrainCollision.Subscribe(
        [this](const TrainCollisionData& d) { HandleOnTrainCollision(d); }));
}

void StarPowerController::OnDestroy() {
    if (subscribedToGame_)
        GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                               &StarPowerController::HandleOnGameEnter);
    subscribedToGame_ = false;
    subscriptions_.Clear();
    SingletonBehaviour::OnDestroy();
}

void StarPowerController::HandleOnGameEnter() {
    const LevelController* level = LevelController::instance();
    const LevelData* data = level ? level->levelData() : nullptr;
    std::shared_ptr<const TrainStarsLevelData> loaded =
        data ? LoadStarData(data->MultiplierStarTimeData()) : nullptr;
    // The level's own data comes first; an empty path, a load that gives nothing or no level at
    // all falls through to the game's default.
    if (!loaded) loaded = LoadStarData(GlobalGameSettings::Settings().defaultStarTimeData);
    starsLevelData = loaded;
}

namespace {

/// The star events of the round `controller` is in; null outside a round.
StarEvents* StarEventsOf(const StarPowerController& controller) {
    RoundContext* round = RoundContext::Of(controller);
    return round ? &round->stars() : nullptr;
}

}  // namespace

void StarPowerController::CollectStar(TrainStarObject* star) {
    // Both counts go up before any event, so listeners find the new star already in the bar.
    ++collectedStars;
    ++totalStarsCollected;
    StarEvents* events = StarEventsOf(*this);
    if (events) events->OnStarCollected.Invoke(star);
    RoundContext* round = RoundContext::Of(*this);
    if (round) round->statsFeeds().OnStarCollected.Invoke();
    if (collectedStars >= StarsToStepUp()) {
        // Raised while the bar is still full; the count drops to zero only after both sets of
        // listeners have been told.
        if (events) events->OnStarPowerFilled.Invoke();
        if (round) round->scoringFeeds().OnStarPowerFilled.Invoke();
        collectedStars = 0;
        RoundEffectSounds::Play(RoundContext::Of(*this), SPEED_UP_SOUND);
    }
    // Moves on when a bar gets its first star, so the stars of one bar share a variation.
    if (collectedStars == 1) ++ActiveVariation;
    // The bar never holds more than four stars after a collection, so the tables' five entries suffice.
    const auto index = static_cast<std::size_t>(collectedStars);
    // The star that fills the bar is looked up as 0, since the count was just cleared, and the
    // earlier ones as 1, 2 and so on; entry 0 accordingly holds the sounds numbered 5.
    const auto& variations = SuccessSoundVariations[index];
    const auto wrapped = static_cast<std::size_t>(ActiveVariation) % variations.size();
    RoundEffectSounds::Play(RoundContext::Of(*this), LollipopSuccessSounds[index], variations[wrapped]);
    RoundEffectSounds::Play(RoundContext::Of(*this), StarSounds[index]);
}

void StarPowerController::DroppedStar(Train& train) {
    // Goes out before the bar is emptied, so CurrentStars still gives the number about to be lost.
    if (StarEvents* events = StarEventsOf(*this)) events->OnStarDroppedFromTrain.Invoke(train);
    if (RoundContext* round = RoundContext::Of(*this)) round->statsFeeds().OnStarDroppedFromTrain.Invoke();
    collectedStars = 0;
    ++droppedStars;
    // Reset leaves droppedStars alone, so the first-loss sound plays once in this controller's
    // life.
    RoundEffectSounds::Play(RoundContext::Of(*this), droppedStars == 1 ? FIRST_LOST_SOUND : LOST_SOUND);
}

void StarPowerController::HandleOnTrainBeganExit(Train& train) {
    if (train.IsOnTargetTrack()) return;
    // Nothing is announced until a star has been collected since the last Reset. The miss event
    // precedes the clearing, unlike the crash event below, whose listeners find the bar already
    // empty.
    StarEvents* events = totalStarsCollected > 0 ? StarEventsOf(*this) : nullptr;
    if (events) events->OnStarPowerBarResetDueToMiss.Invoke(train);
    collectedStars = 0;
}

void StarPowerController::HandleOnTrainCollision(const TrainCollisionData&) {
    collectedStars = 0;
    StarEvents* events = totalStarsCollected > 0 ? StarEventsOf(*this) : nullptr;
    if (events) events->OnStarPowerBarResetDueToCrash.Invoke();
}

void StarPowerController::Reset() {
    collectedStars = 0;
    // Listeners hear of the reset through the crash event, with both counts already zero; if no
    // star was collected, none is sent.
    if (totalStarsCollected > 0) {
        totalStarsCollected = 0;
        if (StarEvents* events = StarEventsOf(*this)) events->OnStarPowerBarResetDueToCrash.Invoke();
    }
}

}  // namespace sy
