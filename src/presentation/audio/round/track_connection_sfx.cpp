/*
 * Chooses a sound by destination for a hovered track and for a laid connection, and fires it on
 * the train's locomotive; without a locomotive nothing sounds. Hovering asks only where the
 * track's exit leads, while laying compares that exit with the train's own destination.
 */
#include "presentation/audio/round/track_connection_sfx.h"

#include "engine/object/game_object.h"
#include "track/connections/track_connection.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "trains/carriage/carriage.h"
#include "trains/control/train_controller.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

void TrackConnectionSFX::OnEnable() {
    events_ += TrainsRound::Of(*this).trains.OnTrackHover.Subscribe(
        [this](Train& train, Track* track, Heading heading) { HandleTrackHover(train, track, heading); });
    events_ += TrainsRound::Of(*this).trains.OnFinalizedTrackConnection.Subscribe(
        [this](Train& train, TrackConnection& connection) { HandleFinalizedConnection(train, connection); });
}

void TrackConnectionSFX::OnDisable() {
    events_.Clear();
}

void TrackConnectionSFX::HandleTrackHover(Train& train, Track* track, Heading heading) {
    Carriage* loco = train.Locomotive();
    if (!loco || !track) return;
    const TrackGate& gate = track->GetExitGate(heading);
    if (gate.allowExit) {
        // The first matching pair wins and ends the method. A closed exit, or one whose
        // destination has no pair, falls through to the default sound.
        for (const DestinationSFXPair& pair : sounds.trackSelectedSFX) {
            if (pair.destination == gate.destination)
                return pair.trigger.FireWithTransform(loco->transform());
        }
    }
    sounds.trackSelectedDefaultSFX.FireWithTransform(loco->transform());
}

void TrackConnectionSFX::HandleFinalizedConnection(Train& train, TrackConnection& connection) {
    Carriage* loco = train.Locomotive();
    if (!loco) return;
    const TrackGate* gate = connection.GetExitGate();
    // A missing gate, or a closed one for a train with a fixed destination, gets the neutral
    // sound. A wildcard train is judged at a closed gate too, though still by the equality below.
    // A train bound for A at an open exit to B gets the wrong-destination sound.
    if (gate && (gate->allowExit || train.destination().IsWildcard())) {
        const SFXGroupTrigger& t = gate->destination == train.destination()
                                       ? sounds.trackCreatedCorrectDestination
                                       : sounds.trackCreatedWrongDestination;
        return t.FireWithTransform(loco->transform());
    }
    sounds.trackDefaultDestination.FireWithTransform(loco->transform());
}

}  // namespace sy
