/*
 * Checks the geometry under track connections: the mapping between world positions and the 0 to 1
 * parameter along a track, the search for a place where a connection fits, and the tests that keep
 * lines clear of round obstacles. The track tests use a level from the fixture, mostly a straight
 * track on which one unit is 0.01, so expected values can be worked out by hand. The finder is run
 * on a fake connection that records how it is laid, which lets a test count steps and halvings.
 * The obstacle tests work on plain points, with the ground plane's z held in the y of a Vector2.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/spline/spline.h"
#include "track/connections/track_connection_position_finder.h"
#include "track/track_utils.h"
#include "track/world/obstruction_avoidance.h"
#include "track_fixture.h"

using sy::Heading;
using sy::SplineAccuracy;
using sy::Track;
using sy::TrackConnectionPositionFinder;
using sy::TrackUtils;

namespace {

class TrackGeometryTest : public track_testing::TrackTest {
  protected:
    Track& Straight() { return *BuildTracks(1).Tracks()[0]; }  // 100 units from x = −50, gates 0.1 and 0.9
    // The straight track's nodes are replaced by five on an arch, while its gates at 0.1 and 0.9
    // stay. The length passed to StraightTrack therefore has no effect on the result.
    Track& Arc() {
        sy::LevelWorldData data;
        sy::TrackData t = track_testing::StraightTrack("Arc", 0.0f, 600.0f);
        t.nodes = {{-300, 0, 0}, {-150, 0, 80}, {0, 0, 110}, {150, 0, 80}, {300, 0, 0}};
        data.tracks.push_back(t);
        return *Build(data).Tracks()[0];
    }
};

// The point (10, 0, 7) projects to x = 10, which is (10 + 50) / 100 = 0.6 along the track, and
// lies 7 to the side, so the squared distance is 49. DistanceOnTrack drops the sideways part of
// both points: x = −20 and x = 30 are 0.3 and 0.8, or 50 units apart.
TEST_F(TrackGeometryTest, ClosestParameterOnAStraightTrack) {
    Track& t = Straight();
    EXPECT_NEAR(TrackUtils::DistanceAlongTrack(t, {10, 0, 7}), 0.6f, 1e-3f);
    EXPECT_NEAR(TrackUtils::FindClosestPoint(t, {10, 0, 7}).x, 10.0f, 0.1f);
    EXPECT_NEAR(TrackUtils::DistanceFromPositionSq(t, {10, 0, 7}), 49.0f, 0.5f);
    EXPECT_NEAR(TrackUtils::DistanceOnTrack(t, {-20, 0, 3}, {30, 0, -3}), 50.0f, 0.2f);
    const engine::SplineSegmentParameter p = TrackUtils::GetSplineParamAlongTrack(t, {10, 0, 7});
    EXPECT_NEAR(TrackUtils::GetPositionAtDistance(t, p).x, 10.0f, 0.1f);
}

// The closest parameter is held between the gates, not between the ends of the spline: x = 500
// gives 0.9, not 1. In extended mode the limits move out to the extended gate places, here 0.95.
TEST_F(TrackGeometryTest, PointsBeyondAGateMapToThatGate) {
    Track& t = Straight();
    EXPECT_NEAR(TrackUtils::DistanceAlongTrack(t, {500, 0, 0}), 0.9f, 1e-3f);
    EXPECT_NEAR(TrackUtils::DistanceAlongTrack(t, {-500, 0, 40}), 0.1f, 1e-3f);
    t.useExtendedTrackLength = true;
    EXPECT_NEAR(TrackUtils::DistanceAlongTrack(t, {500, 0, 0}), 0.95f, 1e-3f);
}

// Compares the search with a brute-force scan in steps of 0.0001 between the gates. One point lies
// 30 above the ground, so height has to count in the distance too.
TEST_F(TrackGeometryTest, ClosestPointOnACurvedTrackMatchesAFineScan) {
    Track& t = Arc();
    const std::vector<engine::Vector3> points = {{0, 0, 0}, {-120, 0, 150}, {200, 0, 20}, {90, 30, 60}};
    for (const engine::Vector3& p : points) {
        float best = 0.1f;
        float bestD = 1e30f;
        for (int i = 0; i <= 8000; ++i) {
            const float u = 0.1f + 0.8f * static_cast<float>(i) / 8000.0f;
            const engine::Vector3 d = TrackUtils::GetPositionAtDistance(t, u) - p;
            if (glm::dot(d, d) < bestD) {
                bestD = glm::dot(d, d);
                best = u;
            }
        }
        // Within a world unit of the true closest point.
        const engine::Vector3 found = TrackUtils::FindClosestPoint(t, p);
        // Positions are compared, not parameters, so the tolerance is a distance in world units
        // whatever the curve does.
        EXPECT_LT(glm::length(found - TrackUtils::GetPositionAtDistance(t, best)), 1.0f) << p.x << "," << p.z;
    }
}

// A train exactly on its exit gate no longer counts as before it. For Right the position must be
// below 0.9, for Left above 0.1.
TEST_F(TrackGeometryTest, BeforeTheExitAndTangentsByHeading) {
    Track& t = Straight();
    EXPECT_FALSE(TrackUtils::IsPositionBeforeExit(t, 0.9f, Heading::Right));
    EXPECT_TRUE(TrackUtils::IsPositionBeforeExit(t, 0.89f, Heading::Right));
    EXPECT_FALSE(TrackUtils::IsPositionBeforeExit(t, 0.1f, Heading::Left));
    EXPECT_TRUE(TrackUtils::IsPositionBeforeExit(t, 0.11f, Heading::Left));
    const engine::Vector3 right = TrackUtils::GetTangentAtDistance(t, 0.5f, Heading::Right);
    EXPECT_NEAR(glm::length(right), 1.0f, 1e-5f);
    // Exact equality holds because the Left tangent is the Right one negated, with no second
    // calculation that could round differently.
    EXPECT_EQ(TrackUtils::GetTangentAtDistance(t, 0.5f, Heading::Left), -right);
    const auto seg = t.spline->ToSegmentParameter(0.5f);
    EXPECT_EQ(TrackUtils::GetTangentAtDistance(t, seg, Heading::Left),
              -TrackUtils::GetTangentAtDistance(t, seg));
}

// Raising the transform by 4 moves the track's positions with it. Passing true leaves that offset
// out, so the height at which the track was set up, 0, comes back.
TEST_F(TrackGeometryTest, PositionIgnoringHoverKeepsTheSetUpHeight) {
    Track& t = Straight();
    t.transform().localPosition = engine::Vector3(0, 4, 0);
    EXPECT_NEAR(TrackUtils::GetPositionAtDistance(t, 0.5f).y, 4.0f, 1e-5f);
    EXPECT_NEAR(TrackUtils::GetPositionAtDistance(t, 0.5f, true).y, 0.0f, 1e-5f);
}

// A stand-in connection: records how it was laid.
struct FakeGeometryConnection {
    // It has no default constructor, so a fake connection has to be made with both of its points
    // given.
    struct ConnectionPoint {
        ConnectionPoint(Track* t, float d, Heading h) : track(t), trackDistance(d), heading(h) {}
        Track* track;
        float trackDistance;
        Heading heading;
    };
    ConnectionPoint from() const { return from_; }
    ConnectionPoint to() const { return to_; }
    // Moves both ends and notes the accuracy asked for, so the size of `accuracies` is the number
    // of times the finder laid the connection.
    void ConnectTracks(const ConnectionPoint& f, const ConnectionPoint& t, SplineAccuracy a) {
        from_ = f;
        to_ = t;
        accuracies.push_back(a);
    }
    // Kept apart from the lays: this recomputes the connection where it is and moves neither end.
    void UpdateSpline(SplineAccuracy a) { updates.push_back(a); }

    ConnectionPoint from_;
    ConnectionPoint to_;
    std::vector<SplineAccuracy> accuracies;
    std::vector<SplineAccuracy> updates;
};
using Finder = TrackConnectionPositionFinder;
using Suitable = Finder::IsSuitableConnectionDelegate<FakeGeometryConnection>;

// A connection that already fits is measured once, accurately, and never laid again, so its ends
// stay where the caller put them.
TEST_F(TrackGeometryTest, FinderAcceptsASuitableConnectionAsItIs) {
    Track& t = Straight();
    FakeGeometryConnection c{{&t, 0.2f, Heading::Right}, {&t, 0.3f, Heading::Right}, {}, {}};
    EXPECT_TRUE(
        Finder::FindValidTrackConnection(c, {}, Suitable([](FakeGeometryConnection&) { return true; })));
    EXPECT_EQ(c.updates, std::vector<SplineAccuracy>{SplineAccuracy::ACCURATE});
    EXPECT_TRUE(c.accuracies.empty());
}

// Without steps there is no other place to try, so the first refusal is the answer.
TEST_F(TrackGeometryTest, FinderWithNoStepsGivesUpAtOnce) {
    Track& t = Straight();
    FakeGeometryConnection c{{&t, 0.2f, Heading::Right}, {&t, 0.3f, Heading::Right}, {}, {}};
    EXPECT_FALSE(
        Finder::FindValidTrackConnection(c, {}, Suitable([](FakeGeometryConnection&) { return false; })));
    EXPECT_TRUE(c.accuracies.empty());
}

// The end starts at 0.3 and moves 0.1 a step: 0.4 is refused and 0.5 accepted. The boundary lies
// between them, and halving that gap five times tries 0.45, 0.475, 0.4625, 0.46875 and 0.471875.
// The last accepted place is thus at most 0.1 / 32 past 0.47, and it is laid once more at full
// accuracy.
TEST_F(TrackGeometryTest, FinderSlidesTheEndForwardAndNarrowsInOnTheBoundary) {
    Track& t = Straight();  // 100 units: 10 units = 0.1
    FakeGeometryConnection c{{&t, 0.2f, Heading::Right}, {&t, 0.3f, Heading::Right}, {}, {}};
    const Suitable suitable = [](FakeGeometryConnection& k) { return k.to().trackDistance >= 0.47f; };
    ASSERT_TRUE(Finder::FindValidTrackConnection(c, {Finder::Steps(5, 0.0f, 10.0f)}, suitable));
    EXPECT_NEAR(c.from().trackDistance, 0.2f, 1e-6f);
    EXPECT_GE(c.to().trackDistance, 0.47f);
    EXPECT_LT(c.to().trackDistance, 0.47f + 0.1f / 32.0f + 1e-5f);
    EXPECT_EQ(c.accuracies.back(), SplineAccuracy::ACCURATE);
    EXPECT_EQ(c.accuracies.size(), 2u + 5u + 1u);  // two steps, five halvings, the final lay
}

// Forward means a falling parameter for Left, so 10 units take the start from 0.8 to 0.7 and then
// 0.6, the first place at or below 0.65. The first set of steps moves nothing and is used up
// without success, which makes the finder go on to the second.
TEST_F(TrackGeometryTest, FinderStepsAgainstTheParameterWhenHeadingLeft) {
    Track& t = Straight();
    FakeGeometryConnection c{{&t, 0.8f, Heading::Left}, {&t, 0.7f, Heading::Left}, {}, {}};
    const Suitable suitable = [](FakeGeometryConnection& k) { return k.from().trackDistance <= 0.65f; };
    ASSERT_TRUE(Finder::FindValidTrackConnection(
        c, {Finder::Steps(3, 0.0f, 0.0f), Finder::Steps(3, 10.0f, 0.0f)}, suitable));
    EXPECT_LE(c.from().trackDistance, 0.65f);
    EXPECT_GT(c.from().trackDistance, 0.65f - 0.1f / 32.0f - 1e-5f);
    EXPECT_NEAR(c.to().trackDistance, 0.7f, 1e-6f);
}

// Three steps give three lays, with no halving and no final accurate lay, since no suitable place
// was found. The second set carries on from where the first ended: it moves only the start, and
// the end is still at 0.5, not back at 0.3.
TEST_F(TrackGeometryTest, FinderRunsOutOfSteps) {
    Track& t = Straight();
    FakeGeometryConnection c{{&t, 0.2f, Heading::Right}, {&t, 0.3f, Heading::Right}, {}, {}};
    EXPECT_FALSE(
        Finder::FindValidTrackConnection(c, {Finder::Steps(2, 0.0f, 10.0f), Finder::Steps(1, 5.0f, 0.0f)},
                                         Suitable([](FakeGeometryConnection&) { return false; })));
    EXPECT_EQ(c.accuracies.size(), 3u);
    EXPECT_NEAR(c.to().trackDistance, 0.5f, 1e-6f);  // the last position tried
}

// An offset is the iteration times the step size. GetOffsets begins at iteration 1, as iteration 0
// would not move anything, so its third entry is 3 × 2 = 6 and 3 × −5 = −15.
TEST(TrackConnectionPositionFinderSteps, OffsetsGrowWithTheIteration) {
    const Finder::Steps s(3, 2.0f, -5.0f);
    EXPECT_EQ(s.GetOffset(0), (std::pair<float, float>{0.0f, -0.0f}));
    const auto all = s.GetOffsets();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2], (std::pair<float, float>{6.0f, -15.0f}));
}

std::vector<sy::Obstruction> Obstacles(std::initializer_list<sy::Obstruction> list) {
    return list;
}

TEST(Obstruction, TheRadiusGrowsWithTheScaleAndALineWidthWidensIt) {
    sy::Obstruction o;
    o.radius = 10.0f;
    o.scale = 2.0f;
    EXPECT_FLOAT_EQ(o.Radius(), 20.0f);
    struct Case {
        float passing;  // distance of the segment from the centre
        float lineWidth;
        bool blocked;
    };
    const Case cases[] = {
        {19.0f, 0.0f, true}, {20.0f, 0.0f, false}, {20.5f, 1.0f, true}, {21.0f, 1.0f, false}};
    for (const Case& c : cases) {
        const engine::Vector3 A{-100.0f, 0.0f, c.passing}, B{100.0f, 0.0f, c.passing};
        // A width of 0 goes through the overload without a width, so both overloads are covered by
        // one table.
        const bool blocked = c.lineWidth > 0.0f ? o.ObstructsLine(A, B, c.lineWidth) : o.ObstructsLine(A, B);
        EXPECT_EQ(blocked, c.blocked) << c.passing << " away, line width " << c.lineWidth;
        if (c.lineWidth == 0.0f) {
            EXPECT_EQ(o.ObstructsLine(engine::Vector2(A.x, A.z), engine::Vector2(B.x, B.z)), c.blocked);
        }
    }
    // The avoidance moves lines out of the scaled circle.
    EXPECT_TRUE(sy::ObstructionAvoidance::IsLineObstructed({-100, 15}, {100, 15}, Obstacles({o})));
    // A ground line is measured in three dimensions against a centre raised 16 off the ground: 12 to the
    // side is 20 away, clear of the radius of 20; 11 to the side is within it.
    o.position = {0.0f, 16.0f, 0.0f};
    EXPECT_FALSE(o.ObstructsLine(engine::Vector2(-100.0f, 12.0f), engine::Vector2(100.0f, 12.0f)));
    EXPECT_TRUE(o.ObstructsLine(engine::Vector2(-100.0f, 11.0f), engine::Vector2(100.0f, 11.0f)));
}

// A spline is tested only where its nodes' box, grown by the radius (half of it on each side), holds the
// centre: a curve that bulges past its nodes toward a centre outside that box is not obstructed.
TEST(Obstruction, ASplineIsObstructedOnlyWhereItsGrownNodeBoxHoldsTheCentre) {
    // These tests have no fixture to start an engine, so one is made here before the game object
    // that carries the spline.
    engine::Engine eng;
    auto& spline = engine::GameObject::Create("Connection").AddComponent<engine::Spline>();
    // An arch: the ends on z = 0, the middle node at z = 10; the curve runs through the nodes.
    spline.SetNodes({{-30, 0, 0}, {0, 0, 10}, {30, 0, 0}});
    spline.Recompute();
    const engine::Bounds box = sy::Obstruction::CalculateBounds(spline);
    EXPECT_FLOAT_EQ(box.min().z, 0.0f);
    EXPECT_FLOAT_EQ(box.max().z, 10.0f);
    struct Case {
        const char* what;
        engine::Vector3 centre;
        float radius;
        bool obstructed;
    };
    // The box spans z from 0 to 10. A radius of 4 grows it by 2 to z = 12, which takes in 11.5 but
    // not 12.5, although 12.5 is only 2.5 from the curve. The same 2 upwards takes in the centre
    // at height 1.5.
    const Case cases[] = {
        {"on the curve", {0, 0, 10}, 2.0f, true},
        {"just off the curve, inside the grown box", {0, 0, 11.5f}, 4.0f, true},
        {"within the radius but outside the grown box", {0, 0, 12.5f}, 4.0f, false},
        {"clear of the curve inside the box", {0, 0, 3}, 2.0f, false},
        {"over the curve, within the radius", {0, 1.5f, 10}, 4.0f, true},
    };
    for (const Case& c : cases) {
        sy::Obstruction o;
        o.position = c.centre;
        o.radius = c.radius;
        EXPECT_EQ(o.ObstructsSpline(spline, box), c.obstructed) << c.what;
    }
}

// The circle lies at (100, 50) with radius 20. The first line runs through its centre, the second
// passes 50 away, and the third stops at x = 70, still 30 short of the centre.
TEST(ObstructionAvoidance, LinesAndCircles) {
    const auto obstacles = Obstacles({{{100, 0, 50}, 20.0f, 1.0f}});
    EXPECT_TRUE(sy::ObstructionAvoidance::IsLineObstructed({0, 0}, {200, 100}, obstacles));
    EXPECT_FALSE(sy::ObstructionAvoidance::IsLineObstructed({0, 0}, {200, 0}, obstacles));
    // The segment ends before the circle.
    EXPECT_FALSE(sy::ObstructionAvoidance::IsLineObstructed({0, 50}, {70, 50}, obstacles));

    const engine::Vector2 A{0, 0}, B{200, 100};
    const engine::Vector2 moved = sy::ObstructionAvoidance::MoveLineOutsideCircle(A, B, {100, 50}, 20.0f);
    EXPECT_FLOAT_EQ(moved.y, 100.0f);
    EXPECT_FALSE(obstacles[0].ObstructsLine(A, moved));

    engine::Vector2 end = B;
    // The return value says whether the line was already clear: false means the end point had to
    // be moved, and the second call, on the moved end, returns true.
    EXPECT_FALSE(sy::ObstructionAvoidance::FixObstructedEndPoint(A, end, obstacles));
    EXPECT_EQ(end, moved);
    EXPECT_TRUE(sy::ObstructionAvoidance::FixObstructedEndPoint(A, end, obstacles));

    engine::Vector2 s{90, 40}, e{110, 60};
    EXPECT_FALSE(sy::ObstructionAvoidance::FixObstructedLine(s, e, obstacles));
    EXPECT_EQ(s, engine::Vector2(111, 40));
    EXPECT_EQ(e, engine::Vector2(131, 60));
}

TEST(ObstructionAvoidance, AnUnobstructedLineIsKept) {
    const auto obstacles = Obstacles({{{100, 0, 50}, 20.0f, 1.0f}});
    const sy::Line l =
        sy::ObstructionAvoidance::AvoidObstruction({0, 0}, {200, 0}, Heading::Right, obstacles);
    EXPECT_EQ(l.A, engine::Vector2(0, 0));
    EXPECT_EQ(l.B, engine::Vector2(200, 0));
}

// The diagonal runs through the centre of the circle for both headings, with the ends swapped in x
// so that A to B follows the heading.
TEST(ObstructionAvoidance, AnObstructedLineIsMovedClear) {
    const auto obstacles = Obstacles({{{100, 0, 50}, 20.0f, 1.0f}});
    for (Heading h : {Heading::Right, Heading::Left}) {
        const engine::Vector2 A = h == Heading::Right ? engine::Vector2(0, 0) : engine::Vector2(200, 0);
        const engine::Vector2 B = h == Heading::Right ? engine::Vector2(200, 100) : engine::Vector2(0, 100);
        const sy::Line l = sy::ObstructionAvoidance::AvoidObstruction(A, B, h, obstacles);
        EXPECT_FALSE(sy::ObstructionAvoidance::IsLineObstructed(l.A, l.B, obstacles)) << l.ToString();
        // At least one end must stay in place; a line shifted as a whole would be clear too, but
        // would fail here.
        EXPECT_TRUE(l.A == A || l.B == B) << l.ToString();
    }
}

}  // namespace
