#pragma once
// TrackConnectionPositionFinder: slides the two ends of a connection along their tracks, in the direction
// of travel, until a caller's test accepts it, then narrows in on the accepted position closest to the
// rejected one.
//
// Written against the connection's interface rather than its type, so that any connection kind works:
//   connection.from(), connection.to()       its end points (ConnectionPoint: track, trackDistance, heading)
//   connection.ConnectTracks(from, to, a)     lays it between two points at an accuracy
//   connection.UpdateSpline(a)                recomputes its spline at an accuracy
#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "core/heading.h"
#include "track/splines/spline_accuracy.h"
#include "track/track.h"

namespace engine {
class Spline;
}

namespace sy {

template <typename C>
concept FindableConnection = requires(C& c, const typename C::ConnectionPoint& p, SplineAccuracy a) {
    { c.from() } -> std::convertible_to<typename C::ConnectionPoint>;
    { c.to() } -> std::convertible_to<typename C::ConnectionPoint>;
    c.ConnectTracks(p, p, a);
    c.UpdateSpline(a);
    { p.track } -> std::convertible_to<const Track*>;
    { p.trackDistance } -> std::convertible_to<float>;
    { p.heading } -> std::convertible_to<Heading>;
};

class TrackConnectionPositionFinder {
  public:
    static constexpr int endBackwardSteps = 3;
    static constexpr int endForwardSteps = 4;
    static constexpr int startForward = 4;
    static constexpr float StepDistance = 20.0f;

    /// Offsets (world units) of the two ends per iteration.
    struct Steps {
        Steps() = default;
        Steps(int iterations, float startOffset, float endOffset)
            : numIterations(iterations), startPointOffset(startOffset), endPointOffset(endOffset) {}
        std::pair<float, float> GetOffset(int i) const {
            return {startPointOffset * static_cast<float>(i), endPointOffset * static_cast<float>(i)};
        }
        /// GetOffset(i) for i = 1 … numIterations.
        std::vector<std::pair<float, float>> GetOffsets() const {
            std::vector<std::pair<float, float>> out;
            for (int i = 1; i <= numIterations; ++i)
                out.push_back(GetOffset(i));
            return out;
        }

        int numIterations = 0;
        float startPointOffset = 0.0f;
        float endPointOffset = 0.0f;
    };

    template <typename C>
    using IsSuitableConnectionDelegate = std::function<bool(C&)>;

    /// True when the connection passes as it is, or after moving its ends by some entry of `steps`;
    /// false (the connection left at the last position tried) when every entry has run out.
    template <FindableConnection C>
    static bool FindValidTrackConnection(C& connection, const std::vector<Steps>& steps,
                                         const IsSuitableConnectionDelegate<C>& isSuitable) {
        if (isSuitable(connection)) {
            connection.UpdateSpline(SplineAccuracy::ACCURATE);
            return true;
        }
        using Point = typename C::ConnectionPoint;
        const Point from = connection.from();
        const Point to = connection.to();
        const float sF = HeadingUtils::GetValue(from.heading) / from.track->FullLength();
        const float sT = HeadingUtils::GetValue(to.heading) / to.track->FullLength();
        for (int i = 1;; ++i) {
            bool anyLeft = false;
            for (const Steps& s : steps) {
                if (s.numIterations < i) continue;
                anyLeft = true;
                const auto [o1, o2] = s.GetOffset(i);
                connection.ConnectTracks(Point(from.track, from.trackDistance + sF * o1, from.heading),
                                         Point(to.track, to.trackDistance + sT * o2, to.heading),
                                         SplineAccuracy::FAST);
                if (isSuitable(connection)) {
                    const auto [p1, p2] = s.GetOffset(i - 1);
                    FindBestTrack(connection, {sF * (o1 - p1), sT * (o2 - p2)}, isSuitable, 5);
                    return true;
                }
            }
            if (!anyLeft) return false;
        }
    }

    /// From a suitable connection and the step (in parameters) back to an unsuitable one, halves the gap
    /// `iterations` times and lays the connection at the last suitable position found.
    template <FindableConnection C>
    static C& FindBestTrack(C& connection, std::pair<float, float> deltaTrackDistance,
                            const IsSuitableConnectionDelegate<C>& isSuitable, int iterations) {
        using Point = typename C::ConnectionPoint;
        const Point from = connection.from();
        const Point to = connection.to();
        std::pair<float, float> good{from.trackDistance, to.trackDistance};
        std::pair<float, float> bad{good.first - deltaTrackDistance.first,
                                    good.second - deltaTrackDistance.second};
        for (int i = 0; i < iterations; ++i) {
            const std::pair<float, float> mid{(good.first + bad.first) * 0.5f,
                                              (good.second + bad.second) * 0.5f};
            connection.ConnectTracks(Point(from.track, mid.first, from.heading),
                                     Point(to.track, mid.second, to.heading), SplineAccuracy::FAST);
            (isSuitable(connection) ? good : bad) = mid;
        }
        connection.ConnectTracks(Point(from.track, good.first, from.heading),
                                 Point(to.track, good.second, to.heading), SplineAccuracy::ACCURATE);
        return connection;
    }

    static void DebugDrawSpline(const engine::Spline* /*spline*/, const engine::Color& /*colour*/) {}
};

}  // namespace sy
