#pragma once
// SplineUtilities: samples a stretch of a spline at a fixed world distance or at a fixed number of points,
// and compares two sampled stretches on the ground plane (heights ignored): whether they cross away from
// their ends, where they come close, and how close they come.
//
// Stretches are normalised parameters (from, to); step distances and distances between stretches are world
// units. The sequences are lazy ranges: walk them with a range-for.
#include <cstddef>
#include <iterator>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/math/types.h"
#include "engine/spline/spline.h"

namespace sy {

/// The parameters from `from` to `to` one step apart: `from`, the inner points, `to`. An inner point within
/// 0.8 of a step of `to` is left out, so the last interval is more than 0.8 and at most 1.8 steps long.
/// Empty without a spline.
class SplineParamSequence {
  public:
    class Iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = float;
        using difference_type = std::ptrdiff_t;
        using pointer = const float*;
        using reference = float;

        Iterator() = default;
        float operator*() const { return value_; }
        Iterator& operator++();
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& o) const {
            return phase_ == o.phase_ && (phase_ == DONE || value_ == o.value_);
        }

      private:
        friend class SplineParamSequence;
        enum Phase { FROM, INNER, TO, DONE };
        Iterator(float from, float to, float step, Phase phase)
            : to_(to), step_(step), value_(from), phase_(phase) {}

        float to_ = 0.0f;
        float step_ = 0.0f;
        float value_ = 0.0f;
        Phase phase_ = DONE;
    };

    SplineParamSequence() = default;
    SplineParamSequence(const engine::Spline* spline, float stepDistance, float from, float to);

    Iterator begin() const;
    Iterator end() const { return Iterator(); }
    std::vector<float> ToVector() const { return {begin(), end()}; }

  private:
    bool empty_ = true;
    float from_ = 0.0f;
    float to_ = 0.0f;
    float step_ = 0.0f;  // as a parameter difference
};

/// The world positions at each parameter of a parameter range (stepped or evenly spread).
template <typename Params>
class SplinePositionSequence {
  public:
    class Iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = engine::Vector3;
        using difference_type = std::ptrdiff_t;
        using pointer = const engine::Vector3*;
        using reference = engine::Vector3;

        Iterator() = default;
        Iterator(const engine::Spline* s, typename Params::Iterator it) : spline_(s), it_(it) {}
        engine::Vector3 operator*() const { return spline_->GetPosition(*it_); }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& o) const { return it_ == o.it_; }

      private:
        const engine::Spline* spline_ = nullptr;
        typename Params::Iterator it_;
    };

    SplinePositionSequence(const engine::Spline* spline, Params params) : spline_(spline), params_(params) {}
    Iterator begin() const { return Iterator(spline_, params_.begin()); }
    Iterator end() const { return Iterator(spline_, params_.end()); }
    std::vector<engine::Vector3> ToVector() const { return {begin(), end()}; }

  private:
    const engine::Spline* spline_;
    Params params_;
};

/// from + i / (numSteps − 1) × (to − from) for i = 0 … numSteps − 1; at least 2 points; empty without a
/// spline.
class SplineEvenParamSequence {
  public:
    class Iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = float;
        using difference_type = std::ptrdiff_t;
        using pointer = const float*;
        using reference = float;

        Iterator() = default;
        Iterator(const SplineEvenParamSequence* s, int i) : seq_(s), i_(i) {}
        float operator*() const { return seq_->At(i_); }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& o) const { return i_ == o.i_; }

      private:
        const SplineEvenParamSequence* seq_ = nullptr;
        int i_ = 0;
    };

    SplineEvenParamSequence(const engine::Spline* spline, int numSteps, float from, float to);
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, count_); }
    float At(int i) const;

  private:
    int count_ = 0;
    float from_ = 0.0f;
    float to_ = 0.0f;
};

using SplineSteppedPositions = SplinePositionSequence<SplineParamSequence>;
using SplineEvenPositions = SplinePositionSequence<SplineEvenParamSequence>;

class SplineUtilities {
  public:
    /// Appends the stepped parameters to `listToFill` (nothing without a spline).
    static void StepAlongSplineParams(const engine::Spline* spline, std::vector<float>& listToFill,
                                      float stepDistance, float from, float to);
    static SplineParamSequence StepAlongSplineParams(const engine::Spline* spline, float stepDistance,
                                                     float from, float to) {
        return SplineParamSequence(spline, stepDistance, from, to);
    }
    /// Appends the position at each stepped parameter to `listToFill`.
    static void StepAlongSpline(const engine::Spline* spline, std::vector<engine::Vector3>& listToFill,
                                float stepDistance, float from, float to);
    static SplineSteppedPositions StepAlongSpline(const engine::Spline* spline, float stepDistance,
                                                  float from, float to) {
        return {spline, SplineParamSequence(spline, stepDistance, from, to)};
    }
    static SplineEvenPositions StepAlongSplineN(const engine::Spline* spline, int numSteps, float from,
                                                float to) {
        return {spline, SplineEvenParamSequence(spline, numSteps, from, to)};
    }

    /// Whether two whole splines cross away from their ends (closer than `minDist` on the ground plane).
    static bool DoesSplineIntersectInMiddle(const engine::Spline* splineA, const engine::Spline* splineB,
                                            float accuracy, float minDist);
    /// Samples both stretches every `accuracy` units and compares every segment but the first and last of
    /// each: curves that meet only at their ends (a connection and its tracks) do not cross.
    static bool DoesSplineIntersectInMiddle(const engine::Spline* splineA, const FloatRange& segmentA,
                                            const engine::Spline* splineB, const FloatRange& segmentB,
                                            float accuracy, float minDist);
    static std::vector<engine::Vector3> GetClosestPointsBetweenSplineSegments(const engine::Spline* splineA,
                                                                              const engine::Spline* splineB,
                                                                              float accuracy);
    /// The flattened start of every middle segment of A that comes closer than `minD` to a middle segment
    /// of B (once per close segment of B).
    static std::vector<engine::Vector3> GetClosestPointsBetweenSplineSegments(const engine::Spline* splineA,
                                                                              const FloatRange& segmentA,
                                                                              const engine::Spline* splineB,
                                                                              const FloatRange& segmentB,
                                                                              float accuracy, float minD);
    /// The smallest ground-plane distance between segments of the two stretches, end segments included; the
    /// search stops at the first distance at or below `minDist`. The largest float when either stretch has
    /// fewer than two points.
    static float GetClosestDistanceBetweenSplineSegments(const engine::Spline* splineA,
                                                         const FloatRange& segmentA,
                                                         const engine::Spline* splineB,
                                                         const FloatRange& segmentB, float accuracy,
                                                         float minDist);
};

}  // namespace sy
