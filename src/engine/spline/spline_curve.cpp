/*
 * Turns a list of nodes into one cubic per segment and a table of running arc length, so that the
 * normalised parameter t advances in proportion to distance. Setters only stage a shape; Recompute
 * builds the segments and the table, which the queries read. Inside, places are global parameters
 * g, whose whole part is the segment and whose fraction is the cubic's own u; ToGlobalFrom and
 * GlobalToNormalized convert through the table. The searches sample at even steps and keep the
 * closest sample.
 */
#include "engine/spline/spline_curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/log.h"

namespace engine {

namespace {

// Knot spacing below this is treated as this, so coincident nodes do not divide by zero.
constexpr float MIN_KNOT_INTERVAL = 1e-4f;
// Largest number of samples one search pass takes, whatever step it is given.
constexpr int MAX_SEARCH_SAMPLES = 100000;

// Five-point Gauss-Legendre rule on [-1, 1]: exact for polynomials up to degree 9, which measures a step of
// a cubic's speed to far better than float precision.
constexpr double GAUSS_X[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                               0.9061798459386640};
// Each weight belongs to the GAUSS_X entry at the same index. They add up to 2, the width of [-1,
// 1], which is why Recompute multiplies the weighted sum by half a step.
constexpr double GAUSS_W[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                               0.2369268850561891};

// The square root is what makes the knots centripetal: nodes 4 apart get an interval of 2, nodes 1
// apart an interval of 1.
float KnotInterval(const Vector3& a, const Vector3& b) {
    return std::max(std::sqrt(glm::length(b - a)), MIN_KNOT_INTERVAL);
}

// Up without its part along the tangent, which must have unit length. The threshold is on a
// squared length, so the fallback starts where the tangent is within about 0.0001 radians of
// vertical.
Vector3 NormalFor(const Vector3& tangent) {
    Vector3 n = vec3::up - tangent * glm::dot(vec3::up, tangent);
    if (glm::dot(n, n) < 1e-8f) {
        // A vertical tangent: lean the normal towards local back, so a curve climbing straight up faces
        // the viewer's way round as it would just before.
        n = vec3::back - tangent * glm::dot(vec3::back, tangent);
    }
    return glm::normalize(n);
}

}  // namespace

SplineCurve::SplineCurve(std::vector<Vector3> nodes, bool closed, int accuracy)
    : nodes_(std::move(nodes)), closed_(closed) {
    SetInterpolationAccuracy(accuracy);
    Recompute();
}

// The index is checked against the staged nodes, so a node just given by SetNodes can be moved
// before any Recompute.
void SplineCurve::SetNode(int index, const Vector3& position) {
    if (index < 0 || index >= static_cast<int>(nodes_.size())) {
        Log::Error("Spline node index {0} is outside the {1} nodes; ignored", index, nodes_.size());
        return;
    }
    nodes_[static_cast<std::size_t>(index)] = position;
}

void SplineCurve::SetInterpolationAccuracy(int steps) {
    // At least 1 is needed because Recompute divides by the step count; the upper limit bounds the
    // size of the length table.
    if (steps < 1 || steps > MAX_ACCURACY) {
        const int clamped = std::clamp(steps, 1, MAX_ACCURACY);
        Log::Warning("Spline interpolation accuracy {0} is outside 1..{1}; using {2}", steps, MAX_ACCURACY,
                     clamped);
        steps = clamped;
    }
    accuracy_ = steps;
}

void SplineCurve::Recompute() {
    ++updateCount_;
    // Queries use these copies, not the staged accuracy_ and closed_, so an edit that awaits
    // Recompute cannot put them at odds with the table built earlier.
    steps_ = accuracy_;
    inverseSteps_ = 1.0f / static_cast<float>(steps_);
    computedClosed_ = closed_;
    segments_.clear();
    // Entry i is the length up to g = i / steps_, beginning with 0. Three segments at 6 steps make
    // 19 entries, and entry 9 belongs to g = 1.5.
    cumulative_.assign(1, 0.0f);
    inverseSpans_.clear();
    length_ = 0.0f;
    inverseLength_ = 0.0f;

    const int n = static_cast<int>(nodes_.size());
    singlePoint_ = n > 0 ? nodes_[0] : vec3::zero;
    // With fewer than two nodes segments_ stays empty; position queries then answer singlePoint_
    // and tangent queries forward.
    if (n < 2) return;

    // Wraps both ways: with 4 nodes, -1 gives node 3 and 4 gives node 0. Adding n is needed
    // because % keeps the sign of a negative index.
    auto node = [&](int i) { return nodes_[static_cast<std::size_t>(((i % n) + n) % n)]; };
    // A closed curve has one segment more, from the last node back to the first.
    const int count = closed_ ? n : n - 1;
    segments_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Vector3 p1 = node(i);
        const Vector3 p2 = node(i + 1);
        // An open curve's missing outer nodes mirror the neighbour through the end node.
        const Vector3 p0 = (closed_ || i > 0) ? node(i - 1) : p1 * 2.0f - p2;
        const Vector3 p3 = (closed_ || i + 2 < n) ? node(i + 2) : p2 * 2.0f - p1;

        // Centripetal knots: tangents of the non-uniform Catmull-Rom segment, scaled to the unit interval.
        const float t0 = KnotInterval(p0, p1);
        const float t1 = KnotInterval(p1, p2);
        const float t2 = KnotInterval(p2, p3);
        // The bracket is the slope per unit of knot interval; the factor t1 turns it into the
        // slope per unit of u. With all intervals 1 it comes to (p2 - p0) / 2, the uniform
        // Catmull-Rom tangent.
        const Vector3 m1 = ((p1 - p0) / t0 - (p2 - p0) / (t0 + t1) + (p2 - p1) / t1) * t1;
        const Vector3 m2 = ((p2 - p1) / t1 - (p3 - p1) / (t1 + t2) + (p3 - p2) / t2) * t1;

        Cubic c;
        // Hermite form written as powers of u, highest first: u = 0 gives p1 with slope m1, u = 1
        // gives p2 with slope m2. Neighbouring segments work out their shared node's slope from
        // the same three nodes, so the direction runs on across the joint.
        c.a = p1 * 2.0f - p2 * 2.0f + m1 + m2;
        c.b = p2 * 3.0f - p1 * 3.0f - m1 * 2.0f - m2;
        c.c = m1;
        c.d = p1;
        segments_.push_back(c);
    }

    cumulative_.reserve(static_cast<std::size_t>(count * steps_ + 1));
    // The sum is kept in double and narrowed only as it is stored, so rounding does not pile up
    // along the table.
    double total = 0.0;
    for (const Cubic& c : segments_) {
        for (int k = 0; k < steps_; ++k) {
            const double u0 = static_cast<double>(k) / steps_;
            const double half = 0.5 / steps_;
            const double mid = u0 + half;
            double piece = 0.0;
            for (int g = 0; g < 5; ++g) {
                // Maps the rule from [-1, 1] onto this step: with 6 steps the first is centred on
                // 1/12 and reaches 1/12 to either side.
                const float u = static_cast<float>(mid + half * GAUSS_X[g]);
                piece += GAUSS_W[g] * glm::length(c.DerivativeAt(u));
            }
            total += piece * half;
            cumulative_.push_back(static_cast<float>(total));
        }
    }
    inverseSpans_.resize(cumulative_.size() - 1);
    for (std::size_t i = 0; i + 1 < cumulative_.size(); ++i) {
        const float span = cumulative_[i + 1] - cumulative_[i];
        // A step without length, as between coincident nodes, gets 0, so ToGlobalFrom stays at its
        // start and does not divide by zero.
        inverseSpans_[i] = span > 0.0f ? 1.0f / span : 0.0f;
    }
    length_ = static_cast<float>(total);
    inverseLength_ = length_ > 0.0f ? 1.0f / length_ : 0.0f;
}

float SplineCurve::NormalizeParameter(float t) const {
    if (!std::isfinite(t)) return 0.0f;
    if (computedClosed_) {
        // On a closed curve 1.25 becomes 0.25 and -0.25 becomes 0.75. Exactly 1 is left alone, so
        // a range ending at 1 does not jump back to the start.
        if (t < 0.0f || t > 1.0f) t -= std::floor(t);
        return t;
    }
    return std::clamp(t, 0.0f, 1.0f);
}

float SplineCurve::ToGlobal(float t) const {
    int hint = -1;
    return ToGlobalFrom(t, hint);
}

// Finds the table step that holds the arc length t * length_ and interpolates inside it. For one
// segment of 2 steps with the table 0, 3, 4, t = 0.5 is length 2: step 0, two thirds in, so g =
// 1/3. hint hands the step on to the next call; -1 asks for a full search.
float SplineCurve::ToGlobalFrom(float t, int& hint) const {
    if (segments_.empty()) return 0.0f;
    t = NormalizeParameter(t);
    // All nodes lie in one place, so there is no length to go by and t is spread evenly over the
    // segments.
    if (length_ <= 0.0f) return t * static_cast<float>(segments_.size());
    const int samples = static_cast<int>(cumulative_.size()) - 1;
    const float s = t * length_;
    int i = hint;
    if (i >= 0 && i < samples && cumulative_[static_cast<std::size_t>(i)] <= s) {
        // Searches walk forwards in small steps: a few entries on from the last answer.
        while (i + 1 < samples && cumulative_[static_cast<std::size_t>(i) + 1] <= s)
            ++i;
    } else {
        const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), s);
        // upper_bound finds the first entry beyond s, so the step begins one before it. At the
        // curve's end there is no such entry, and the clamp holds the last step.
        i = std::clamp(static_cast<int>(it - cumulative_.begin()) - 1, 0, samples - 1);
    }
    hint = i;
    const float f = std::clamp(
        (s - cumulative_[static_cast<std::size_t>(i)]) * inverseSpans_[static_cast<std::size_t>(i)], 0.0f,
        1.0f);
    return (static_cast<float>(i) + f) * inverseSteps_;
}

Vector3 SplineCurve::PositionForSearch(float t, int& hint) const {
    const float g = ToGlobalFrom(t, hint);
    const int last = static_cast<int>(segments_.size()) - 1;
    // At the end of the curve g equals the segment count; the cap turns that into u = 1 on the
    // last segment. Callers check first that segments_ is not empty.
    const int segment = std::min(static_cast<int>(g), last);
    return segments_[static_cast<std::size_t>(segment)].At(std::min(g - static_cast<float>(segment), 1.0f));
}

// The reverse of ToGlobal through the same table: with entries 0, 3, 4 and 2 steps, g = 1/3 lies
// two thirds into step 0, which is length 2 of 4, so t = 0.5.
float SplineCurve::GlobalToNormalized(double g) const {
    const int count = SegmentCount();
    if (count == 0) return 0.0f;
    g = std::clamp(g, 0.0, static_cast<double>(count));
    if (length_ <= 0.0f) return static_cast<float>(g / count);
    const int samples = static_cast<int>(cumulative_.size()) - 1;
    const double x = g * steps_;
    const int i = std::min(static_cast<int>(x), samples - 1);
    const double f = x - i;
    const double lo = cumulative_[static_cast<std::size_t>(i)];
    const double hi = cumulative_[static_cast<std::size_t>(i) + 1];
    return static_cast<float>((lo + f * (hi - lo)) * inverseLength_);
}

SplineSegmentParameter SplineCurve::GlobalToSegment(double g) const {
    const int count = SegmentCount();
    if (count == 0) return {};
    g = std::clamp(g, 0.0, static_cast<double>(count));
    // A joint belongs to the segment that begins there, with param 0; only the curve's very end is
    // given as the last segment with param 1.
    const int segment = std::min(static_cast<int>(g), count - 1);
    return {segment, g - segment};
}

Vector3 SplineCurve::PositionAtGlobal(double g) const {
    if (segments_.empty()) return singlePoint_;
    const SplineSegmentParameter p = GlobalToSegment(g);
    return segments_[static_cast<std::size_t>(p.segment)].At(static_cast<float>(p.param));
}

SplineSegmentParameter SplineCurve::ToSegmentParameter(float t) const {
    return GlobalToSegment(ToGlobal(t));
}

float SplineCurve::ToNormalizedParameter(const SplineSegmentParameter& p) const {
    return GlobalToNormalized(static_cast<double>(p.segment) + p.param);
}

Vector3 SplineCurve::GetPosition(float t) const {
    if (segments_.empty()) return singlePoint_;
    int hint = -1;
    return PositionForSearch(t, hint);
}

void SplineCurve::GetPositionAndTangent(float t, Vector3& position, Vector3& tangent) const {
    if (segments_.empty()) {
        position = singlePoint_;
        tangent = vec3::forward;
        return;
    }
    // The same steps as GetPosition(t) and GetTangent(t) take, from one look-up of the parameter.
    const float g = ToGlobal(t);
    const int last = static_cast<int>(segments_.size()) - 1;
    const int segment = std::min(static_cast<int>(g), last);
    position =
        segments_[static_cast<std::size_t>(segment)].At(std::min(g - static_cast<float>(segment), 1.0f));
    const SplineSegmentParameter q = GlobalToSegment(g);
    tangent = TangentAt(q.segment, static_cast<float>(q.param));
}

Vector3 SplineCurve::GetPosition(const SplineSegmentParameter& p) const {
    // Adding the two parts lets a param above 1 run on: with three or more segments, {1, 1.25} is
    // read as {2, 0.25}. What lies beyond either end is clamped, on closed curves too.
    return PositionAtGlobal(static_cast<double>(p.segment) + p.param);
}

Vector3 SplineCurve::TangentAt(int segment, float u) const {
    const Cubic& c = segments_[static_cast<std::size_t>(segment)];
    Vector3 d = c.DerivativeAt(u);
    if (glm::dot(d, d) < 1e-12f) {
        // A stationary point (coincident nodes): take the direction the curve moves in around it.
        d = c.At(std::min(u + 1e-3f, 1.0f)) - c.At(std::max(u - 1e-3f, 0.0f));
        // If the curve stands still around u as well, the segment's whole chord is tried, and then
        // a fixed forward, so there is always a direction of unit length to return.
        if (glm::dot(d, d) < 1e-12f) d = c.At(1.0f) - c.At(0.0f);
        if (glm::dot(d, d) < 1e-12f) return vec3::forward;
    }
    return glm::normalize(d);
}

Vector3 SplineCurve::GetTangent(const SplineSegmentParameter& p) const {
    if (segments_.empty()) return vec3::forward;
    const SplineSegmentParameter q = GlobalToSegment(static_cast<double>(p.segment) + p.param);
    return TangentAt(q.segment, static_cast<float>(q.param));
}

Vector3 SplineCurve::GetNormal(const SplineSegmentParameter& p) const {
    return NormalFor(GetTangent(p));
}

Quaternion SplineCurve::GetRotation(const SplineSegmentParameter& p) const {
    const Vector3 tangent = GetTangent(p);
    return LookRotation(tangent, NormalFor(tangent));
}

// Scans the range at an even step, then on each iteration scans again one step to either side of
// the best sample, with the step divided by REFINE_DIVISIONS. Refinement never leaves that
// neighbourhood, so the first step must be fine enough to land near the right stretch. On equal
// distances the sample found first stays.
template <typename DistanceSq>
float SplineCurve::Search(const DistanceSq& distanceSq, int iterations, float from, float to,
                          float step) const {
    if (from > to) std::swap(from, to);
    const float range = to - from;
    // Written as a negated comparison so that a NaN range returns here as well.
    if (segments_.empty() || !(range > 0.0f)) return from;
    if (!(step > 0.0f)) {
        Log::Warning("Spline search step {0} is not positive; using a twentieth of the range", step);
        step = range / 20.0f;
    }
    step = std::max(step, range / MAX_SEARCH_SAMPLES);

    int hint = -1;
    float best = from;
    float bestDistance = distanceSq(from, hint);
    auto scan = [&](float lo, float hi, float by) {
        // The small subtraction keeps rounding from adding a sample: 1 / 0.05 may come out just
        // above 20, which ceil would make 21. The min keeps the last sample from passing hi.
        const int count = static_cast<int>(std::ceil((hi - lo) / by - 1e-3f));
        for (int k = 1; k <= count; ++k) {
            const float t = std::min(lo + static_cast<float>(k) * by, hi);
            const float d = distanceSq(t, hint);
            if (d < bestDistance) {
                bestDistance = d;
                best = t;
            }
        }
    };
    scan(from, to, step);
    for (int i = 0; i < iterations; ++i) {
        const float lo = std::max(from, best - step);
        const float hi = std::min(to, best + step);
        step /= static_cast<float>(REFINE_DIVISIONS);
        hint = -1;
        // scan starts one step after lo, so lo itself is measured here.
        const float d = distanceSq(lo, hint);
        if (d < bestDistance) {
            bestDistance = d;
            best = lo;
        }
        scan(lo, hi, step);
    }
    return best;
}

float SplineCurve::ClosestParameter(const Vector3& point, int iterations, float from, float to,
                                    float step) const {
    return Search(
        [&](float t, int& hint) {
            const Vector3 d = PositionForSearch(t, hint) - point;
            return glm::dot(d, d);
        },
        iterations, from, to, step);
}

float SplineCurve::ClosestParameter(const Ray& ray, int iterations, float from, float to, float step) const {
    return Search(
        [&](float t, int& hint) {
            const Vector3 v = PositionForSearch(t, hint) - ray.origin;
            const float along = glm::dot(v, ray.direction);
            // A place behind the ray's origin is measured to the origin itself; otherwise the ray
            // would count as a line running both ways.
            const Vector3 off = along > 0.0f ? v - ray.direction * along : v;
            return glm::dot(off, off);
        },
        iterations, from, to, step);
}

SplineSegmentParameter SplineCurve::FindNearestSegment(const Vector3& point, float accuracy, float from,
                                                       float to) const {
    if (segments_.empty()) return {};
    if (!(accuracy > 0.0f)) {
        Log::Warning("Spline segment search accuracy {0} is not positive; using 0.05", accuracy);
        accuracy = 0.05f;
    }
    float lo = ToGlobal(from);
    float hi = ToGlobal(to);
    if (lo > hi) std::swap(lo, hi);
    // Raises a tiny accuracy so that the scan stays near MAX_SEARCH_SAMPLES at most.
    accuracy = std::max(accuracy, (hi - lo) / MAX_SEARCH_SAMPLES);
    auto distanceSq = [&](float g) {
        const Vector3 d = PositionAtGlobal(g) - point;
        return glm::dot(d, d);
    };
    float best = lo;
    float bestDistance = distanceSq(lo);
    const int count = static_cast<int>(std::ceil((hi - lo) / accuracy - 1e-3f));
    for (int k = 1; k <= count; ++k) {
        const float g = std::min(lo + static_cast<float>(k) * accuracy, hi);
        const float d = distanceSq(g);
        if (d < bestDistance) {
            bestDistance = d;
            best = g;
        }
    }
    return GlobalToSegment(best);
}

// Narrows down around a known place and does not scan the curve. The window may cross into
// neighbouring segments but stops at the curve's ends, also on a closed curve.
SplineSegmentParameter SplineCurve::RefineSegment(const SplineSegmentParameter& start, const Vector3& point,
                                                  float accuracy, int iterations) const {
    if (segments_.empty()) return {};
    if (!(accuracy > 0.0f)) {
        Log::Warning("Spline segment refinement accuracy {0} is not positive; using 0.1", accuracy);
        accuracy = 0.1f;
    }
    const double end = static_cast<double>(SegmentCount());
    auto distanceSq = [&](double g) {
        const Vector3 d = PositionAtGlobal(g) - point;
        return glm::dot(d, d);
    };
    // The clamped start is measured first and replaced only by something closer, so the result is
    // never farther from the point than that start.
    double best = std::clamp(static_cast<double>(start.segment) + start.param, 0.0, end);
    float bestDistance = distanceSq(best);
    double window = accuracy;
    for (int i = 0; i < iterations; ++i) {
        const double lo = std::max(0.0, best - window);
        const double hi = std::min(end, best + window);
        const double step = window / REFINE_DIVISIONS;
        const int count = static_cast<int>(std::ceil((hi - lo) / step - 1e-6));
        // best can change during the pass, so the middle of the window is remembered; its distance
        // is already known and need not be measured again.
        const double centre = best;
        for (int k = 0; k <= count; ++k) {
            const double g = std::min(lo + k * step, hi);
            if (g == centre) continue;
            const float d = distanceSq(g);
            if (d < bestDistance) {
                bestDistance = d;
                best = g;
            }
        }
        // One step to either side of the new best reaches its neighbouring samples, so the next
        // pass covers the gaps between them.
        window = step;
    }
    return GlobalToSegment(best);
}

}  // namespace engine
