#pragma once
// TrackSection: one stretch of a train's route, on a fixed track or on a connection, from one normalised
// parameter to another (`to` below `from` means travelling Left). Owned by the train's track history.
#include <string>

#include "core/heading.h"
#include "track/track_position.h"

namespace engine {
class Spline;
}

namespace sy {

class Track;
class TrackConnection;

class TrackSection {
  public:
    TrackSection() = default;
    /// A stretch of a track; the spline is the track's.
    TrackSection(Track* track, float from, float to);
    /// A stretch of a connection, given with its spline and its length factor (a tunnel's warp).
    TrackSection(TrackConnection* connection, engine::Spline* connectionSpline, float from, float to,
                 float tunnelWarp);

    Heading heading() const { return from < to ? Heading::Right : Heading::Left; }
    float direction() const { return from < to ? 1.0f : -1.0f; }
    bool isLoopingTrack() const;
    /// The spline's length times the section's warp.
    float FullLength() const;
    float SectionLength() const;
    /// `p` lies between from and to, ends included.
    bool ContainsPoint(float p) const;
    float LengthRemaining(float p) const { return FullLength() * NormalisedDistanceRemaining(p); }
    float NormalisedDistanceRemaining(float p) const { return from < to ? to - p : p - to; }
    /// direction > 0: p lies beyond `to`; otherwise p lies behind `from` (both in the section's direction).
    bool IsPastSection(float p, float dir) const;
    float NormalisedDistanceOutsideSection(float p, float dir) const;
    /// A track stretch whose exit gate for its heading allows exit.
    bool IsExitable() const;
    /// Moves the end; an end at or behind `from` becomes one world unit past it, so the section keeps its
    /// direction.
    void SetEndPoint(float newEnd);
    /// The whole spline in the same heading, on the same track or connection.
    TrackSection CloneAsLoopedTrack() const;
    TrackPosition GetTrackPosition(float p) const;
    /// "[TrackSection {name}: from={from}, to={to}, d={direction}, L={FullLength}]".
    std::string ToString() const;

    engine::Ref<Track> track;
    TrackConnectionRef trackConnection;
    engine::Ref<engine::Spline> spline;
    float from = 0.0f;
    float to = 0.0f;
    float sectionSpaceTimeWarp = 1.0f;
};

}  // namespace sy
