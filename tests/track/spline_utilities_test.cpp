/*
 * Checks how splines are sampled at steps and how two sampled splines are compared for crossings
 * and distance. Most tests use straight lines of round length, so the expected parameters and
 * points can be worked out by hand. Steps are given in world units, while stretches are given as
 * parameters from 0 to 1; on a 100-unit line a step of 20 is therefore 0.2. Stepping comes in a
 * lazy form, read out with ToVector, and a form that appends to a caller's list, and both must
 * agree. The later tests apply the same stepping to a stretch of a track and to a connection.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/game_object.h"
#include "engine/spline/spline.h"
#include "support/engine_fixture.h"
#include "track/connections/track_connection_utils.h"
#include "track/splines/spline_area.h"
#include "track/splines/spline_utilities.h"
#include "track_fixture.h"

using sy::FloatRange;
using sy::SplineUtilities;

namespace {

class SplineUtilitiesTest : public testing_support::EngineTest {
  protected:
    // The nodes are set before Recompute, so that length and positions match them when the test
    // first asks.
    engine::Spline& Line(engine::Vector3 a, engine::Vector3 b) {
        auto& s = engine::GameObject::Create("Line").AddComponent<engine::Spline>();
        s.SetNodes({a, b});
        s.Recompute();
        return s;
    }
    /// 100 units along x.
    engine::Spline& Hundred() { return Line({0, 0, 0}, {100, 0, 0}); }
};

// The size check guards the indexing in the loop. An ASSERT in a helper returns only from the
// helper, so the calling test carries on after a mismatch.
void ExpectParams(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-4f) << i;
}

TEST_F(SplineUtilitiesTest, StepsAlongAHundredUnitSpline) {
    engine::Spline& s = Hundred();
    ASSERT_NEAR(s.Length(), 100.0f, 1e-3f);
    struct Case {
        float step;
        std::vector<float> params;
    };
    // The last step is dropped when it would fall too near the end. With step 22 the point at 88
    // leaves 12 units, less than 0.8 × 22 = 17.6, so the list goes from 0.66 to 1. With step 20
    // the point at 80 leaves 20, more than 16, and stays.
    const std::vector<Case> cases = {
        {20.0f, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
        {22.0f, {0.0f, 0.22f, 0.44f, 0.66f, 1.0f}},  // 0.88 is within 0.8 of a step of the end
        {30.0f, {0.0f, 0.3f, 0.6f, 1.0f}},
        {200.0f, {0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const std::vector<float> lazy =
            SplineUtilities::StepAlongSplineParams(&s, c.step, 0.0f, 1.0f).ToVector();
        ExpectParams(lazy, c.params);
        std::vector<float> list{-1.0f};  // appended to, not replaced
        SplineUtilities::StepAlongSplineParams(&s, list, c.step, 0.0f, 1.0f);
        ASSERT_EQ(list.size(), lazy.size() + 1);
        // Compared exactly, without a tolerance: both forms have to compute the same floats. The
        // leading −1 is skipped.
        EXPECT_EQ(std::vector<float>(list.begin() + 1, list.end()), lazy);
    }
}

TEST_F(SplineUtilitiesTest, StretchesAndOddArguments) {
    engine::Spline& s = Hundred();
    ExpectParams(SplineUtilities::StepAlongSplineParams(&s, 10.0f, 0.2f, 0.5f).ToVector(),
                 {0.2f, 0.3f, 0.4f, 0.5f});
    // From above to: only the two ends.
    ExpectParams(SplineUtilities::StepAlongSplineParams(&s, 10.0f, 0.8f, 0.2f).ToVector(), {0.8f, 0.2f});
    // A step that never moves would never end.
    ExpectParams(SplineUtilities::StepAlongSplineParams(&s, 0.0f, 0.0f, 1.0f).ToVector(), {0.0f, 1.0f});
}

TEST_F(SplineUtilitiesTest, AMissingSplineGivesNothing) {
    EXPECT_TRUE(SplineUtilities::StepAlongSplineParams(nullptr, 10.0f, 0.0f, 1.0f).ToVector().empty());
    EXPECT_TRUE(SplineUtilities::StepAlongSpline(nullptr, 10.0f, 0.0f, 1.0f).ToVector().empty());
    EXPECT_TRUE(SplineUtilities::StepAlongSplineN(nullptr, 5, 0.0f, 1.0f).ToVector().empty());
    // The list starts with one entry to show that a null spline leaves existing contents alone and
    // doesn't clear them.
    std::vector<float> params{0.5f};
    std::vector<engine::Vector3> points;
    SplineUtilities::StepAlongSplineParams(nullptr, params, 10.0f, 0.0f, 1.0f);
    SplineUtilities::StepAlongSpline(nullptr, points, 10.0f, 0.0f, 1.0f);
    EXPECT_EQ(params.size(), 1u);
    EXPECT_TRUE(points.empty());
}

TEST_F(SplineUtilitiesTest, PositionsAtStepsAndAtEvenlySpreadPoints) {
    engine::Spline& s = Hundred();
    std::vector<engine::Vector3> list;
    SplineUtilities::StepAlongSpline(&s, list, 25.0f, 0.0f, 1.0f);
    const auto lazy = SplineUtilities::StepAlongSpline(&s, 25.0f, 0.0f, 1.0f).ToVector();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list, lazy);
    EXPECT_NEAR(list[1].x, 25.0f, 1e-3f);

    // The count includes both ends, so three points over 0.5 to 1 are (1 − 0.5) / 2 = 0.25 apart,
    // at x = 50, 75 and 100.
    const auto even = SplineUtilities::StepAlongSplineN(&s, 3, 0.5f, 1.0f).ToVector();
    ASSERT_EQ(even.size(), 3u);
    EXPECT_NEAR(even[0].x, 50.0f, 1e-3f);
    EXPECT_NEAR(even[1].x, 75.0f, 1e-3f);
    EXPECT_NEAR(even[2].x, 100.0f, 1e-3f);
    // A count of 1 is raised to 2, since both ends are returned.
    EXPECT_EQ(SplineUtilities::StepAlongSplineN(&s, 1, 0.0f, 1.0f).ToVector().size(), 2u);
}

TEST_F(SplineUtilitiesTest, CurvesCrossingAtTheirMiddles) {
    engine::Spline& a = Line({-100, 0, 0}, {100, 0, 0});
    engine::Spline& b = Line({0, 0, -100}, {0, 0, 100});
    EXPECT_TRUE(SplineUtilities::DoesSplineIntersectInMiddle(&a, &b, 10.0f, 0.01f));
    // The two segments of each curve that meet at the crossing: every close pair gives a point.
    EXPECT_EQ(SplineUtilities::GetClosestPointsBetweenSplineSegments(&a, &b, 10.0f).size(), 4u);
    // Heights are ignored: passing 50 units above still crosses.
    engine::Spline& over = Line({0, 50, -100}, {0, 50, 100});
    EXPECT_TRUE(SplineUtilities::DoesSplineIntersectInMiddle(&a, &over, 10.0f, 0.01f));
}

TEST_F(SplineUtilitiesTest, CurvesMeetingOnlyAtTheirEndsDoNotCross) {
    engine::Spline& a = Line({0, 0, 0}, {200, 0, 0});
    // Touches a's first sampled segment only.
    engine::Spline& b = Line({5, 0, 0}, {5, 0, 200});
    // The first and last segments of each curve are left out. b starts at x = 5, inside a's first
    // segment from 0 to 10, so the touch doesn't count.
    EXPECT_FALSE(SplineUtilities::DoesSplineIntersectInMiddle(&a, &b, 10.0f, 0.01f));
    EXPECT_TRUE(SplineUtilities::GetClosestPointsBetweenSplineSegments(&a, &b, 10.0f).empty());
    // Too short to have a middle segment.
    engine::Spline& shortA = Line({-10, 0, 0}, {10, 0, 0});
    // At step 10 a 20-unit line has two segments, and both are end segments. These lines do cross
    // at their centres, yet the answer is no.
    engine::Spline& shortB = Line({0, 0, -10}, {0, 0, 10});
    EXPECT_FALSE(SplineUtilities::DoesSplineIntersectInMiddle(&shortA, &shortB, 10.0f, 0.01f));
}

TEST_F(SplineUtilitiesTest, ClosePointsAreTheFlattenedStartsOfASegments) {
    engine::Spline& a = Line({0, 30, 0}, {100, 30, 0});
    engine::Spline& b = Line({50, 0, -100}, {50, 0, 100});
    // Passing full ranges brings the end segments back in. The results are grouped by a's
    // segments: two points at x = 40, then two at x = 50.
    const auto points = SplineUtilities::GetClosestPointsBetweenSplineSegments(&a, FloatRange(0, 1), &b,
                                                                               FloatRange(0, 1), 10.0f, 1.0f);
    // a's segments on either side of x = 50 both touch b's two segments that meet at z = 0: once per
    // close segment of b.
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(points[0].x, 40.0f, 1e-3f);
    EXPECT_NEAR(points[1].x, 40.0f, 1e-3f);
    EXPECT_NEAR(points[2].x, 50.0f, 1e-3f);
    // a lies at height 30, but the returned points are flattened to y = 0.
    EXPECT_EQ(points[0].y, 0.0f);
}

// Ignoring height, the gap shrinks evenly from 30 at x = 0 to 0 at x = 100. With a limit of 0 the
// search goes on to the end and finds 0. With a limit of 12 it stops near x = 60, where the gap is
// 30 − 0.3 × 60 = 12, and so returns a distance that is close enough but not the smallest.
TEST_F(SplineUtilitiesTest, ClosestDistanceStopsAtTheFirstCloseEnoughSegment) {
    engine::Spline& a = Line({0, 0, 0}, {100, 0, 0});
    engine::Spline& b = Line({0, 5, 30}, {100, 5, 0});  // meets a at its end
    const FloatRange all(0, 1);
    EXPECT_NEAR(SplineUtilities::GetClosestDistanceBetweenSplineSegments(&a, all, &b, all, 20.0f, 0.0f), 0.0f,
                1e-3f);
    const float early =
        SplineUtilities::GetClosestDistanceBetweenSplineSegments(&a, all, &b, all, 20.0f, 12.0f);
    EXPECT_LE(early, 12.0f + 1e-3f);
    EXPECT_GT(early, 5.0f);
    // A null spline gives the largest float, so a test for "closer than" fails without a separate
    // null check.
    EXPECT_EQ(SplineUtilities::GetClosestDistanceBetweenSplineSegments(nullptr, all, &b, all, 20.0f, 12.0f),
              std::numeric_limits<float>::max());
}

class SplineAreaTest : public track_testing::TrackTest {};

TEST_F(SplineAreaTest, AStretchOfATrack) {
    // An area without a track answers with zero points and empty steps, though its range still
    // ends at 1.
    const sy::SplineArea none;
    EXPECT_EQ(none.From(), engine::Vector3(0.0f));
    EXPECT_EQ(none.To(), engine::Vector3(0.0f));
    EXPECT_TRUE(none.StepAlongSplineParams(10.0f).ToVector().empty());
    EXPECT_TRUE(none.StepAlongSplineN(3).ToVector().empty());
    EXPECT_FLOAT_EQ(none.to(), 1.0f);

    sy::Track& t = *BuildTracks(1).Tracks()[0];  // 100 units from x = −50
    const sy::SplineArea area(&t, 0.25f, 0.75f);
    EXPECT_NEAR(area.From().x, -25.0f, 1e-3f);
    EXPECT_NEAR(area.To().x, 25.0f, 1e-3f);
    // The parameters belong to the whole track, not to the area: they run from 0.25 to 0.75, not
    // from 0 to 1.
    ExpectParams(area.StepAlongSplineParams(25.0f).ToVector(), {0.25f, 0.5f, 0.75f});
    EXPECT_EQ(area.StepAlongSpline(25.0f).ToVector().size(), 3u);
    EXPECT_NEAR(area.StepAlongSplineN(3).ToVector()[1].x, 0.0f, 1e-3f);
}

// Stands in for a connection: the stepping helper needs nothing but a spline() method. The pointer
// is not owned, so the spline has to outlive it.
struct FakeConnection {
    const engine::Spline* s;
    const engine::Spline* spline() const { return s; }
};

TEST_F(SplineUtilitiesTest, StepsAlongAConnectionsWholeSpline) {
    engine::Spline& s = Hundred();
    ExpectParams(sy::TrackConnectionUtils::StepAlongSpline(FakeConnection{&s}, 50.0f).ToVector(),
                 {0.0f, 0.5f, 1.0f});
}

}  // namespace
