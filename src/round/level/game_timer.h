#pragma once
// GameTimer: the round's day. It counts the engine's frame time while Game is the top state (so a pause, a
// tutorial or a crash being watched freezes it), fills the time bar up to the day length (the level data's
// override, else the city's day, else 60 s), can be extended up to a maximum, announces the last three
// seconds and the full bar, and ends the round once the day is over and the last trains have left.
//
// It is the round's clock (RoundClock) while it exists.
#include "core/singletons/singleton_behaviour.h"
#include "core/time/round_clock.h"
#include "engine/event/event.h"

namespace sy {

class LevelData;
class RoundCity;
class RoundWorldMap;

class GameTimer : public SingletonBehaviour<GameTimer>, public RoundClock {
  public:
    static constexpr const char* kResourceName = "GameTimer";
    static constexpr float DEFAULT_DAY_LENGTH = 60.0f;

    /// The bar has filled (with whether the day reached its maximum).
    engine::Event<bool> OnTimeBarFull;
    /// 3, 2 and 1 as the remaining time falls below 3, 2 and 1 seconds.
    engine::Event<int> OnLastThreeSeconds;
    static inline float debugOverrideLevelTime = -1.0f;

    /// Seconds counted since Game was entered.
    float levelTime() const override { return _levelTime; }
    float unboundedTime() const { return _levelTime; }
    float levelEndTime() const { return _levelEndTime; }
    float unextendedLevelTime() const { return _unextendedLevelTime; }
    float maximumLevelTime() const { return _maximumLevelTime; }
    bool dayOver() const { return _dayOver; }
    bool hasAchievedMaxLevelTime() const { return _hasAchievedMaxLevelTime; }
    bool isEndlessRound() const { return _isEndlessRound; }

    /// levelTime clamped to 0..levelEndTime.
    float time() const;
    /// The share of the bar filled, 0..1 (0 in an endless round).
    float levelTimePercent() const;
    float levelTimeUnextendedPercent() const;
    float levelTimePercentOfMax() const;
    /// Seconds left, 0..levelEndTime (levelEndTime in an endless round).
    float levelTimeRemaining() const;

    /// Starts a new day: from the level data's override, else the city's day, else 60 s.
    void SetLocationData(const RoundCity* city, const LevelData* levelData, const RoundWorldMap* map);
    /// Extends the day, at most up to the maximum.
    void AddAdditionalLevelTime(float seconds);
    void SetAsEndlessRound() { _isEndlessRound = true; }
    void SetTimeBarIsFull() { _hasAchievedMaxLevelTime = true; }
    void DebugEndTimer() { _levelTime = _levelEndTime; }

    void Start() override;

    // The Game state's handlers.
    void OnGameEnter();
    void OnGameUpdate();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void CheckTimeEvents(float t0, float t1);

    float _levelTime = 0.0f;
    float _levelEndTime = 45.0f;
    float _unextendedLevelTime = 45.0f;
    float _maximumLevelTime = 45.0f;
    bool _dayOver = false;
    bool _hasAchievedMaxLevelTime = false;
    bool _isEndlessRound = false;
};

}  // namespace sy
