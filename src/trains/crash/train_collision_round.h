#pragma once
// What collisions, the crash manager and the crash lives need of the round, which sits above the trains:
// the round sets its ICrashRound on the round's TrainsRound while it runs and raises its state events from
// its state stack. Without one every query answers "no" and requests do nothing, so trains still crash.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/event/event.h"

namespace engine {
class Object;
}

namespace sy {

class Train;

class ICrashRound {
  public:
    virtual ~ICrashRound() = default;
    ICrashRound() = default;
    /// A copy (of a scene template) starts with no subscribers to its events.
    ICrashRound(const ICrashRound&) {}
    ICrashRound& operator=(const ICrashRound&) { return *this; }

    /// `Game_Tutorial` or `Game_Tutorial_Paused` is on the round's stack.
    virtual bool IsTutorialStateRunning() const = 0;
    /// A tutorial runs now or waits in the queue.
    virtual bool IsTutorialInProgressOrQueued() const = 0;
    /// `Game` is the top state.
    virtual bool IsGameTopState() const = 0;
    /// Moves the round to `WaitForCrash` (over any change already pending this frame).
    virtual void RequestWaitForCrash() = 0;
    /// The round's objective is a crash objective.
    virtual bool IsCrashObjectiveRound() const = 0;
    /// Counts salvaged trains as delivered in the round's statistics.
    virtual void CountTrainsAsDelivered(int count) = 0;

    // The star a crashed train carried.
    /// Takes the star off the crashed train, lets it fly off under physics and hands it over; null when
    /// the train carries none.
    virtual engine::Object* ReleaseStar(Train& /*train*/) { return nullptr; }
    /// Counts a released star as collected (the real-time cleaner's hand-back).
    virtual void CollectReleasedStar(engine::Object& /*star*/) {}

    // In-round boosts and their costs (by boost resource path).
    /// The crash-prevention tutorial fires the prevention boost itself.
    virtual bool BoostIsHandledInTutorial() const { return false; }
    /// Fires the boost on the train's round; `consume` takes one from the player's stock.
    virtual void ForceActivateBoost(const std::string& /*boost*/, bool /*consume*/) {}
    /// The boost may still be used this round.
    virtual bool BoostHasUsesLeft(const std::string& /*boost*/) const { return false; }
    /// The player can afford the authored currency amount.
    virtual bool CanAfford(const nlohmann::json& /*cost*/) const { return false; }
    virtual void Spend(const nlohmann::json& /*cost*/) {}

    // The round state changes crash handling follows, raised by the round from its state stack. Those who
    // follow them subscribe to the round's one when they start.
    engine::Event<> OnGameEntered;
    engine::Event<> OnGameExited;
    engine::Event<> OnGameGainedFocus;
    engine::Event<> OnPauseGainedFocus;
    engine::Event<> OnPauseLostFocus;
};

}  // namespace sy
