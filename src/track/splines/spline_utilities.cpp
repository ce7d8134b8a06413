/*
 * Turns a stretch of a spline into parameters or positions, and compares two sampled stretches
 * segment by segment with their heights dropped. The constructors convert a world step into a
 * parameter step, or fix a point count, and the iterators then work out each value as it is read.
 * The comparison methods sample both stretches up front and test pairs of segments, so their cost
 * grows with the product of the two sample counts.
 */
#include "track/splines/spline_utilities.h"

#include <algorithm>
#include <limits>

#include "core/utils/math_utils.h"
#include "engine/log/log.h"

namespace sy {
namespace {

// Drops the height, so that a track passing above another at the same ground position measures as
// touching it.
engine::Vector3 Flat(const engine::Vector3& v) {
    return MathUtils::ToVec3XZ(MathUtils::XZ(v), 0.0f);
}

}  // namespace

// Dividing by the spline's length makes the step a parameter difference: 50 units on a spline 1000
// long give 0.05. Without a spline the sequence stays empty and the step is never read.
SplineParamSequence::SplineParamSequence(const engine::Spline* spline, float stepDistance, float from,
                                         float to)
    : empty_(spline == nullptr), from_(from), to_(to) {
    if (!spline) return;
    step_ = stepDistance * spline->InverseLength();
    // Written as a negated comparison so that a NaN step is caught along with zero and negative
    // ones.
    if (!(step_ > 0.0f)) {
        // A step that never moves would never end: only the two ends are sampled.
        if (!(stepDistance > 0.0f))
            engine::Log::Warning("Spline stepping by {0} units: only the ends are used", stepDistance);
        // With an infinite step the first increment fails the inner-point test and lands on the
        // end, giving exactly two samples.
        step_ = std::numeric_limits<float>::infinity();
    }
}

SplineParamSequence::Iterator SplineParamSequence::begin() const {
    // A default iterator is already in the DONE phase, so it equals end() and the loop body never
    // runs.
    if (empty_) return Iterator();
    return Iterator(from_, to_, step_, Iterator::FROM);
}

// Moves through the phases FROM, INNER, TO and DONE. From 0 to 1 with step 0.3 it gives 0, 0.3 and
// 0.6; the next value, 0.9, is not below 1 - 0.24 = 0.76, so it is replaced by 1.
SplineParamSequence::Iterator& SplineParamSequence::Iterator::operator++() {
    switch (phase_) {
        case FROM:
        case INNER:
            value_ += step_;
            phase_ = INNER;
            if (!(value_ < to_ - 0.8f * step_)) {
                // The end is assigned rather than reached by adding, so the last sample is exact
                // whatever rounding the steps gathered.
                value_ = to_;
                phase_ = TO;
            }
            break;
        case TO:
            phase_ = DONE;
            break;
        case DONE:
            break;
    }
    return *this;
}

// At least two points keep the divisor in At() from being zero; a count of 0 without a spline
// makes begin() equal end().
SplineEvenParamSequence::SplineEvenParamSequence(const engine::Spline* spline, int numSteps, float from,
                                                 float to)
    : count_(spline ? std::max(2, numSteps) : 0), from_(from), to_(to) {}

// Five points from 0.2 to 0.6 give 0.2 + 1/4 * 0.4 = 0.3 for i = 1.
float SplineEvenParamSequence::At(int i) const {
    return from_ + static_cast<float>(i) / static_cast<float>(count_ - 1) * (to_ - from_);
}

void SplineUtilities::StepAlongSplineParams(const engine::Spline* spline, std::vector<float>& listToFill,
                                            float stepDistance, float from, float to) {
    for (float p : SplineParamSequence(spline, stepDistance, from, to))
        listToFill.push_back(p);
}

void SplineUtilities::StepAlongSpline(const engine::Spline* spline, std::vector<engine::Vector3>& listToFill,
                                      float stepDistance, float from, float to) {
    if (!spline) return;
    for (float p : SplineParamSequence(spline, stepDistance, from, to))
        listToFill.push_back(spline->GetPosition(p));
}

bool SplineUtilities::DoesSplineIntersectInMiddle(const engine::Spline* splineA,
                                                  const engine::Spline* splineB, float accuracy,
                                                  float minDist) {
    return DoesSplineIntersectInMiddle(splineA, FloatRange(0.0f, 1.0f), splineB, FloatRange(0.0f, 1.0f),
                                       accuracy, minDist);
}

// A stretch with fewer than four samples has no middle segment, so the answer is then false. A
// coarse `accuracy` can therefore hide a crossing on a short stretch.
bool SplineUtilities::DoesSplineIntersectInMiddle(const engine::Spline* splineA, const FloatRange& segmentA,
                                                  const engine::Spline* splineB, const FloatRange& segmentB,
                                                  float accuracy, float minDist) {
    const auto a = StepAlongSpline(splineA, accuracy, segmentA.from, segmentA.to).ToVector();
    const auto b = StepAlongSpline(splineB, accuracy, segmentB.from, segmentB.to).ToVector();
    // Signed counts matter here: with an empty list, na - 2 is -2 and the loop is skipped, where
    // an unsigned count would wrap round.
    const int na = static_cast<int>(a.size());
    const int nb = static_cast<int>(b.size());
    // Index i names the segment from i - 1 to i. With five samples i runs over 2 and 3, leaving
    // out segments 0-1 and 3-4.
    for (int i = 2; i <= na - 2; ++i) {
        const engine::Vector3 a0 = Flat(a[i - 1]), a1 = Flat(a[i]);
        for (int j = 2; j <= nb - 2; ++j) {
            if (MathUtils::DistanceBetweenLineSegments(a0, a1, Flat(b[j - 1]), Flat(b[j])) < minDist)
                return true;
        }
    }
    return false;
}

std::vector<engine::Vector3> SplineUtilities::GetClosestPointsBetweenSplineSegments(
    const engine::Spline* splineA, const engine::Spline* splineB, float accuracy) {
    // The whole-spline form uses a fixed threshold of 1 world unit.
    return GetClosestPointsBetweenSplineSegments(splineA, FloatRange(0.0f, 1.0f), splineB,
                                                 FloatRange(0.0f, 1.0f), accuracy, 1.0f);
}

std::vector<engine::Vector3> SplineUtilities::GetClosestPointsBetweenSplineSegments(
    const engine::Spline* splineA, const FloatRange& segmentA, const engine::Spline* splineB,
    const FloatRange& segmentB, float accuracy, float minD) {
    const auto a = StepAlongSpline(splineA, accuracy, segmentA.from, segmentA.to).ToVector();
    const auto b = StepAlongSpline(splineB, accuracy, segmentB.from, segmentB.to).ToVector();
    const int na = static_cast<int>(a.size());
    const int nb = static_cast<int>(b.size());
    std::vector<engine::Vector3> out;
    for (int i = 2; i <= na - 2; ++i) {
        const engine::Vector3 a0 = Flat(a[i - 1]), a1 = Flat(a[i]);
        for (int j = 2; j <= nb - 2; ++j) {
            // There is no early exit, so the same point is added again for each further close
            // segment of B.
            if (MathUtils::DistanceBetweenLineSegments(a0, a1, Flat(b[j - 1]), Flat(b[j])) < minD)
                out.push_back(a0);
        }
    }
    return out;
}

float SplineUtilities::GetClosestDistanceBetweenSplineSegments(const engine::Spline* splineA,
                                                               const FloatRange& segmentA,
                                                               const engine::Spline* splineB,
                                                               const FloatRange& segmentB, float accuracy,
                                                               float minDist) {
    std::vector<engine::Vector3> a, b;
    StepAlongSpline(splineA, a, accuracy, segmentA.from, segmentA.to);
    StepAlongSpline(splineB, b, accuracy, segmentB.from, segmentB.to);
    // Flattened once before the loops, since both lists are local and each point is used in many
    // pairs.
    for (auto& p : a)
        p = MathUtils::WithY(p, 0.0f);
    for (auto& p : b)
        p = MathUtils::WithY(p, 0.0f);
    float result = std::numeric_limits<float>::max();
    // Both loops test the result, so one distance at or below `minDist` ends the whole search.
    // That value need not be the true minimum, only proof that the limit was reached.
    for (std::size_t i = 1; i < a.size() && result > minDist; ++i) {
        for (std::size_t j = 1; j < b.size() && result > minDist; ++j) {
            result = std::min(result, MathUtils::DistanceBetweenLineSegments(a[i - 1], a[i], b[j - 1], b[j]));
        }
    }
    return result;
}

}  // namespace sy
