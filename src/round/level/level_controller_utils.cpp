/*
 * Answers touch queries by scanning every train or track of the level and keeping the best
 * candidate so far. Track queries work in two stages: a coarse search finds a spline segment on
 * each track, the candidates are compared by that coarse point, and only the winner is refined
 * into a TrackParameter. Train queries compare squared distances, from a point or from a ray, and
 * the grab query joins both by finding the touched track point first and then measuring the trains
 * along that track.
 */
#include "round/level/level_controller_utils.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/object/ref.h"
#include "engine/spline/spline.h"
#include "round/level/global_game_settings.h"
#include "track/track.h"

namespace sy {
namespace {

constexpr float LARGEST = std::numeric_limits<float>::max();

// Projects the point onto the ray, which gives a true distance only if the direction has unit
// length. Clamping the projection at zero measures points behind the origin from the origin
// itself: with origin 0 and direction (0,0,1), the point (3,0,-4) gives 25, not 9.
float RayPointDistanceSq(const engine::Ray& ray, const engine::Vector3& point) {
    const engine::Vector3 d = point - ray.origin;
    const float along = std::max(0.0f, glm::dot(d, ray.direction));
    const engine::Vector3 offset = d - ray.direction * along;
    return glm::dot(offset, offset);
}

struct TrackSearch {
    engine::Ref<Track> track;
    engine::SplineSegmentParameter segment;
    engine::Vector3 position{0.0f};
};

// The coarse closest point of a track between its gates; no track when the track has no spline.
TrackSearch CoarseSearch(Track* track, const engine::Vector3& position) {
    TrackSearch s;
    const engine::Spline* spline = track ? track->GetSplineOrNull() : nullptr;
    if (spline == nullptr) return s;
    s.track = track;
    s.segment =
        spline->FindNearestSegment(position, LevelControllerUtils::TRACK_SEARCH_ACCURACY,
                                   track->leftGate.distanceOnTrack(), track->rightGate.distanceOnTrack());
    s.position = spline->GetPosition(s.segment);
    return s;
}

// Relies on CoarseSearch setting a track only when it has a spline, which is why the spline is
// used here without a check. An empty search result gives an empty TrackParameter.
TrackParameter Refined(const TrackSearch& best, const engine::Vector3& position, int iterations) {
    Track* track = best.track.Get();
    if (track == nullptr) return TrackParameter{};
    const engine::Spline* spline = track->GetSplineOrNull();
    return TrackParameter(
        track, spline->RefineSegment(best.segment, position, LevelControllerUtils::TRACK_REFINE_ACCURACY,
                                     iterations));
}

}  // namespace

float LevelControllerUtils::CarriageTouchScaling() {
    return GlobalGameSettings::carriageTouchScaling();
}

float LevelControllerUtils::GetDistanceSq(const engine::Ray& ray, const std::vector<engine::Vector3>& centres,
                                          float carriageTouchScaling) {
    float best = LARGEST;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        float d = RayPointDistanceSq(ray, centres[i]);
        // The factor applies to the squared distance. With a factor of 2, squared distances of 9
        // for the first centre and 4 for the second become 9 and 8, so the second still wins.
        if (i > 0) d *= carriageTouchScaling;
        best = std::min(best, d);
    }
    return best;
}

LookupTrain* LevelControllerUtils::GetTrainClosestTo(const LookupLevel& level,
                                                     const engine::Vector3& position) {
    LookupTrain* best = nullptr;
    float bestDistance = LARGEST;
    for (LookupTrain* train : level.trains()) {
        if (train == nullptr) continue;
        const float d = train->GetDistanceSq(position);
        // The null test lets the first train win whatever its distance; the strict comparison then
        // keeps the earlier of two equals.
        if (best == nullptr || d < bestDistance) {
            best = train;
            bestDistance = d;
        }
    }
    return best;
}

LookupTrain* LevelControllerUtils::GetTrainClosestTo(const LookupLevel& level, const engine::Ray& ray,
                                                     float threshold) {
    LookupTrain* best = nullptr;
    // Starting from the threshold makes it an exclusive limit: a train exactly at it is not
    // picked.
    float bestDistance = threshold;
    const float scaling = CarriageTouchScaling();
    for (LookupTrain* train : level.trains()) {
        if (train == nullptr) continue;
        const float d = GetDistanceSq(ray, train->CarriageCentres(), scaling);
        if (d < bestDistance) {
            best = train;
            bestDistance = d;
        }
    }
    return best;
}

LookupTrain* LevelControllerUtils::GetTrainNearby(const LookupLevel& level, const engine::Vector3& position,
                                                  float minDistSq) {
    LookupTrain* closest = GetTrainClosestTo(level, position);
    return closest && closest->GetDistanceSq(position) < minDistSq ? closest : nullptr;
}

LookupTrain* LevelControllerUtils::GetTrainNearby(const LookupLevel& level, const engine::Ray& ray,
                                                  float minDistSq) {
    return GetTrainClosestTo(level, ray, minDistSq);
}

TrackParameter LevelControllerUtils::FindNearestTrackParameter(const LookupLevel& level,
                                                               const engine::Vector3& position) {
    TrackSearch best;
    float bestDistance = LARGEST;
    for (Track* track : level.tracks()) {
        const TrackSearch s = CoarseSearch(track, position);
        if (!s.track.IsSet()) continue;
        const engine::Vector3 d = s.position - position;
        const float distSq = glm::dot(d, d);
        // Tracks are ranked by their coarse points, so two nearly equidistant tracks are decided
        // before any refinement.
        if (!best.track.IsSet() || distSq < bestDistance) {
            best = s;
            bestDistance = distSq;
        }
    }
    return Refined(best, position, 1);
}

TrackParameter LevelControllerUtils::FindNearestFavouredTrack(const std::vector<Track*>& tracks,
                                                              const engine::Vector3& position,
                                                              const engine::Vector3& direction,
                                                              const Destination& dest,
                                                              const Track* currentTrack) {
    float bestWeighted = LARGEST;
    float bestDistance = LARGEST;
    engine::Vector3 bestDirection(0.0f);
    TrackSearch best;
    for (Track* track : tracks) {
        const TrackSearch s = CoarseSearch(track, position);
        if (!s.track.IsSet()) continue;
        const engine::Vector3 tangent = track->GetSplineOrNull()->GetTangent(s.segment);
        // The line's direction against the spline's tangent picks the gate it heads for; a
        // perpendicular line counts as Left.
        const Heading exitHeading = glm::dot(direction, tangent) > 0.0f ? Heading::Right : Heading::Left;
        const bool isDestination = track->GetExitGate(exitHeading).MatchesDestination(dest);
        const bool isCurrent = track == currentTrack;
        const float weight = GlobalGameSettings::CalculateConnectionWeight(isDestination, isCurrent);
        const engine::Vector3 d = s.position - position;
        const float m = glm::length(d);
        // A point exactly at the position has no direction, so zero is used instead of dividing by
        // zero.
        const engine::Vector3 u = m > 0.0f ? d / m : engine::Vector3(0.0f);
        // A candidate lying in nearly the same direction as the current best competes on plain
        // distance, so the nearer track wins whatever its weight. Otherwise weighted distances
        // compete, and a smaller weight favours a track: at weight 0.5 a track 12 away scores 6
        // and beats one 10 away at weight 1. The first candidate takes the weighted branch,
        // because the zero start direction gives a dot product of 0.
        const bool wins =
            glm::dot(u, bestDirection) > SAME_DIRECTION_COSINE ? m < bestDistance : weight * m < bestWeighted;
        if (!wins) continue;
        // These are replaced together so that they describe the same track; the weighted score can
        // therefore rise when a nearer but less favoured track takes over.
        bestWeighted = weight * m;
        bestDistance = m;
        bestDirection = u;
        best = s;
    }
    return Refined(best, position, 2);
}

LookupTrain* LevelControllerUtils::GetClosestTrainsOnTrackFacingPosition(const LookupLevel& level,
                                                                         const engine::Vector3& position) {
    const TrackParameter q = FindNearestTrackParameter(level, position);
    if (q.track() == nullptr) return nullptr;
    LookupTrain* best = nullptr;
    float bestDistance = GRAB_TRACK_AHEAD_DISTANCE;
    for (LookupTrain* train : level.trains()) {
        if (train == nullptr) continue;
        const float d = train->GetDistanceFromTrackPositionOnCurrentTrack(q);
        // Trains at or past the point give zero or less and are skipped, and the largest float
        // reported for trains on other tracks fails the distance limit. With distances of 90, -10
        // and 60, the train at 60 is returned.
        if (d > 0.0f && d < bestDistance) {
            best = train;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace sy
