#pragma once
// SplineCurve: a smooth curve through nodes in local space, open or closed, with arc-length tables.
//
// The curve is a centripetal Catmull-Rom spline (alpha 0.5): it passes through every node, does not form
// cusps or loops where nodes are unevenly spaced, and keeps straight runs straight. An open curve's end
// tangents point at the neighbouring node (the missing outer node is the neighbour mirrored through the
// end); a closed curve wraps round and has one segment more than an open one.
//
// A normalised parameter t runs 0..1 and is proportional to the distance along the curve (t × Length is the
// distance from the start), to within the sampling of the arc-length table: `interpolationAccuracy` steps
// per segment, each measured exactly by quadrature, with the curve parameter linear in distance within a
// step. A segment parameter is the segment's index and the curve's own parameter 0..1 inside it.
//
// Node, closed and accuracy changes are staged: queries keep answering for the shape of the last
// Recompute(), which applies them and raises the update counter.
#include <cstdint>
#include <vector>

#include "engine/math/types.h"

namespace engine {

struct SplineSegmentParameter {
    int segment = 0;
    double param = 0.0;  // 0..1 within the segment

    bool operator==(const SplineSegmentParameter&) const = default;
};

class SplineCurve {
  public:
    static constexpr int DEFAULT_ACCURACY = 6;
    static constexpr int MAX_ACCURACY = 100;
    /// Refinement narrows the search window to ± one step and divides the step by this each iteration.
    static constexpr int REFINE_DIVISIONS = 10;

    SplineCurve() = default;
    /// A curve through `nodes`, computed at once.
    explicit SplineCurve(std::vector<Vector3> nodes, bool closed = false, int accuracy = DEFAULT_ACCURACY);

    // Shape (staged until Recompute).
    const std::vector<Vector3>& nodes() const { return nodes_; }
    void SetNodes(std::vector<Vector3> nodes) { nodes_ = std::move(nodes); }
    /// Moves one node; an index outside the node list is logged and ignored.
    void SetNode(int index, const Vector3& position);
    bool closed() const { return closed_; }
    void SetClosed(bool value) { closed_ = value; }
    int interpolationAccuracy() const { return accuracy_; }
    /// Steps per segment of the arc-length table; values outside 1..MAX_ACCURACY are logged and clamped.
    void SetInterpolationAccuracy(int steps);

    /// Rebuilds the segments and tables from the staged shape and raises updateCount by one.
    void Recompute();
    std::uint32_t updateCount() const { return updateCount_; }

    // Measures of the computed shape.
    int SegmentCount() const { return static_cast<int>(segments_.size()); }
    float Length() const { return length_; }
    /// 1 / Length, or 0 for a curve without length.
    float InverseLength() const { return inverseLength_; }

    // Points at a normalised parameter (clamped to 0..1 on an open curve, wrapped on a closed one).
    Vector3 GetPosition(float t) const;
    /// Unit direction of travel towards rising t.
    Vector3 GetTangent(float t) const { return GetTangent(ToSegmentParameter(t)); }
    /// Unit vector at right angles to the tangent, as near to local up (+Y) as the tangent allows.
    Vector3 GetNormal(float t) const { return GetNormal(ToSegmentParameter(t)); }
    /// The rotation that looks along the tangent with the normal as up.
    Quaternion GetRotation(float t) const { return GetRotation(ToSegmentParameter(t)); }

    /// GetPosition(t) and GetTangent(t) at once, the parameter looked up a single time for both.
    void GetPositionAndTangent(float t, Vector3& position, Vector3& tangent) const;

    Vector3 GetPosition(const SplineSegmentParameter& p) const;
    Vector3 GetTangent(const SplineSegmentParameter& p) const;
    Vector3 GetNormal(const SplineSegmentParameter& p) const;
    Quaternion GetRotation(const SplineSegmentParameter& p) const;

    // Conversions.
    SplineSegmentParameter ToSegmentParameter(float t) const;
    float ToNormalizedParameter(const SplineSegmentParameter& p) const;
    /// Distance from the start of the curve at t (t × Length; not clamped, so positions just outside the
    /// curve keep their meaning).
    float NormalizedToDistance(float t) const { return t * length_; }
    /// The normalised parameter at a distance from the start (distance / Length; 0 without length).
    float DistanceToNormalized(float distance) const { return distance * inverseLength_; }

    // Searches. `from`..`to` is the normalised range searched (either order); `step` is the coarse
    // normalised step; each of `iterations` refinements searches ± one step around the best so far at a
    // step REFINE_DIVISIONS times finer. The result lies within step / REFINE_DIVISIONS^iterations of the
    // closest point of the range, given that the coarse step resolves the curve's turns.
    float ClosestParameter(const Vector3& point, int iterations = 2, float from = 0.0f, float to = 1.0f,
                           float step = 0.05f) const;
    /// The parameter nearest to a ray (a half-line from its origin).
    float ClosestParameter(const Ray& ray, int iterations = 2, float from = 0.0f, float to = 1.0f,
                           float step = 0.05f) const;
    /// Fast coarse search: samples every segment between `from` and `to` (normalised) at `accuracy` steps
    /// of the segment parameter and gives the nearest sample.
    SplineSegmentParameter FindNearestSegment(const Vector3& point, float accuracy, float from = 0.0f,
                                              float to = 1.0f) const;
    /// Refines a segment parameter: searches ± `accuracy` of segment parameter around it, `iterations`
    /// times, each time REFINE_DIVISIONS times finer.
    SplineSegmentParameter RefineSegment(const SplineSegmentParameter& start, const Vector3& point,
                                         float accuracy, int iterations) const;

  private:
    struct Cubic {
        // p(u) = ((a u + b) u + c) u + d
        Vector3 a{0.0f}, b{0.0f}, c{0.0f}, d{0.0f};
        Vector3 At(float u) const { return ((a * u + b) * u + c) * u + d; }
        Vector3 DerivativeAt(float u) const { return (a * (3.0f * u) + b * 2.0f) * u + c; }
    };

    // Global curve coordinate g = segment + param, 0..SegmentCount.
    float ToGlobal(float t) const;
    /// ToGlobal for a run of rising parameters: `hint` is the table index where the last one was found.
    float ToGlobalFrom(float t, int& hint) const;
    /// The position at t for the searches, which ask for thousands of nearby parameters a frame.
    Vector3 PositionForSearch(float t, int& hint) const;
    float GlobalToNormalized(double g) const;
    Vector3 PositionAtGlobal(double g) const;
    SplineSegmentParameter GlobalToSegment(double g) const;
    Vector3 TangentAt(int segment, float u) const;
    float NormalizeParameter(float t) const;
    template <typename DistanceSq>
    float Search(const DistanceSq& distanceSq, int iterations, float from, float to, float step) const;

    // Staged shape.
    std::vector<Vector3> nodes_;
    bool closed_ = false;
    int accuracy_ = DEFAULT_ACCURACY;

    // Computed shape.
    std::vector<Cubic> segments_;
    std::vector<float> cumulative_;    // distance at each table sample, SegmentCount × steps + 1 entries
    std::vector<float> inverseSpans_;  // 1 / the length of each table step (0 for a step without length)
    float inverseSteps_ = 1.0f / DEFAULT_ACCURACY;
    int steps_ = DEFAULT_ACCURACY;
    bool computedClosed_ = false;
    Vector3 singlePoint_{0.0f};  // the position of a curve with fewer than two nodes
    float length_ = 0.0f;
    float inverseLength_ = 0.0f;
    std::uint32_t updateCount_ = 0;
};

}  // namespace engine
