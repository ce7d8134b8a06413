#pragma once
// TrackParameter and TrackPosition: value types that name a place on the network, on a fixed track or on
// a connection. Connections are given by their spline (the connection type itself lives in its own
// files), so these types work for both kinds of stretch.
#include <string>

#include "core/heading.h"
#include "engine/math/types.h"
#include "engine/object/ref.h"
#include "engine/spline/spline_curve.h"
#include "track/connections/track_connection_ref.h"

namespace engine {
class Spline;
}

namespace sy {

class Track;
class TrackConnection;

/// A place on a track as a spline segment parameter.
struct TrackParameter {
    TrackParameter() = default;
    /// Converts a normalised parameter into the track spline's segment parameter.
    TrackParameter(Track* track, float normalisedParam);
    TrackParameter(Track* track, const engine::SplineSegmentParameter& segmentParam);

    Track* track() const;
    const engine::SplineSegmentParameter& param() const { return p; }
    float NormalizedParameter() const;
    engine::Vector3 GetPosition() const;
    /// "[{track}:{segment}/{param} => {normalised}]".
    std::string ToString() const;

    engine::Ref<Track> t;
    engine::SplineSegmentParameter p;
};

/// A place and direction of travel on a track or a connection, as a normalised parameter.
struct TrackPosition {
    TrackPosition() = default;
    /// On a track: the spline is the track's.
    TrackPosition(Track* track, float param, Heading heading);
    /// On a connection, given with its spline.
    TrackPosition(TrackConnection* connection, engine::Spline* connectionSpline, float param,
                  Heading heading);

    engine::Vector3 Position() const;
    /// The spline's unit tangent towards rising parameter.
    engine::Vector3 Tangent() const;

    engine::Ref<Track> track;
    TrackConnectionRef trackConnection;
    engine::Ref<engine::Spline> spline;
    Heading heading = Heading::Right;
    float trackParameter = 0.0f;
};

}  // namespace sy
