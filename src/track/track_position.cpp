#include "track/track_position.h"

#include <fmt/format.h>

#include "engine/spline/spline.h"
#include "track/track.h"

namespace sy {

TrackParameter::TrackParameter(Track* track, float normalisedParam) : t(track) {
    if (const engine::Spline* s = track ? track->GetSplineOrNull() : nullptr)
        p = s->ToSegmentParameter(normalisedParam);
}

float TrackParameter::NormalizedParamater() const {
    const engine::Spline* s = t ? t->GetSplineOrNull() : nullptr;
    return s ? s->ToNormalizedParameter(p) : 0.0f;
}

engine::Vector3 TrackParameter::GetPosition() const {
    const engine::Spline* s = t ? t->GetSplineOrNull() : nullptr;
    return s ? s->GetPosition(p) : engine::Vector3(0.0f);
}

std::string TrackParameter::ToString() const {
    return fmt::format("[{0}:{1}/{2} => {3}]", t ? t->ToString() : std::string("none"), p.segment, p.param,
                       NormalizedParamater());
}

TrackPosition::TrackPosition(Track* track_, float param, Heading heading_)
    : track(track_),
      spline(track_ ? track_->GetSplineOrNull() : nullptr),
      heading(heading_),
      trackParamater(param) {}

engine::Vector3 TrackPosition::Position() const {
    return spline ? spline->GetPosition(trackParamater) : engine::Vector3(0.0f);
}

engine::Vector3 TrackPosition::Tangent() const {
    return spline ? spline->GetTangent(trackParamater) : engine::Vector3(0.0f);
}

}  // namespace sy
