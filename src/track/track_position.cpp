/*
 * Resolves places on tracks and connections to world positions through their splines.
 * TrackParameter keeps a segment parameter and asks its track for the spline on each query, while
 * TrackPosition keeps a normalised parameter and the spline it was given when constructed. Both
 * answer with zero values when the spline cannot be reached.
 */
#include "track/track_position.h"

#include <fmt/format.h>

#include "engine/spline/spline.h"
#include "track/connections/track_connection.h"
#include "track/track.h"

namespace sy {

// Without a track or a spline there is nothing to convert with, so `p` keeps its default and
// `normalisedParam` is dropped.
TrackParameter::TrackParameter(Track* track, float normalisedParam) : t(track) {
    if (const engine::Spline* s = track ? track->GetSplineOrNull() : nullptr)
        p = s->ToSegmentParameter(normalisedParam);
}

TrackParameter::TrackParameter(Track* track, const engine::SplineSegmentParameter& segmentParam)
    : t(track), p(segmentParam) {}

Track* TrackParameter::track() const {
    return t.Get();
}

// A result of 0 can mean the spline's start or that there is no spline; callers that care must
// check the track.
float TrackParameter::NormalizedParameter() const {
    const Track* tr = t.Get();
    const engine::Spline* s = tr ? tr->GetSplineOrNull() : nullptr;
    return s ? s->ToNormalizedParameter(p) : 0.0f;
}

engine::Vector3 TrackParameter::GetPosition() const {
    const Track* tr = t.Get();
    const engine::Spline* s = tr ? tr->GetSplineOrNull() : nullptr;
    return s ? s->GetPosition(p) : engine::Vector3(0.0f);
}

std::string TrackParameter::ToString() const {
    const Track* tr = t.Get();
    return fmt::format("[{0}:{1}/{2} => {3}]", tr ? tr->ToString() : std::string("none"), p.segment, p.param,
                       NormalizedParameter());
}

// The spline is taken once, here; a track that gets another spline later does not update this
// position.
TrackPosition::TrackPosition(Track* track_, float param, Heading heading_)
    : track(track_),
      spline(track_ ? track_->GetSplineOrNull() : nullptr),
      heading(heading_),
      trackParameter(param) {}

TrackPosition::TrackPosition(TrackConnection* connection, engine::Spline* connectionSpline, float param,
                             Heading heading_)
    : trackConnection(connection), spline(connectionSpline), heading(heading_), trackParameter(param) {}

engine::Vector3 TrackPosition::Position() const {
    const engine::Spline* s = spline.Get();
    return s ? s->GetPosition(trackParameter) : engine::Vector3(0.0f);
}

// Heading plays no part, so travel towards falling parameter needs the result negated. Without a
// spline it is the zero vector, not a unit one.
engine::Vector3 TrackPosition::Tangent() const {
    const engine::Spline* s = spline.Get();
    return s ? s->GetTangent(trackParameter) : engine::Vector3(0.0f);
}

}  // namespace sy
