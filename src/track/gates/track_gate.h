#pragma once
// TrackGate: one end of a track, where trains enter from off screen and leave. It carries the label of its
// exit sign, the entry and exit flags, a count of blocks placed on it, the destinations barred from it,
// and the weighted destinations a train spawned here may be given.
#include <optional>
#include <string>
#include <vector>

#include "core/containers/pair.h"
#include "core/containers/shuffle_bag.h"
#include "core/heading.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "track/destinations/destination.h"
#include "track/destinations/destination_hash.h"

namespace sy {

class Track;
class TrackLollipop;

class TrackGate {
  public:
    /// A destination a train entering here may be given, with its weight (copies in the gate's bag).
    class ExitWeight : public Pair<Destination, int> {
      public:
        /// Keeps its own copy of the destination, never the caller's.
        ExitWeight(const Destination& destination, int weight) : Pair(destination.Clone(), weight) {}
    };

    TrackGate() = default;
    TrackGate(float standardDistance, float extendedDistance)
        : extendedDistanceOnTrack_(extendedDistance), standardDistanceOnTrack_(standardDistance) {}

    float standardDistanceOnTrack() const { return standardDistanceOnTrack_; }
    void SetStandardDistanceOnTrack(float d) { standardDistanceOnTrack_ = d; }
    float extendedDistanceOnTrack() const { return extendedDistanceOnTrack_; }
    /// Authoring only (level files, tests).
    void SetExtendedDistanceOnTrack(float d) { extendedDistanceOnTrack_ = d; }
    /// The extended position when the owning track uses its extended length, else the standard one.
    float distanceOnTrack() const;

    bool IsRightGate() const;
    /// Heading of a train that enters here: Left at a right gate, Right at a left gate.
    Heading EntranceHeading() const { return IsRightGate() ? Heading::Left : Heading::Right; }
    /// Heading of a train that leaves here: Right at a right gate, Left at a left gate.
    Heading ExitHeading() const { return IsRightGate() ? Heading::Right : Heading::Left; }

    /// The wildcard matches every gate; otherwise the labels must be equal.
    bool MatchesDestination(const Destination& dest) const {
        return dest.IsWildcard() || dest == destination;
    }
    /// Entrances allowed, no block outstanding, and some potential exit not barred.
    bool Available() const { return allowEntrances && blockages == 0 && HasAvailablePotentialExits(); }
    /// Some potential exit with a weight above 0 is not barred (an exit of weight 0 is never drawn).
    bool HasAvailablePotentialExits() const;
    /// The next destination of the gate's bag that is not barred; none (with a warning) when none is.
    std::optional<Destination> GetRandomDestination();

    void BlockGate() { ++blockages; }
    /// One block fewer; an unblock without a block is logged and ignored.
    void UnblockGate();
    /// UnblockGate after `delay` seconds of scaled time, run on the owning track's object (dropped when that
    /// object goes first). Without an owning track it unblocks at once.
    void UnblockGateAfterDelay(float delay);
    void BlockDestination(const Destination& d) { blockedDestination.Add(d); }
    void UnblockDestination(const Destination& d) { blockedDestination.Remove(d); }

    /// World position on the track at distanceOnTrack.
    engine::Vector3 Position() const;
    /// The direction in which entering trains move.
    engine::Vector3 Tangent() const;
    /// "[{track name}.{Right|Left}Exit]".
    std::string ToString() const;

    Destination destination{""};
    bool allowEntrances = true;
    bool allowExit = true;
    bool flashTrackOnError = true;
    int blockages = 0;
    engine::Ref<Track> track;             // the owning track (the gate lives inside it); set by its set-up
    engine::Ref<TrackLollipop> lollipop;  // the exit sign, when one was placed
    std::vector<ExitWeight> potentialExits;
    DestinationHash blockedDestination;

  private:
    float extendedDistanceOnTrack_ = 0.0f;
    float standardDistanceOnTrack_ = 0.0f;
    std::optional<ShuffleBagCollection<Destination>>
        bag_;  // made from potentialExits on first draw, then kept
};

}  // namespace sy
