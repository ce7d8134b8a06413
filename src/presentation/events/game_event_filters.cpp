/*
 * Answers yes-or-no questions about trains, gates and hovered tracks, and finds the train behind
 * an engine. The finalised and hover checks both build on SameDestination, so they agree on what a
 * matching exit is.
 */
#include "presentation/events/game_event_filters.h"

#include "track/connections/track_connection.h"
#include "track/gates/track_gate.h"
#include "track/track.h"
#include "trains/components/driving/train_engine.h"
#include "trains/train.h"

namespace sy {

bool GameEventFilters::ExitAllowed(const TrackConnection& connection) {
    const TrackGate* gate = connection.GetExitGate();
    return gate && gate->allowExit;
}

bool GameEventFilters::SameDestination(const Train& train, const TrackGate& gate) {
    return gate.destination.label == train.destination().label;
}

bool GameEventFilters::FinalizedCorrect(const Train& train, const TrackConnection& connection) {
    // ExitAllowed must come first: it also proves that the exit gate is not null before it is
    // dereferenced.
    return ExitAllowed(connection) && SameDestination(train, *connection.GetExitGate());
}

// This is not the plain opposite of FinalizedCorrect: with no gate, or a gate that forbids exit,
// both are false. A train labelled "*" at gate "A" counts as incorrect unless excludeWildcard is
// set.
bool GameEventFilters::FinalizedIncorrect(const Train& train, const TrackConnection& connection,
                                          bool excludeWildcard) {
    if (!ExitAllowed(connection) || SameDestination(train, *connection.GetExitGate())) return false;
    return !(excludeWildcard && train.destination().label == Destination::WILDCARD);
}

bool GameEventFilters::HoverCorrect(const Train& train, const Track* track, Heading heading) {
    return track && SameDestination(train, track->GetExitGate(heading));
}

bool GameEventFilters::HoverIncorrect(const Train& train, const Track* track, Heading heading) {
    return track && !SameDestination(train, track->GetExitGate(heading));
}

Train* GameEventFilters::EngineTrain(TrainEngine& engine) {
    return engine.train() ? dynamic_cast<Train*>(engine.train()) : nullptr;
}

// An empty track history means the train has not yet run on a track, so its engine starting is no
// restart.
Train* GameEventFilters::RestartedTrain(TrainEngine& engine) {
    Train* train = EngineTrain(engine);
    return train && !train->trackHistory().IsEmpty() ? train : nullptr;
}

}  // namespace sy
