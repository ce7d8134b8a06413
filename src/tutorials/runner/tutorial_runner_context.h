#pragma once
// What a tutorial runner and its step components are handed by the host that plays them: the host window,
// the round (absent on the world map), the tutorial events the rest of the game follows, and the object
// their delayed calls run on. Nothing here is looked up globally: the host builds it and passes it in.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"

namespace engine {
class Behaviour;
class Transform;
}  // namespace engine

namespace sy {

class RoundContext;

class CityLocation;
class MapContext;
class RoundTutorials;
class TutorialData;
class Train;
class TrackGate;
class HandyHint;

/// The window a runner plays in.
class ITutorialHost {
  public:
    virtual ~ITutorialHost() = default;
    virtual void ShowTutorialWindow() = 0;
    virtual void HideTutorialWindow() = 0;
    /// Off: touches pass through the window to the game.
    virtual void SetWindowInputEnabled(bool enabled) = 0;
    /// While a tutorial that keeps the map in edit mode runs (the map host blocks leaving it).
    virtual void BlockExitingEditMode(bool /*blocked*/) {}
};

/// What a sweep of the round's wreck clears, and how fast its carriages float and fly off.
struct TutorialWreckSweep {
    bool cleanCargo = true;
    bool cleanCarriages = true;
    float carFloatDuration = 0.6f;
    float carFlyDuration = 0.5f;
};

/// The round as a runner and its train hints read it. Absent on the world map.
class ITutorialRound {
  public:
    virtual ~ITutorialRound() = default;
    /// The round's context, whose events a step's exit hooks hear; null without one.
    virtual RoundContext* roundContext() const { return nullptr; }
    /// Scripted trains of a spawn override are still to come.
    virtual bool HasOverrideTrainsWaiting() const = 0;
    virtual int TrainsInPlay() const = 0;
    /// The level's trains that are alive.
    virtual std::vector<Train*> Trains() const = 0;
    /// The train's best exit by its destination, or null.
    virtual TrackGate* BestExitFor(const Train& train) const = 0;
    /// The spot `distanceFromExit` world units in from the train's best exit, on that exit's track; false
    /// when the train has no exit (train_exit_drag_hint.cpp).
    virtual bool ExitSpot(const Train& train, float distanceFromExit, engine::Vector3& spot) const;
    /// A train is held by a finger (or by a tutorial hold).
    virtual bool IsTrainHeld(const Train& train) const = 0;
    /// A train has left the level: true when by its own exit.
    [[nodiscard]] virtual engine::Subscription SubscribeTrainExited(std::function<void(bool onTarget)> h) = 0;
    [[nodiscard]] virtual engine::Subscription SubscribeTrainCrashed(std::function<void()> h) = 0;
    /// The player laid a connection.
    [[nodiscard]] virtual engine::Subscription SubscribeConnectionLaid(std::function<void()> h) = 0;
    /// A touch began on the train layer that no train took.
    [[nodiscard]] virtual engine::Subscription SubscribeUnhandledTouch(std::function<void()> h) = 0;
    /// Switches the exit signs' pulse on (each sign a train heads for pulses) or off (all stop).
    virtual void SetSignPulse(bool on) = 0;
    /// Each exit sign of that entrance heading whose track's entrance gate takes `destination` (by its
    /// label) pulses once after `delay` seconds.
    virtual void PulseSignsOnce(float delay, const std::string& destination, int entranceHeading) = 0;
    /// Takes back what the round has counted so far: its score (and multiplier), its stars, its delivered
    /// cargo and their values.
    virtual void ResetResults(bool /*score*/, bool /*stars*/, bool /*cargo*/) {}
    /// The round's difficulty back to where it started.
    virtual void ResetDifficulty() {}
    /// A train has spawned in the round.
    [[nodiscard]] virtual engine::Subscription SubscribeTrainSpawned(std::function<void(Train&)> /*h*/) {
        return {};
    }
    /// A crash has left new carriages, cargo or a star waiting to be salvaged.
    [[nodiscard]] virtual engine::Subscription SubscribeNewWreck(std::function<void()> /*h*/) { return {}; }
    /// The train behaves as held by a finger (on) or goes back to the player's fingers (off).
    virtual void SetTutorialHold(Train& /*train*/, bool /*held*/) {}
    /// The train's pending connection is laid again toward a world position, as a dragging finger would.
    virtual void DragConnectionToward(Train& /*train*/, engine::Vector3 /*position*/) {}
    /// The train's pending connection is laid for good, as when the finger lifts.
    virtual void FinaliseConnection(Train& /*train*/) {}
    /// Clears the wreck waiting for the salvage: carriages (and their stars, uncounted) fly off, lost cargo
    /// goes back to its pool and the crashed, undelivered trains are forgotten.
    virtual void SweepWreck(const TutorialWreckSweep& /*sweep*/) {}
};

/// The runners' shared state and events, one for the game (held by its tutorial link): the round and the
/// map follow them.
struct TutorialRunnerEvents {
    /// The tutorial any runner is playing, or null.
    std::shared_ptr<TutorialData> activeTutorial;
    /// Format arguments for step texts, set and cleared by step components.
    std::vector<std::string> tutorialTextParamaters;

    engine::Event<TutorialData&> OnTutorialStarted;
    engine::Event<TutorialData&> OnTutorialFinished;
    engine::Event<TutorialData&, int, int> OnTutorialStepStarted;
    engine::Event<TutorialData&, int, int> OnTutorialStepFinished;
    engine::Event<> OnTutorialUpdate;

    /// The locations the map's tutorials were last pointed at: the one whose tap under the clouds queued
    /// its tutorial, and the one the edit mode found cut off from the network.
    std::shared_ptr<CityLocation> lastClickedLocation;
    std::shared_ptr<CityLocation> disconnectedLocation;

    /// The running map tutorial lets the tile trader open once (its force-open step is waiting for the
    /// trader button).
    bool tutorialAllowsTileTraderToOpen = false;

    /// What the platform's services do for a step, filled by the game (unset: the step does nothing and
    /// says so): ask for notification permission for a kind of note (0 ports, 1 objectives), and ask the
    /// player to rate the game.
    std::function<void(int noteType)> requestNotifications;
    /// The device is not registered for notifications and the last request is more than `seconds` ago.
    std::function<bool(std::int64_t seconds)> notificationsMayBeRequested;
    std::function<void()> askForRating;

    /// A step announces which goals to show (which objectives, how long): its start and its end.
    engine::Event<int /*whichObjectives*/, int /*showType*/> OnGoalsStepStarted;
    engine::Event<int /*whichObjectives*/, int /*showType*/> OnGoalsStepEnded;
};

/// Handed to every step component as its step starts and ends.
struct TutorialStepContext {
    /// The object that runs delayed calls (the host window); they end with it.
    engine::Ref<engine::Behaviour> routineOwner;
    /// Where hint objects are placed (the host's scene root for world-space hints).
    engine::Ref<engine::Transform> hintParent;
    ITutorialRound* round = nullptr;
    TutorialRunnerEvents* events = nullptr;
    /// The world map's services while the map's host plays (unset in a round).
    engine::Ref<MapContext> map;
    /// Makes a hint hand on the host's interface, seeing the scene through its camera; null without one.
    std::function<HandyHint*()> makeHandyHint;
};

}  // namespace sy
