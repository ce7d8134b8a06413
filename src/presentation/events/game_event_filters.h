#pragma once
// The checks that several event hooks share: whether a finalised connection sends its train out through
// the right gate, and whether a hovered track leads the dragged train to its own exit. Destinations are
// compared by their labels exactly, so the wildcard "*" equals only "*".
#include "core/heading.h"

namespace sy {

class Train;
class Track;
class TrackConnection;
class TrackGate;
class TrainEngine;

struct GameEventFilters {
    /// The connection's exit gate lets trains out.
    static bool ExitAllowed(const TrackConnection& connection);
    /// The exit gate's label equals the train's.
    static bool SameDestination(const Train& train, const TrackGate& gate);
    /// Exit allowed and the destinations equal.
    static bool FinalizedCorrect(const Train& train, const TrackConnection& connection);
    /// Exit allowed and the destinations differ; `excludeWildcard` leaves wildcard trains out.
    static bool FinalizedIncorrect(const Train& train, const TrackConnection& connection,
                                   bool excludeWildcard);
    /// The track's exit gate for the heading has the train's destination; false without a track.
    static bool HoverCorrect(const Train& train, const Track* track, Heading heading);
    /// The gate's destination differs from the train's; false without a track.
    static bool HoverIncorrect(const Train& train, const Track* track, Heading heading);
    /// The train of an engine, when the engine drives a train that has moved along a track already.
    static Train* RestartedTrain(TrainEngine& engine);
    /// The train of an engine, or null.
    static Train* EngineTrain(TrainEngine& engine);
};

}  // namespace sy
