// The round's named events: trains, carriages, connections, the end of the round, touches and pauses,
// pickups, boosts and stars.
#include "presentation/events/game_event_binding.h"
#include "presentation/events/game_event_filters.h"
#include "presentation/events/game_event_sources.h"
#include "round/assembly/round_context.h"
#include "round/boosts/boost_manager.h"
#include "round/boosts/ingame_boost.h"
#include "round/feedback/impatience/train_impatience_helper.h"
#include "round/feedback/signs/track_lollipop.h"
#include "round/level/game_timer.h"
#include "round/pickups/pickup.h"
#include "round/stars/star_power_controller.h"
#include "round/states/game_state_manager.h"
#include "round/zones/carriage_splash_trigger.h"
#include "track/connections/track_connection.h"
#include "track/track.h"
#include "trains/carriage/carriage.h"
#include "trains/components/crash/near_miss_tracker.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_controller.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {
namespace {

using E = NotifyOnEvent::EventName;
using Call = std::function<void()>;

/// Calls back on every raise, whatever the source passes.
template <typename... Args>
void Always(GameEventBinding& b, engine::Event<Args...>& source, const Call& call) {
    // Args is deduced from the event, so this one helper fits any signature, and arguments
    // declared as references stay references. The callback is copied into the handler because the
    // reference passed in need not outlive this call.
    b.On(source, [call](Args...) { call(); });
}

/// The round-state manager's enter event of `state`; nothing when no manager exists.
void OnStateEntered(GameEventBinding& b, GameStateManager::GameState state, const Call& call) {
    using Event = GameStateManager::EventToSubscribe;
    // When the subscription is refused, the function leaves before recording an undo step, so the
    // binding never tries to remove something that was not added.
    if (!GameStateManager::SubscribeToEvent(state, Event::EventEnter, StateAction(b.owner, call))) return;
    // State events are not engine::Event objects, so their removal is recorded by hand here. The
    // owner is copied into the step rather than read from b, which is a local variable in
    // NotifyOnEvent::StartListening. The StateAction built for removal has an empty callable, so
    // it has to be matched by its owner: two std::function objects cannot be compared with each
    // other.
    b.undo.push_back([state, owner = b.owner] {
        GameStateManager::UnsubscribeFromEvent(state, Event::EventEnter, StateAction(owner, {}));
    });
}

// Here and in the groups below, true means that the name belongs to the group, not that a
// subscription was made. A name whose source is missing still returns true, which ends the search.
bool BindTrains(E name, GameEventBinding& b, const Call& call) {
    switch (name) {
        case E::TrainDespawned:
            Always(b, b.RoundTrains().trains.OnTrainWillBeDestroyed, call);
            return true;
        case E::TrainSpawned:
            Always(b, b.RoundTrains().trains.OnTrainSpawned, call);
            return true;
        case E::TrainEntering:
            Always(b, b.RoundTrains().trains.OnTrainBeganEntry, call);
            return true;
        case E::TrainExitCorrectTrack:
        case E::TrainExitWrongTrack: {
            // Both exit names share one event and differ only in the answer they expect. For
            // TrainExitCorrectTrack onTarget is true, so a train on its target track calls back;
            // for TrainExitWrongTrack it is false, and only a train off its target does.
            const bool onTarget = name == E::TrainExitCorrectTrack;
            b.On(b.RoundTrains().trains.OnTrainBeganExit, [call, onTarget](Train& t) {
                if (t.IsOnTargetTrack() == onTarget) call();
            });
            return true;
        }
        case E::TrainRestarted:
            b.On(b.RoundTrains().parts.OnTrainRestarted, [call](TrainEngine& e) {
                // The event hands over the engine of the train, and the filter decides whether
                // this restart counts. TrainStopped below has no such filter, so stops and
                // restarts need not come in equal numbers.
                if (GameEventFilters::RestartedTrain(e)) call();
            });
            return true;
        case E::TrainStopped:
            Always(b, b.RoundTrains().parts.OnTrainStopped, call);
            return true;
        case E::TrainStoppedByPlayer:
            Always(b, b.RoundTrains().trains.OnPlayerStoppedTrain, call);
            return true;
        case E::TrainHeld:
            Always(b, b.RoundTrains().trains.OnTrainHeld, call);
            return true;
        case E::TrainCollision:
            Always(b, b.RoundTrains().crashes.OnTrainCollision, call);
            return true;
        case E::TrainImpatienceStartMoving:
            // Impatience belongs to the round, so outside a round there is nothing to subscribe
            // to. The subscription is not made up for later: a listener that starts before the
            // round exists has to start again to hear this event. The other tests of b.round in
            // this file work the same way.
            if (b.round) Always(b, b.round->impatience().OnImpatienceBeginMoving, call);
            return true;
        default:
            return false;
    }
}

bool BindTrack(E name, GameEventBinding& b, const Call& call) {
    switch (name) {
        case E::CarriageChangedTrack:
            // Subscribes the same callback twice, so a carriage that enters a connection and later
            // leaves it calls back two times. The next two names each take one half of that pair.
            Always(b, b.RoundTrains().parts.OnCarriageEnteredConnection, call);
            Always(b, b.RoundTrains().parts.OnCarriageExitedConnection, call);
            return true;
        case E::CarriageEnteredTrackConnection:
            Always(b, b.RoundTrains().parts.OnCarriageEnteredConnection, call);
            return true;
        case E::CarriageExitedTrackConnection:
            Always(b, b.RoundTrains().parts.OnCarriageExitedConnection, call);
            return true;
        case E::TrackConnectionFinalized:
            // Uses the event of TrackConnection itself and reports every finalized connection. The
            // correct and incorrect names listen to the trains' event instead, because their
            // filters need the train along with the connection.
            Always(b, TrackConnection::OnFinalizedConnection, call);
            return true;
        case E::TrackConnectionFinalizedCorrect:
            b.On(b.RoundTrains().trains.OnFinalizedTrackConnection, [call](Train& t, TrackConnection& c) {
                if (GameEventFilters::FinalizedCorrect(t, c)) call();
            });
            return true;
        case E::TrackConnectionFinalizedIncorrect:
            b.On(b.RoundTrains().trains.OnFinalizedTrackConnection, [call](Train& t, TrackConnection& c) {
                // Incorrect has a filter of its own with a wildcard flag; it is not written as the
                // negation of FinalizedCorrect. The two cases should therefore not be folded into
                // one comparison, as is done for the exit names.
                if (GameEventFilters::FinalizedIncorrect(t, c, /*excludeWildcard=*/true)) call();
            });
            return true;
        case E::TrackLollipopSwitchedOn:
            if (b.round) Always(b, b.round->signs().OnTurnedOn, call);
            return true;
        case E::TrackLollipopSwitchedOff:
            if (b.round) Always(b, b.round->signs().OnTurnedOff, call);
            return true;
        case E::TrackLollipopSuccess:
        case E::TrackLollipopSuccessBig:
        case E::TrackLollipopSuccessSmall: {
            const E which = name;
            if (b.round)
                b.On(b.round->signs().OnLollipopSpinSuccess,
                     [call, which](TrackLollipop&, Train&, Carriage&, bool big) {
                         // TrackLollipopSuccess accepts every spin. For the other two, the inner
                         // comparison gives the size that is wanted: with TrackLollipopSuccessBig
                         // it is true, so big must be true; with TrackLollipopSuccessSmall it is
                         // false, so big must be false. A big spin thus reaches listeners of the
                         // plain and the Big name, but not of the Small one.
                         if (which == E::TrackLollipopSuccess || big == (which == E::TrackLollipopSuccessBig))
                             call();
                     });
            return true;
        }
        case E::TrackLollipopMISS:
            if (b.round) Always(b, b.round->signs().OnLollipopSpinMiss, call);
            return true;
        default:
            return false;
    }
}

// The sources here are of three kinds: the round's state events, its timer, and the state manager,
// which goes through OnStateEntered.
bool BindRoundFlow(E name, GameEventBinding& b, const Call& call) {
    switch (name) {
        case E::FinishTrainCollision:
            if (b.round) Always(b, b.round->stateEvents().OnFinishedWatchingCrash, call);
            return true;
        case E::FinishTimeRanOut:
        case E::FinishShiftComplete: {
            // Running out of time and completing the shift are two outcomes of one event,
            // OnTimeBarFull. Its flag must be true for FinishShiftComplete and false for
            // FinishTimeRanOut, so a single raise satisfies exactly one of the two names.
            const bool achieved = name == E::FinishShiftComplete;
            // Covers two absences at once: no round, or a round that has no timer. In both the
            // pointer is null and nothing is subscribed.
            if (GameTimer* timer = b.round ? b.round->timer() : nullptr)
                b.On(timer->OnTimeBarFull, [call, achieved](bool didAchieveMaxTime) {
                    if (didAchieveMaxTime == achieved) call();
                });
            return true;
        }
        case E::OnGameStateEnterPostGame:
            OnStateEntered(b, GameStateManager::GameState::PostGame, call);
            return true;
        case E::OnGameStateEnterRewardState:
            // The reward state of the event name is the PostGameCompletedStarLevel state of the
            // manager; entering plain PostGame is reported by the case above.
            OnStateEntered(b, GameStateManager::GameState::PostGameCompletedStarLevel, call);
            return true;
        case E::OnGameStateEnterWaitForCrash:
            OnStateEntered(b, GameStateManager::GameState::WaitForCrash, call);
            return true;
        case E::OnLastTrainsSpeedBoost:
            if (b.round) Always(b, b.round->stateEvents().OnLastTrainsSpeedBoost, call);
            return true;
        case E::OnGamePaused:
            if (b.round) Always(b, b.round->stateEvents().OnGamePaused, call);
            return true;
        case E::OnGameResumedFromPause:
            if (b.round) Always(b, b.round->stateEvents().OnGameResumed, call);
            return true;
        default:
            return false;
    }
}

bool BindTouch(E name, GameEventBinding& b, const Call& call) {
    switch (name) {
        case E::OnTouchBeganOnTrain:
            Always(b, b.RoundTrains().trains.OnTouchBeganOnTrain, call);
            return true;
        case E::TrackHover:
            Always(b, b.RoundTrains().trains.OnTrackHover, call);
            return true;
        case E::TrackHoverCorrect:
            // The three hover names share OnTrackHover. TrackHover passes every raise on, while
            // this name and the next keep only those that their filter accepts, judged from the
            // train, the track and the heading together.
            b.On(b.RoundTrains().trains.OnTrackHover, [call](Train& t, Track* track, Heading h) {
                if (GameEventFilters::HoverCorrect(t, track, h)) call();
            });
            return true;
        case E::TrackHoverIncorrect:
            b.On(b.RoundTrains().trains.OnTrackHover, [call](Train& t, Track* track, Heading h) {
                if (GameEventFilters::HoverIncorrect(t, track, h)) call();
            });
            return true;
        case E::CollisionImminent:
            Always(b, b.RoundTrains().crashes.OnCollisionImminent, call);
            return true;
        case E::SplashInWater:
            if (b.round) Always(b, b.round->zones().OnSplashParticlesCreated, call);
            return true;
        default:
            return false;
    }
}

/// Pickups, boosts and stars. Only the rocket thruster boost has names of its own.
bool BindExtras(E name, GameEventBinding& b, const Call& call) {
    // Being static, the string outlives this call, which lets the handlers below use it without
    // capturing it. A plain local would be gone by the time a boost is activated.
    static const std::string ROCKET_BOOST = "Boost_RocketThruster";
    switch (name) {
        case E::PickedUpToken:
            if (b.round) Always(b, b.round->pickups().OnPickedUpToken, call);
            return true;
        case E::UsedRocketBoost:
            if (b.round)
                b.On(b.round->boostEvents().OnBoostActivated, [call](IngameBoost& boost) {
                    // The event is raised for boosts of any kind, so the id is compared on each
                    // raise and other boosts are ignored.
                    if (boost.boostId == ROCKET_BOOST) call();
                });
            return true;
        case E::RocketBoostFinished:
            if (b.round)
                b.On(b.round->boostEvents().OnBoostDeactivated, [call](IngameBoost& boost) {
                    if (boost.boostId == ROCKET_BOOST) call();
                });
            return true;
        case E::RocketBoostFinishedOnAllTrains:
            // No id is compared here, unlike in the two cases above: every raise of this event
            // calls back.
            if (b.round) Always(b, b.round->boostEvents().OnAllBoostedTrainsExited, call);
            return true;
        case E::OnStarCollected:
            if (b.round) Always(b, b.round->stars().OnStarCollected, call);
            return true;
        case E::OnStarBarReset:
            if (b.round) Always(b, b.round->stars().OnStarPowerBarResetDueToMiss, call);
            return true;
        case E::OnStarPowerFilled:
            if (b.round) Always(b, b.round->stars().OnStarPowerFilled, call);
            return true;
        case E::OnTrainDroppedStar:
            if (b.round) Always(b, b.round->stars().OnStarDroppedFromTrain, call);
            return true;
        default:
            return false;
    }
}

}  // namespace

// No name appears in more than one of these groups, so their order does not affect the result. A
// name added to two of them would be bound only by the earlier one.
bool GameEventSources::BindRound(E name, GameEventBinding& binding, const Call& call) {
    return BindTrains(name, binding, call) || BindTrack(name, binding, call) ||
           BindRoundFlow(name, binding, call) || BindTouch(name, binding, call) ||
           BindExtras(name, binding, call);
}

}  // namespace sy
