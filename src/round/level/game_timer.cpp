/*
 * Runs the round's day from the Game state's enter and update events. Entering Game works out the
 * day length and restarts the clock; each update adds the frame time, announces the final seconds
 * and marks the day as over when the end is reached. From the next update on, it clears out the
 * remaining trains and ends the round once they have left. Extra time granted in that phase
 * reopens the day. An endless round only counts time and skips all of this.
 */
#include "round/level/game_timer.h"

#include <algorithm>
#include <cmath>

#include "core/utils/action_utils.h"
#include "engine/assets/type_registry.h"
#include "engine/time/time.h"
#include "round/assembly/round_context.h"
#include "round/level/level_data.h"
#include "round/level/round_level.h"
#include "round/states/game_state_manager.h"

namespace sy {

SY_REGISTER_COMPONENT(GameTimer);

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

void GameTimer::Awake() {
    SingletonBehaviour::Awake();
    RoundClock::SetCurrent(this);
}

void GameTimer::Start() {
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                       &GameTimer::OnGameEnter);
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventUpdate, this,
                                       &GameTimer::OnGameUpdate);
}

void GameTimer::OnDestroy() {
    GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                           &GameTimer::OnGameEnter);
    GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventUpdate, this,
                                           &GameTimer::OnGameUpdate);
    // Another clock may have become current in the meantime, and it must not be unset by this one
    // leaving.
    if (RoundClock::Current() == this) RoundClock::SetCurrent(nullptr);
    SingletonBehaviour::OnDestroy();
}

float GameTimer::time() const {
    return std::clamp(_levelTime, 0.0f, _levelEndTime);
}

float GameTimer::levelTimePercent() const {
    // An endless round returns before the division, so its bar stays empty however long it runs.
    return _isEndlessRound ? 0.0f : std::clamp(_levelTime / _levelEndTime, 0.0f, 1.0f);
}

float GameTimer::levelTimeUnextendedPercent() const {
    return _isEndlessRound ? 0.0f : std::clamp(_levelTime / _unextendedLevelTime, 0.0f, 1.0f);
}

float GameTimer::levelTimePercentOfMax() const {
    return _isEndlessRound ? 0.0f : std::clamp(_levelTime / _maximumLevelTime, 0.0f, 1.0f);
}

float GameTimer::levelTimeRemaining() const {
    return _isEndlessRound ? _levelEndTime : std::clamp(_levelEndTime - _levelTime, 0.0f, _levelEndTime);
}

void GameTimer::SetLocationData(const RoundCity* city, const LevelData* levelData, const RoundWorldMap* map) {
    _levelTime = 0.0f;
    float dayLength = DEFAULT_DAY_LENGTH;
    if (levelData && levelData->ShouldOverrideDayLength()) {
        dayLength = levelData->OverriddenDayLength(map);
    } else if (city) {
        dayLength = city->daylength(map);
    }
    _levelEndTime = _unextendedLevelTime = dayLength;
    // The maximum is never below the day itself. An override of 120 s in a city with a maximum of
    // 90 s gives 120, which leaves no room for extensions.
    _maximumLevelTime = city ? std::max(city->maximumDayLength(), dayLength) : dayLength;
}

void GameTimer::AddAdditionalLevelTime(float seconds) {
    // The clock kept running after the end, so the day closes again on the next update if the
    // added time does not reach past it.
    if (_dayOver) _dayOver = false;
    _levelEndTime += seconds;
    // With an end of 60 and a maximum of 90, adding 40 gives 100, which is cut to 90 and marks the
    // maximum as reached.
    if (_levelEndTime > _maximumLevelTime) {
        _levelEndTime = _maximumLevelTime;
        _hasAchievedMaxLevelTime = true;
    }
}

void GameTimer::OnGameEnter() {
    const RoundContext* round = RoundContext::Beside(*this);
    const RoundLevelController* level = round ? round->level() : nullptr;
    SetLocationData(level ? level->cityLocation() : nullptr, level ? level->levelData() : nullptr,
                    round ? round->worldMap() : nullptr);
    _dayOver = false;
    _hasAchievedMaxLevelTime = false;
}

void GameTimer::OnGameUpdate() {
    const float t0 = _levelTime;
    const float dt = engine::Time::deltaTime();
    _levelTime = t0 + dt;
    if (_isEndlessRound) return;

    if (_dayOver) {
        const RoundContext* round = RoundContext::Beside(*this);
        if (RoundLevelController* level = round ? round->level() : nullptr) {
            level->BoostFinalTrainIfPossible();
            // Runs before the exit check, so trains it removes can already count as gone in this
            // frame.
            level->ClearStrandedTrains(dt);
            if (level->CheckIfAllTrainsExited()) level->EndGameRound(EndGameReason::TIME_UP);
        }
    } else if (t0 + dt < _levelEndTime) {
        CheckTimeEvents(t0, t0 + dt);
    } else {
        // Set before the event is raised, so listeners already see the day as over, and a listener
        // that adds time can reopen it.
        _dayOver = true;
        _hasAchievedMaxLevelTime = true;
        ActionUtils::CallSafe(OnTimeBarFull, true);
    }
}

void GameTimer::CheckTimeEvents(float t0, float t1) {
    if (!OnLastThreeSeconds.HasSubscribers()) return;
    const float end = _levelEndTime;
    const int now = static_cast<int>(std::trunc(end - t1));
    if (now > 2) return;
    const int before = static_cast<int>(std::trunc(end - t0));
    // Fires when the whole seconds left change, passing the earlier value. With an end of 60,
    // going from 56.99 to 57.01 takes the remainder from 3.01 to 2.99, so 3 is announced. One
    // update raises at most one announcement.
    if (before != now) ActionUtils::CallSafe(OnLastThreeSeconds, before);
}

}  // namespace sy
