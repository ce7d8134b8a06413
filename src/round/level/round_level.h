#pragma once
// The level controller and the round's city as the round timer and the round states use them. The level
// controller implements RoundLevelController, which the round's context hands out (RoundContext::level());
// the world map's city implements RoundCity.
#include <string>

#include "engine/event/event.h"
#include "round/states/end_game_reason.h"

namespace sy {

class LevelData;
class RoundWorldMap;

/// The city whose round is played.
class RoundCity {
  public:
    virtual ~RoundCity() = default;
    virtual std::string name() const = 0;
    /// The city's day length in seconds, with `map`'s cities (null: none connected) for a level whose day
    /// follows them.
    virtual float daylength(const RoundWorldMap* map) const = 0;
    /// The most that extensions may bring the city's day to, in seconds.
    virtual float maximumDayLength() const = 0;
    /// How many levels the city has; 0 when it does not say.
    virtual int levelCount() const { return 0; }
    /// How many of the city's levels the player has completed (0 when it does not say).
    virtual int unlockedCityLevel() const { return 0; }
    /// Whether the round's results go into the city's record in the save: false for a round that stands
    /// for no city of the map (a level opened by its path).
    virtual bool keepsProgress() const { return true; }
};

class RoundLevelController {
  public:
    virtual ~RoundLevelController() = default;

    // The round's level as its listeners hear it, one round at a time.
    /// The round entered Game with a tutorial queued: the tutorial plays before the level.
    engine::Event<> OnStartedTutorialBeforeLevel;
    /// The round entered Game with no tutorial queued: the level itself starts.
    engine::Event<> OnLevelStartedAfterTutorial;
    /// The round ended for this reason (raised before the save and the change to the cargo count).
    engine::Event<EndGameReason> OnLevelEnded;

    /// The round's city, or null.
    virtual const RoundCity* cityLocation() const = 0;
    /// The round's level data, or null.
    virtual const LevelData* levelData() const = 0;
    /// Raises the level-ended event, saves at once and changes to the cargo count.
    virtual void EndGameRound(EndGameReason reason) = 0;
    /// Hands the last live train to the end-of-round mover when allowed.
    virtual void BoostFinalTrainIfPossible() = 0;
    /// No live trains remain.
    virtual bool CheckIfAllTrainsExited() const = 0;
    /// Once the day is over, `dt` more seconds of the round: takes off the level the trains that have
    /// stood that long at a track end they cannot leave by.
    virtual void ClearStrandedTrains(float /*dt*/) {}
};

}  // namespace sy
