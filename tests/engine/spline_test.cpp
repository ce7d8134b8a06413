/*
 * Tests spline curves from the bare geometry up to the components that use it. SplineCurve and
 * CatmullRomSolver are checked against straight lines, whose answers are known, and against slow
 * brute-force searches on a bent curve. BuildSplineMesh is then checked for the vertices it lays
 * along a curve. The component tests place Spline, SplineMesh and SplineFollower on game objects
 * and step the engine with Frame. One rule runs through both levels: setters on a curve only stage
 * a change, and Recompute applies it and raises the update count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/spline/catmull_rom_solver.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_curve.h"
#include "engine/spline/spline_follower.h"
#include "engine/spline/spline_mesh.h"
#include "engine/spline/spline_mesh_builder.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Compares each axis by itself. A tolerance of 0 demands equal values, which suits the results for
// a single node or none, where nothing is interpolated.
void ExpectSplineNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The first node is not repeated at the end: the closed flag adds the fourth segment, from the
// last corner back to the first.
SplineCurve Square(int accuracy = 6) {
    return SplineCurve({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}}, true, accuracy);
}

// An S bend on the ground with a climb in the middle: curved enough that a poor search goes wrong.
SplineCurve SBend() {
    return SplineCurve({{0, 0, 0}, {60, 0, 10}, {100, 5, 60}, {140, 10, 110}, {200, 5, 120}, {260, 0, 90}},
                       false, 6);
}

// The nearest of `samples` evenly spread parameters: the slow search the fast one must agree with.
template <typename DistanceSq>
float BruteForce(const SplineCurve& curve, float from, float to, const DistanceSq& distanceSq) {
    // Over a range of 1 the samples lie 5e-6 apart. The tests that compare with this search add
    // 1e-5 to their tolerance to cover that spacing.
    constexpr int SAMPLES = 200000;
    float best = from, bestDistance = distanceSq(curve.GetPosition(from));
    for (int i = 1; i <= SAMPLES; ++i) {
        const float t = from + (to - from) * static_cast<float>(i) / SAMPLES;
        const float d = distanceSq(curve.GetPosition(t));
        // The strict comparison keeps the lowest parameter when two samples are equally near.
        if (d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    return best;
}

// The square has its minimum at the same place as the distance itself and saves a square root for
// each of the 200,000 samples.
float DistanceSqTo(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

TEST(SplineCurve, StraightNodesMakeAStraightCurveOfTheirLength) {
    const SplineCurve curve({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}});
    EXPECT_EQ(curve.SegmentCount(), 2);
    EXPECT_NEAR(curve.Length(), 200.0f, 0.2f);
    EXPECT_NEAR(curve.InverseLength(), 1.0f / 200.0f, 1e-6f);
    for (float t : {0.0f, 0.1f, 0.5f, 0.83f, 1.0f}) {
        // The parameter measures the share of the length, so on this line of 200 units 0.83 must
        // land at x = 166.
        ExpectSplineNear(curve.GetPosition(t), {200.0f * t, 0, 0}, 0.01f);
        ExpectSplineNear(curve.GetTangent(t), vec3::right, 1e-5f);
        ExpectSplineNear(curve.GetNormal(t), vec3::up, 1e-5f);
        // The rotation carries local forward onto the tangent and local up onto the normal.
        // Checking both axes also fixes the roll about the tangent.
        ExpectSplineNear(curve.GetRotation(t) * vec3::forward, vec3::right, 1e-5f);
        ExpectSplineNear(curve.GetRotation(t) * vec3::up, vec3::up, 1e-5f);
    }
}

TEST(SplineCurve, PassesThroughEveryNodeOpenOrClosed) {
    const std::vector<Vector3> nodes{{0, 0, 0}, {30, 0, 5}, {35, 2, 60}, {-10, 0, 40}};
    for (bool closed : {false, true}) {
        const SplineCurve curve(nodes, closed, 3);
        // A closed curve has one segment per node, an open one has one fewer.
        EXPECT_EQ(curve.SegmentCount(), closed ? 4 : 3);
        for (int i = 0; i < curve.SegmentCount(); ++i)
            ExpectSplineNear(curve.GetPosition({i, 0.0}), nodes[i], 1e-4f);
        // The last node of an open curve starts no segment, so the loop above misses it and it is
        // checked here through the end of the curve.
        ExpectSplineNear(curve.GetPosition(1.0f), closed ? nodes[0] : nodes[3], 1e-3f);
    }
}

TEST(SplineCurve, ClosedSquareRoundTripsDistanceAndSegmentParameters) {
    const SplineCurve curve = Square();
    ExpectSplineNear(curve.GetPosition(0.0f), curve.GetPosition(1.0f), 1e-3f);
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        // The loop includes t = 1, which on a closed curve is the same place as 0. The conversions
        // must still return 1 there and not wrap round to 0.
        EXPECT_NEAR(curve.DistanceToNormalized(curve.NormalizedToDistance(t)), t, 1e-4f);
        const float d = t * curve.Length();
        // The tolerance grows with the length, so distances are held to the same relative
        // precision as parameters.
        EXPECT_NEAR(curve.NormalizedToDistance(curve.DistanceToNormalized(d)), d, 1e-4f * curve.Length());
        EXPECT_NEAR(curve.ToNormalizedParameter(curve.ToSegmentParameter(t)), t, 1e-4f);
    }
    // Round the corner from the end back to the start.
    ExpectSplineNear(curve.GetPosition(1.25f), curve.GetPosition(0.25f), 1e-3f);
    // On a closed curve parameters outside 0 to 1 wrap round, so -0.25 means 0.75, whereas an open
    // curve clamps them.
    ExpectSplineNear(curve.GetPosition(-0.25f), curve.GetPosition(0.75f), 1e-3f);
}

TEST(SplineCurve, ParameterIsProportionalToDistanceAlongTheCurve) {
    const SplineCurve curve = SBend();
    // Walk the curve in small chords: each share of the parameter covers that share of the length.
    constexpr int STEPS = 2000;
    // Kept in double, since 2000 small float additions could build up a rounding error that blurs
    // the comparison.
    double walked = 0.0;
    Vector3 previous = curve.GetPosition(0.0f);
    for (int i = 1; i <= STEPS; ++i) {
        const float t = static_cast<float>(i) / STEPS;
        const Vector3 p = curve.GetPosition(t);
        // A chord is never longer than the arc it spans, so the sum comes out slightly short. With
        // 2000 steps the loss stays well inside the tolerances.
        walked += glm::length(p - previous);
        previous = p;
        if (i % 250 == 0) {
            EXPECT_NEAR(walked / curve.Length(), t, 2e-3) << "at " << t;
        }
    }
    EXPECT_NEAR(walked, curve.Length(), 1e-3 * curve.Length());
}

TEST(SplineCurve, AnOpenCurveClampsParametersOutsideItsEnds) {
    const SplineCurve curve = SBend();
    ExpectSplineNear(curve.GetPosition(-0.5f), curve.nodes().front(), 1e-4f);
    ExpectSplineNear(curve.GetPosition(1.5f), curve.nodes().back(), 1e-3f);
    // Distances are not clamped: a position just past the end keeps its meaning.
    EXPECT_NEAR(curve.DistanceToNormalized(curve.Length() * 1.2f), 1.2f, 1e-5f);
}

TEST(SplineCurve, ClosestParameterToAPointAgreesWithBruteForce) {
    const SplineCurve curve = SBend();
    struct Case {
        Vector3 point;
        int iterations;
        float from, to, step;
    };
    const Case cases[] = {
        {{100, 30, 40}, 2, 0.0f, 1.0f, 0.05f},   {{20, 0, 30}, 2, 0.0f, 1.0f, 0.05f},
        {{230, -10, 130}, 2, 0.0f, 1.0f, 0.01f}, {{150, 0, 80}, 2, 0.1f, 0.9f, 0.04f},
        {{-50, 0, -50}, 2, 0.2f, 0.7f, 0.025f},  {{120, 0, 100}, 1, 0.0f, 1.0f, 0.1f},
    };
    for (const Case& c : cases) {
        // Each refinement round divides the search step by REFINE_DIVISIONS, so the final step is
        // the precision the caller may count on. With ten divisions, for example, a step of 0.05
        // and two rounds would give 0.0005.
        const float accuracy = c.step / std::pow(static_cast<float>(SplineCurve::REFINE_DIVISIONS),
                                                 static_cast<float>(c.iterations));
        const float found = curve.ClosestParameter(c.point, c.iterations, c.from, c.to, c.step);
        // The slow search covers the same range as the fast one, so a nearest point that lies at
        // an end of the range is compared fairly too.
        const float expected =
            BruteForce(curve, c.from, c.to, [&](const Vector3& p) { return DistanceSqTo(p, c.point); });
        EXPECT_NEAR(found, expected, accuracy + 1e-5f) << c.point.x << "," << c.point.z;
    }
}

TEST(SplineCurve, ClosestParameterStaysInsideTheRange) {
    const SplineCurve curve({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}});
    // The nearest point of the whole curve is at 1, outside the range, so the answer must be the
    // upper bound itself and not a step beyond it.
    EXPECT_NEAR(curve.ClosestParameter(Vector3(500, 0, 0), 2, 0.1f, 0.8f, 0.035f), 0.8f, 1e-6f);
    // The bounds are given in reverse here: the search must accept them in either order and still
    // stop at the lower one, 0.1.
    EXPECT_NEAR(curve.ClosestParameter(Vector3(-500, 0, 0), 2, 0.8f, 0.1f, 0.035f), 0.1f, 1e-6f);
    // The 20 units of height add the same amount to every squared distance on this flat line, so
    // only x counts: 50 of 200 is 0.25.
    EXPECT_NEAR(curve.ClosestParameter(Vector3(50, 20, 0), 2, 0.0f, 1.0f, 0.05f), 0.25f, 5e-4f);
}

TEST(SplineCurve, ClosestParameterToARayAgreesWithBruteForce) {
    const SplineCurve curve = SBend();
    // The direction has to be of unit length, because the distance below uses a plain dot product
    // as the length along the ray.
    const Ray ray({130, 200, 40}, glm::normalize(Vector3(-0.1f, -1.0f, 0.3f)));
    auto distanceSq = [&](const Vector3& p) {
        const Vector3 v = p - ray.origin;
        // A point behind the origin is measured to the origin itself, since a ray does not extend
        // backwards as a line would.
        const float along = std::max(0.0f, glm::dot(v, ray.direction));
        return DistanceSqTo(v, ray.direction * along);
    };
    const float found = curve.ClosestParameter(ray, 2, 0.0f, 1.0f, 0.01f);
    EXPECT_NEAR(found, BruteForce(curve, 0.0f, 1.0f, distanceSq), 1e-4f + 1e-5f);
}

TEST(SplineCurve, NearestSegmentAndRefinementFindTheClosestPoint) {
    const SplineCurve curve = SBend();
    const Vector3 point(150, 0, 80);
    const float expected =
        BruteForce(curve, 0.0f, 1.0f, [&](const Vector3& p) { return DistanceSqTo(p, point); });
    const SplineSegmentParameter coarse = curve.FindNearestSegment(point, 0.05f, 0.0f, 1.0f);
    // The step of 0.1 is a share of a segment, not of the whole curve. For that reason the result
    // is compared as a segment and a parameter within it.
    const SplineSegmentParameter fine = curve.RefineSegment(coarse, point, 0.1f, 2);
    const SplineSegmentParameter exact = curve.ToSegmentParameter(expected);
    EXPECT_EQ(fine.segment, exact.segment);
    EXPECT_NEAR(fine.param, exact.param, 0.001 + 1e-4);
    // The coarse search keeps to its range: a point before the start finds the range's start.
    const SplineSegmentParameter clipped = curve.FindNearestSegment(Vector3(-100, 0, 0), 0.05f, 0.3f, 0.6f);
    EXPECT_NEAR(curve.ToNormalizedParameter(clipped), 0.3f, 1e-5f);
}

TEST(SplineCurve, RecomputeAppliesStagedChangesAndRaisesTheCounterOnce) {
    SplineCurve curve({{0, 0, 0}, {100, 0, 0}});
    const std::uint32_t before = curve.updateCount();
    curve.SetNode(1, {0, 0, 50});
    curve.SetInterpolationAccuracy(9);
    EXPECT_NEAR(curve.Length(), 100.0f, 1e-3f);  // still the shape of the last recompute
    curve.Recompute();
    // Two changes were staged but a single Recompute applied them, so the count rises by one.
    // Users of the curve can compare counts to see whether the shape has changed.
    EXPECT_EQ(curve.updateCount(), before + 1);
    EXPECT_NEAR(curve.Length(), 50.0f, 1e-3f);
    EXPECT_EQ(curve.interpolationAccuracy(), 9);
}

TEST(SplineCurve, BadShapeValuesAreLoggedAndMadeSafe) {
    LogCapture capture;
    SplineCurve curve({{1, 2, 3}});
    // The curve has one node, so index 4 does not exist. The call logs an error and leaves the
    // shape alone, as the queries below confirm.
    curve.SetNode(4, {0, 0, 0});
    curve.SetInterpolationAccuracy(0);
    // The corrected accuracy can be read at once, without a Recompute, although a changed shape
    // would still be waiting for one.
    EXPECT_EQ(curve.interpolationAccuracy(), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "node index 4"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "accuracy 0"), 1);

    // A single node is a point: no length, and queries answer at that point.
    EXPECT_EQ(curve.Length(), 0.0f);
    // The inverse of a length of 0 is defined as 0, so code that multiplies by it gets no
    // infinity.
    EXPECT_EQ(curve.InverseLength(), 0.0f);
    ExpectSplineNear(curve.GetPosition(0.7f), {1, 2, 3}, 0.0f);
    // A single point has no direction, so the tangent falls back to forward. That is still a unit
    // vector and can be used to build a rotation.
    ExpectSplineNear(curve.GetTangent(0.7f), vec3::forward, 0.0f);
    EXPECT_EQ(curve.ClosestParameter(Vector3(5, 5, 5)), 0.0f);

    const SplineCurve empty;
    ExpectSplineNear(empty.GetPosition(0.5f), vec3::zero, 0.0f);
    EXPECT_EQ(empty.DistanceToNormalized(10.0f), 0.0f);
}

TEST(SplineCurve, CoincidentNodesKeepAUsableTangent) {
    // The middle segment has no length, and normalising a zero direction would give NaN. Half the
    // length, t = 0.5, falls on the doubled node. A NaN fails both checks below, since comparisons
    // with it are false.
    const SplineCurve curve({{0, 0, 0}, {50, 0, 0}, {50, 0, 0}, {100, 0, 0}});
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const Vector3 tangent = curve.GetTangent(t);
        EXPECT_NEAR(glm::length(tangent), 1.0f, 1e-4f);
        EXPECT_GT(tangent.x, 0.9f);
    }
}

TEST(CatmullRomSolver, RunsFromTheFirstPointToTheLastThroughTheOthers) {
    const CatmullRomSolver solver({{0, 0, 0}, {10, 5, 0}, {20, 0, 0}, {30, 5, 0}, {40, 0, 0}});
    ExpectSplineNear(solver.GetPoint(0.0f), {0, 0, 0}, 1e-5f);
    // Five points make four spans, so each takes a quarter of the parameter and 0.25 lands on the
    // second point.
    ExpectSplineNear(solver.GetPoint(0.25f), {10, 5, 0}, 1e-5f);
    ExpectSplineNear(solver.GetPoint(0.5f), {20, 0, 0}, 1e-5f);
    ExpectSplineNear(solver.GetPoint(1.0f), {40, 0, 0}, 1e-5f);
    ExpectSplineNear(solver.GetPoint(2.0f), {40, 0, 0}, 1e-5f);

    const CatmullRomSolver line({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    // 0.3 is 0.6 of the first of two spans, hence x = 6. This also tests how the ends are treated:
    // if a uniform Catmull-Rom curve just repeated its first point as the missing neighbour, it
    // would give 5.52 here.
    ExpectSplineNear(line.GetPoint(0.3f), {6, 0, 0}, 1e-4f);
    ExpectSplineNear(CatmullRomSolver({{3, 4, 5}}).GetPoint(0.5f), {3, 4, 5}, 0.0f);
    ExpectSplineNear(CatmullRomSolver().GetPoint(0.5f), vec3::zero, 0.0f);
}

TEST(SplineMeshBuilder, RibbonFollowsTheCurveWithItsWidth) {
    const SplineCurve curve({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}});
    SplineMeshParts ribbon;
    ribbon.ribbonWidth = 4.0f;
    const MeshData mesh = BuildSplineMesh(curve, 0.25f, 0.75f, 5, ribbon);
    ASSERT_TRUE(mesh.IsValid());
    const Bounds bounds = mesh.CalculateBounds();
    // The range 0.25 to 0.75 of 200 units runs from x = 50 to 150, and half the width lies on each
    // side of the curve.
    ExpectSplineNear(bounds.min(), {50, 0, -2}, 1e-3f);
    ExpectSplineNear(bounds.max(), {150, 0, 2}, 1e-3f);
    for (const Vector3& n : mesh.normals)
        ExpectSplineNear(n, vec3::up, 1e-5f);
    // Triangles face along the normal.
    const auto& p = mesh.positions;
    // The cross product of two edges of the first triangle shows which way its winding faces. If
    // the indices ran the other way round, it would point down although the stored normals still
    // pointed up.
    const Vector3 face =
        glm::cross(p[mesh.indices[1]] - p[mesh.indices[0]], p[mesh.indices[2]] - p[mesh.indices[0]]);
    EXPECT_GT(face.y, 0.0f);
}

TEST(SplineMeshBuilder, CapsTakeTheEndSlotsAndCanBeLeftOut) {
    const SplineCurve curve({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}});
    // Makes a flat strip, two units wide, that runs along z from z0 to z1. Its four vertices have
    // one colour, so the colour of a vertex in the result tells which part it came from.
    auto quad = [](float z0, float z1, Color colour) {
        MeshData m;
        m.positions = {{-1, 0, z0}, {1, 0, z0}, {-1, 0, z1}, {1, 0, z1}};
        m.colors.assign(4, colour);
        m.indices = {0, 2, 1, 1, 2, 3};
        return m;
    };
    // The three parts have different z ranges on purpose, so each must be fitted to its slot by
    // its own extent.
    const MeshData body = quad(0, 2, Color::White()), start = quad(-1, 1, Color::Red()),
                   end = quad(0, 1, Color::Blue());
    // The parts hold plain pointers, so the three meshes must outlive the builds that use them.
    SplineMeshParts parts{&body, &start, &end};

    MeshData mesh = BuildSplineMesh(curve, 0.0f, 1.0f, 4, parts);
    // Four slots of four vertices each. Slot k starts at vertex 4k, so vertices 0, 4 and 12 open
    // the first, second and last slots.
    ASSERT_EQ(mesh.positions.size(), 16u);
    EXPECT_EQ(mesh.colors[0], Color::Red());
    EXPECT_EQ(mesh.colors[4], Color::White());
    EXPECT_EQ(mesh.colors[12], Color::Blue());
    // The cap is stretched over its slot: its z range lies on the first 50 units.
    EXPECT_NEAR(mesh.positions[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(mesh.positions[2].x, 50.0f, 1e-3f);

    parts.endCap = nullptr;
    mesh = BuildSplineMesh(curve, 0.0f, 1.0f, 4, parts);
    EXPECT_EQ(mesh.colors[12], Color::White());

    LogCapture capture;
    // A count of 0 is raised to 1 with a warning. The start cap takes the one slot that is left,
    // ahead of the body.
    mesh = BuildSplineMesh(curve, 0.0f, 1.0f, 0, parts);
    EXPECT_EQ(mesh.colors[0], Color::Red());
    EXPECT_EQ(mesh.positions.size(), 4u);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "segment count 0"), 1);
}

// ---- Components -------------------------------------------------------------------------------------

namespace {

using testing_support::EngineTest;

class SplineComponentTest : public EngineTest {
  protected:
    // Creates an object with a spline that is ready to query. The nodes and the closed flag are
    // only staged by their setters, so the Recompute at the end is needed before the shape counts.
    Spline& MakeSpline(std::vector<Vector3> nodes, bool closed = false, std::string name = "Track") {
        GameObject& go = GameObject::Create(std::move(name));
        Spline& s = go.AddComponent<Spline>();
        s.SetNodes(std::move(nodes));
        s.SetClosed(closed);
        s.Recompute();
        return s;
    }
    // Builds the same kind of strip as a shared mesh, the form in which SplineMesh takes its body
    // and caps.
    static std::shared_ptr<const Mesh> Quad(float z0, float z1, Color colour) {
        MeshData m;
        m.positions = {{-1, 0, z0}, {1, 0, z0}, {-1, 0, z1}, {1, 0, z1}};
        m.colors.assign(4, colour);
        m.indices = {0, 2, 1, 1, 2, 3};
        return std::make_shared<Mesh>(std::move(m));
    }
};

}  // namespace

TEST_F(SplineComponentTest, AnswersInWorldSpaceThroughItsTransform) {
    Spline& s = MakeSpline({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}});
    Transform& t = s.transform();
    t.localPosition = {10, 5, 0};
    t.localRotation = AngleAxis(90.0f, vec3::up);  // local +X runs along world -Z
    // Scale, rotation and position apply in that order. The local middle (100, 0, 0) becomes (200,
    // 0, 0), turns to (0, 0, -200) and moves to (10, 5, -200). Lengths double with the scale, from
    // 200 to 400.
    t.localScale = Vector3(2.0f);

    EXPECT_NEAR(s.Length(), 400.0f, 0.4f);
    EXPECT_NEAR(s.InverseLength(), 1.0f / 400.0f, 1e-6f);
    ExpectSplineNear(s.GetPosition(0.5f), {10, 5, -200}, 0.05f);
    ExpectSplineNear(s.GetTangent(0.5f), {0, 0, -1}, 1e-4f);
    ExpectSplineNear(s.GetNormal(0.5f), vec3::up, 1e-4f);
    ExpectSplineNear(s.GetRotation(0.5f) * vec3::forward, {0, 0, -1}, 1e-4f);
    EXPECT_NEAR(s.NormalizedToDistance(0.25f), 100.0f, 0.1f);
    EXPECT_NEAR(s.DistanceToNormalized(300.0f), 0.75f, 1e-3f);

    // In world space the curve runs along x = 10, y = 5 with z from 0 to -400. The nearest place
    // to this point has z = -100, a quarter of the way along.
    EXPECT_NEAR(s.ClosestParameter(Vector3(30, 40, -100)), 0.25f, 5e-4f);
    const Ray down({-20, 100, -300}, {0, -1, 0});
    EXPECT_NEAR(s.ClosestParameter(down, 2, 0.0f, 1.0f, 0.01f), 0.75f, 1e-4f);
    const SplineSegmentParameter p =
        s.RefineSegment(s.FindNearestSegment({0, 0, -100}, 0.05f), {0, 0, -100}, 0.1f, 2);
    EXPECT_NEAR(s.ToNormalizedParameter(p), 0.25f, 1e-3f);
    ExpectSplineNear(s.GetPosition(p), {10, 5, -100}, 0.1f);
}

TEST_F(SplineComponentTest, RecomputeTellsListenersFirstAndCountsOnce) {
    Spline& s = MakeSpline({{0, 7, 0}, {50, 3, 0}, {100, 9, 0}});
    const std::uint32_t before = s.updateCount();
    int heard = 0;
    // Flatten the nodes before each update, as ground-hugging connections do.
    Subscription sub = s.onWillUpdate.Subscribe([&](Spline& spline) {
        ++heard;
        // The listener runs before the count goes up, so it still sees the old value.
        EXPECT_EQ(spline.updateCount(), before);
        for (int i = 0; i < spline.NodeCount(); ++i) {
            Vector3 n = spline.nodes()[i];
            n.y = 0.0f;
            // Nodes set from inside the listener belong to the update in progress: the same
            // Recompute picks them up. SetNode does not start another update, which is why the
            // listener is heard only once.
            spline.SetNode(i, n);
        }
    });
    s.Recompute();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(s.updateCount(), before + 1);
    EXPECT_NEAR(s.GetPosition(0.5f).y, 0.0f, 1e-5f);
    EXPECT_NEAR(s.Length(), 100.0f, 0.1f);
}

TEST_F(SplineComponentTest, ReadsItsAuthoredFieldsAndNamesABadOne) {
    GameObject& go = GameObject::Create("Loop");
    Spline& s = go.AddComponent<Spline>();
    const nlohmann::json j = nlohmann::json::parse(
        R"({"nodes": [[0,0,0], [100,0,0], [100,0,100], [0,0,100]], "closed": true, "accuracy": 3})");
    s.Read(FieldReader(j, "level_worlds/test.json", "components[0]"));
    EXPECT_TRUE(s.closed());
    EXPECT_EQ(s.interpolationAccuracy(), 3);
    // Read leaves the curve ready for use, with no Recompute by the caller. Four segments from
    // four nodes show that the closed flag was applied, since an open curve would have three.
    EXPECT_EQ(s.SegmentCount(), 4);
    EXPECT_GT(s.Length(), 300.0f);

    const nlohmann::json bad = nlohmann::json::parse(R"({"nodes": [[0,0,0], "left"]})");
    try {
        s.Read(FieldReader(bad, "level_worlds/test.json", "components[0]"));
        // Reached only if Read throws nothing. The catch block then checks that the error names
        // both the file and the field, so that whoever edits the level can find the bad node.
        FAIL() << "a node that is not a vector must be refused";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.file(), "level_worlds/test.json");
        EXPECT_NE(std::string(e.what()).find("nodes"), std::string::npos) << e.what();
    }
}

TEST_F(SplineComponentTest, SplineMeshRebuildsWhenItsSplineChanges) {
    Spline& s = MakeSpline({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}});
    // No spline is assigned: the mesh uses the one on its own object.
    SplineMesh& m = s.gameObject().AddComponent<SplineMesh>();
    m.SetSegmentRange(0.0f, 0.5f);
    m.SetSegmentCount(4);
    m.SetRibbonWidth(2.0f);
    eng().Frame(1.0 / 60);
    // The three settings above lead to one build at the end of the frame, not to one each.
    EXPECT_EQ(m.buildCount(), 1u);
    EXPECT_NEAR(m.mesh()->bounds().max().x, 100.0f, 1e-3f);

    eng().Frame(1.0 / 60);
    EXPECT_EQ(m.buildCount(), 1u);  // nothing changed

    s.SetNode(2, {400, 0, 0});
    eng().Frame(1.0 / 60);
    EXPECT_EQ(m.buildCount(), 1u);  // staged only
    s.Recompute();
    eng().Frame(1.0 / 60);
    EXPECT_EQ(m.buildCount(), 2u);
    // The nodes are now unevenly spaced, so the expected end is read from the spline itself
    // instead of being written as a number.
    EXPECT_NEAR(m.mesh()->bounds().max().x, s.GetPosition(0.5f).x, 1e-2f);
}

TEST_F(SplineComponentTest, SplineMeshCapsCanBeRemovedAndRestored) {
    Spline& s = MakeSpline({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}});
    SplineMesh& m = s.gameObject().AddComponent<SplineMesh>();
    m.SetSegmentMesh(Quad(0, 1, Color::White()));
    m.SetStartCapMesh(Quad(0, 1, Color::Red()));
    m.SetEndCapMesh(Quad(0, 1, Color::Blue()));
    m.SetSegmentCount(3);
    m.Rebuild();
    ASSERT_EQ(m.mesh()->data().colors.size(), 12u);
    EXPECT_EQ(m.mesh()->data().colors.back(), Color::Blue());

    // The shared pointer keeps the cap's mesh alive while the component does not hold it, so the
    // same mesh can be put back later.
    const std::shared_ptr<const Mesh> recorded = m.endCapMesh();
    m.SetEndCapMesh(nullptr);
    m.Rebuild();
    EXPECT_EQ(m.mesh()->data().colors.back(), Color::White());
    m.SetEndCapMesh(recorded);
    // No Rebuild is called this time: the frame itself must notice that a cap was changed.
    eng().Frame(1.0 / 60);
    EXPECT_EQ(m.mesh()->data().colors.back(), Color::Blue());
    EXPECT_EQ(m.mesh()->data().colors.front(), Color::Red());
}

TEST_F(SplineComponentTest, SplineMeshCanFollowAnotherObjectsSpline) {
    Spline& track = MakeSpline({{0, 0, 0}, {100, 0, 0}});
    track.transform().localPosition = {0, 0, 50};
    GameObject& strip = GameObject::Create("Arrows");
    strip.transform().localPosition = {0, 0, 40};
    SplineMesh& m = strip.AddComponent<SplineMesh>();
    m.SetSpline(&track);
    m.SetRibbonWidth(2.0f);
    m.Rebuild();
    // Built in the strip's own space: the track lies 10 units ahead of it.
    const Bounds b = m.mesh()->bounds();
    // The track is at z = 50 and the strip at 40, so the curve lies at z = 10 in the strip's
    // space, and half the ribbon's width on each side gives 9 to 11.
    ExpectSplineNear(b.min(), {0, 0, 9}, 1e-3f);
    ExpectSplineNear(b.max(), {100, 0, 11}, 1e-3f);

    // Moving the track moves the strip's mesh at the end of the frame.
    track.transform().localPosition = {0, 0, 60};
    // Nothing was recomputed on the track, so a change of its position alone must cause the
    // rebuild. The distance between the two objects is now 60 - 40 = 20.
    eng().Frame(1.0 / 60);
    EXPECT_NEAR(m.mesh()->bounds().center.z, 20.0f, 1e-3f);
}

TEST_F(SplineComponentTest, SplineMeshWithoutASplineIsEmptyAndSaysSo) {
    GameObject& go = GameObject::Create("Lonely");
    SplineMesh& m = go.AddComponent<SplineMesh>();
    LogCapture capture;
    m.Rebuild();
    EXPECT_TRUE(m.mesh()->data().Empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning, "no spline to follow"), 1);
    eng().Frame(1.0 / 60);  // nothing to follow: no rebuild, no more warnings
    // Counted without a text, so a warning of any other wording during the frame would fail the
    // test as well.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST_F(SplineComponentTest, FollowerSitsAtItsParameterOrDistance) {
    Spline& s = MakeSpline({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}});
    GameObject& rider = GameObject::Create("Rider", &s.transform());
    SplineFollower& f = rider.AddComponent<SplineFollower>();
    EXPECT_EQ(f.spline(), &s);  // found on the parent

    f.SetParameter(0.25f);
    // Places the rider at once, without waiting for a frame. A quarter of 200 units is z = 50.
    f.Apply();
    ExpectSplineNear(rider.transform().position(), {0, 0, 50}, 0.05f);
    ExpectSplineNear(rider.transform().forward(), vec3::forward, 1e-4f);

    f.SetDistance(150.0f);
    // The distance can be read back as a parameter: 150 of 200 is 0.75.
    EXPECT_NEAR(f.parameter(), 0.75f, 1e-3f);
    s.transform().localPosition = {30, 0, 0};
    eng().Frame(1.0 / 60);  // placed again at the end of the frame, on the moved spline
    ExpectSplineNear(rider.transform().position(), {30, 0, 150}, 0.05f);

    // Stretch the spline: a distance stays a distance.
    s.SetNode(2, {0, 0, 400});
    s.Recompute();
    eng().Frame(1.0 / 60);
    // The spline is now about 400 long. A follower that had kept its parameter of 0.75 would stand
    // near 300, so staying at 150 proves that the distance is what it remembers.
    EXPECT_NEAR(glm::length(rider.transform().position() - s.GetPosition(0.0f)), 150.0f, 1.0f);
}
