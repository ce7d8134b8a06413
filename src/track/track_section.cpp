/*
 * Describes a directed stretch of a track or connection as two normalised parameters, `from` and
 * `to`, whose order gives the direction of travel. Range tests work in parameters, while lengths
 * scale the spline's length by the section's warp factor. The track, when present, takes
 * precedence over the connection.
 */
#include "track/track_section.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/object/game_object.h"
#include "engine/spline/spline.h"
#include "track/connections/track_connection.h"
#include "track/track.h"

namespace sy {

TrackSection::TrackSection(Track* track_, float from_, float to_)
    : track(track_), spline(track_ ? track_->GetSplineOrNull() : nullptr), from(from_), to(to_) {}

TrackSection::TrackSection(TrackConnection* connection, engine::Spline* connectionSpline, float from_,
                           float to_, float tunnelWarp)
    : trackConnection(connection),
      spline(connectionSpline),
      from(from_),
      to(to_),
      sectionSpaceTimeWarp(tunnelWarp) {}

bool TrackSection::isLoopingTrack() const {
    const engine::Spline* s = spline.Get();
    return s && s->closed();
}

// The warp scales lengths only: a spline of length 40 with a warp of 0.5 counts as 20, and a
// section from 0.25 to 0.75 on it as 10. Without a spline the length is 0.
float TrackSection::FullLength() const {
    const engine::Spline* s = spline.Get();
    return (s ? s->Length() : 0.0f) * sectionSpaceTimeWarp;
}

float TrackSection::SectionLength() const {
    return std::abs(to - from) * FullLength();
}

// Both ends count as inside. When `from` equals `to`, the second branch accepts just that one
// point.
bool TrackSection::ContainsPoint(float p) const {
    return from < to ? (from <= p && p <= to) : (to <= p && p <= from);
}

// A positive `dir` means moving towards `to`, not towards rising parameter; otherwise the test is
// against `from`. For a section from 0.8 to 0.2, p = 0.1 with `dir` 1 is past the end.
bool TrackSection::IsPastSection(float p, float dir) const {
    if (dir > 0.0f) return from < to ? p > to : p < to;
    return from < to ? p < from : p > from;
}

float TrackSection::NormalisedDistanceOutsideSection(float p, float dir) const {
    if (dir > 0.0f) return from < to ? p - to : to - p;
    return from < to ? from - p : p - from;
}

bool TrackSection::IsExitable() const {
    const Track* t = track.Get();
    return t && t->GetExitGate(heading()).allowExit;
}

// An end on or behind `from` would empty or reverse the section, so it is moved ahead of `from` by
// the inverse length. On a spline of length 50, a section starting at 0.3 and rising, given 0.1,
// ends at 0.32. Without a spline the step is 0 and the section becomes empty.
void TrackSection::SetEndPoint(float newEnd) {
    if ((from < to && newEnd <= from) || (from > to && newEnd >= from)) {
        const engine::Spline* s = spline.Get();
        const float inverse = s ? s->InverseLength() : 0.0f;
        newEnd = from + inverse * (from < to ? 1.0f : -1.0f);
    }
    to = newEnd;
}

TrackSection TrackSection::CloneAsLoopedTrack() const {
    TrackSection s = *this;
    // The heading is read from this section, not the copy, so overwriting the copy's ends cannot
    // alter the second choice.
    s.from = heading() == Heading::Right ? 0.0f : 1.0f;
    s.to = heading() == Heading::Right ? 1.0f : 0.0f;
    return s;
}

TrackPosition TrackSection::GetTrackPosition(float p) const {
    if (Track* t = track.Get()) return TrackPosition(t, p, heading());
    return TrackPosition(trackConnection.Get(), spline.Get(), p, heading());
}

std::string TrackSection::ToString() const {
    // A connection section has no track; connections print themselves in their own files.
    const Track* t = track.Get();
    // The attachment test comes before the object's name is read; a track that is gone or
    // unattached is also printed as "connection".
    const std::string name = t && t->IsAttached() ? t->gameObject().name : std::string("connection");
    return fmt::format("[TrackSection {0}: from={1}, to={2}, d={3}, L={4}]", name, from, to, direction(),
                       FullLength());
}

}  // namespace sy
