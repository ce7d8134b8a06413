/*
 * Keeps a list of the trains between spawning and finished entry, and drives the signs at their
 * entrance gates from it. Start hooks the round's events: a spawn lists the train and subscribes
 * to its locomotive's finished entry, and Update then tests each listed train for the change to
 * fast flashing. Finished entry and a collision both end in StopWatching, which puts the sign out
 * and drops the list entry and the subscription together.
 */
#include "round/feedback/highlights/track_warning_light_manager.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "round/feedback/signs/track_lollipop.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "trains/carriage/carriage.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_controller.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(TrackWarningLightManager);

void TrackWarningLightManager::AddWarningLollipop(TrackLollipop& lollipop) {
    lollipops.emplace_back(lollipop);
}

TrackLollipop* TrackWarningLightManager::GetLollipopOnTrackForGate(const TrackGate& gate) {
    return gate.lollipop.Get();
}

void TrackWarningLightManager::TurnOnLollipop(TrackLollipop* sign, bool on, const Destination& destination,
                                              bool fastFlash) {
    // A gate without a sign is allowed: callers pass the ref's pointer unchecked and rely on this
    // return.
    if (!sign) return;
    sign->SetOn(on);
    sign->SetOnFast(fastFlash);
    sign->SetWarningDestination(destination.GetDestinationNumber());
}

void TrackWarningLightManager::SetWarningLollipop(Train& train, bool on, const Destination& destination,
                                                  bool fastFlash) {
    if (const TrackGate* g = train.GetEntranceGate())
        TurnOnLollipop(g->lollipop.Get(), on, destination, fastFlash);
}

void TrackWarningLightManager::SetWarningLollipop(Track& track, Heading heading, bool on,
                                                  const Destination& destination, bool fastFlash) {
    TurnOnLollipop(track.GetEntranceGate(heading).lollipop.Get(), on, destination, fastFlash);
}

bool TrackWarningLightManager::IsEntering(const Train& train) const {
    return std::any_of(trainsEntering.begin(), trainsEntering.end(),
                       [&](const engine::Ref<Train>& t) { return t.id() == train.id(); });
}

void TrackWarningLightManager::HandleTrainSpawned(Train& train) {
    // A repeated spawn of a listed train is ignored, so a train holds at most one list entry and
    // one subscription.
    if (IsEntering(train)) return;
    trainsEntering.emplace_back(train);
    if (Carriage* locomotive = train.Locomotive()) {
        // Stored under the train's id so that StopWatching can find it again. A train without a
        // locomotive is still listed, but gets no finished-entry call.
        entrySubscriptions_.emplace_back(train.id(),
                                         locomotive->OnCarriageFinishEntry.Subscribe(
                                             [this](Carriage& c) { HandleCarriageFinishedEntry(c); }));
    }
    SetWarningLollipop(train, true, train.destination(), false);
}

void TrackWarningLightManager::StopWatching(Train& train) {
    SetWarningLollipop(train, false, train.destination(), false);
    trainsEntering.erase(std::remove_if(trainsEntering.begin(), trainsEntering.end(),
                                        [&](const engine::Ref<Train>& t) { return t.id() == train.id(); }),
                         trainsEntering.end());
    entrySubscriptions_.remove_if([&](const auto& e) { return e.first == train.id(); });
}

void TrackWarningLightManager::HandleCarriageFinishedEntry(Carriage& carriage) {
    if (Train* train = carriage.train()) {
        StopWatching(*train);
        return;
    }
    // Without a train there is no id to look up, so the list and the sign stay as they are.
    engine::Log::Error("RemoveCarriageTrain({0}) from warning light. But carriage has NO TRAIN!",
                       carriage.gameObject().name);
}

void TrackWarningLightManager::UpdateEnteringTrains() {
    enteringScratch_.assign(trainsEntering.begin(), trainsEntering.end());
    for (const engine::Ref<Train>& ref : enteringScratch_) {
        Train* train = ref.Get();
        if (!train) continue;
        const TrackGate* g = train->GetEntranceGate();
        const TrainEngine* engine = train->engine();
        if (!g || !g->track || !engine) continue;
        const float p = train->trackHistory().normalisedDistanceOnCurrentSection();
        // Share of the track still to run to the gate, positive before it in either heading.
        // Rightwards with the gate at 0.2 and the train at 0.05 it is 0.15; leftwards with the
        // gate at 0.8 and the train at 0.95 it is 0.15 too.
        const float remaining =
            g->EntranceHeading() == Heading::Right ? g->distanceOnTrack() - p : p - g->distanceOnTrack();
        // Distance covered at top speed in the warning time, scaled to a share of the track so
        // that it compares with `remaining`. An inverse length of 0.01, a speed of 10 and 0.5
        // seconds give 0.05.
        const float margin = g->track->inverseLength() * engine->GetMaxSpeed() * fastFlashWarningSeconds;
        // Set again on each update while the train is listed, also once it has passed the gate,
        // where `remaining` is negative.
        if (remaining - margin < 0.0f) SetWarningLollipop(*train, true, train->destination(), true);
    }
}

void TrackWarningLightManager::Start() {
    events_ +=
        TrainsRound::Of(*this).trains.OnTrainSpawned.Subscribe([this](Train& t) { HandleTrainSpawned(t); });
    events_ +=
        TrainsRound::Of(*this).trains.OnFinalizedTrackConnection.Subscribe([](Train& t, TrackConnection&) {
            if (!t.IsOnTargetTrack()) return;
            if (const TrackGate* exit = t.GetExitGate(); exit && exit->lollipop)
                exit->lollipop->ConnectedCorrectTrain();
        });
    events_ +=
        TrainsRound::Of(*this).crashes.OnTrainCollision.Subscribe([this](const TrainCollisionData& crash) {
            // Either ref may be empty. The IsEntering test matters because StopWatching puts out
            // the sign at the train's entrance gate, which may already announce another train.
            for (Train* t : {crash.train.Get(), crash.otherTrain.Get()})
                if (t && IsEntering(*t)) StopWatching(*t);
        });
}

void TrackWarningLightManager::OnDestroy() {
    SingletonBehaviour::OnDestroy();
    // The handlers capture `this`, so both sets of subscriptions go before the object does.
    events_.Clear();
    entrySubscriptions_.clear();
}

}  // namespace sy
