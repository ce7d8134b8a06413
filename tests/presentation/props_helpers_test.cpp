// The prop helpers: the wrap of a follower row's parameters, the row strung along a spline (once and
// looped), and a mesh copied with one texture coordinate all over.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/assets/mesh.h"
#include "engine/spline/spline.h"
#include "presentation/props/copy_mesh_overwrite_uv.h"
#include "presentation/props/spline_multiple_follower.h"
#include "support/engine_fixture.h"

namespace {

using Follower = sy::SplineMultipleFollower;
using engine::Vector3;

TEST(SplineMultipleFollowerWrap, BringsAParameterIntoTheSpanByTheWrapMode) {
    struct Case {
        Follower::WrapMode mode;
        float v, expected;
    };
    // Over the span 0 to 1, PingPong folds back past the end, so 1.25 gives 2 - 1.25 = 0.75, and
    // by 2.25 it runs forward again at 0.25. Loop brings a negative input back in, -0.25 + 1 =
    // 0.75, and Default wraps as Loop does. Once and ClampForever stop at the end that was passed.
    const Case cases[] = {
        {Follower::WrapMode::Default, 1.25f, 0.25f},  {Follower::WrapMode::Loop, 2.5f, 0.5f},
        {Follower::WrapMode::Loop, -0.25f, 0.75f},    {Follower::WrapMode::Once, 1.4f, 1.0f},
        {Follower::WrapMode::Once, -0.4f, 0.0f},      {Follower::WrapMode::ClampForever, 3.0f, 1.0f},
        {Follower::WrapMode::PingPong, 1.25f, 0.75f}, {Follower::WrapMode::PingPong, 2.25f, 0.25f},
        {Follower::WrapMode::PingPong, 0.4f, 0.4f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Follower::WrapValue(c.v, 0.0f, 1.0f, static_cast<int>(c.mode)), c.expected, 1e-5f)
            << static_cast<int>(c.mode) << " at " << c.v;
    // The mode goes in as a plain int, so a number that names no mode can get here; the value must
    // then come back unchanged, even from far outside the span.
    EXPECT_FLOAT_EQ(Follower::WrapValue(7.5f, 0.0f, 1.0f, 3), 7.5f) << "an unknown mode leaves it be";
}

class SplineMultipleFollowerTest : public testing_support::EngineTest {
  protected:
    /// A straight spline 10 long along x with four riders under the follower.
    Follower& Row(Follower::WrapMode mode, float gap) {
        engine::GameObject& go = engine::GameObject::Create("Rope");
        // Inactive until the spline, the children and the follower's fields are all in place, so
        // the row first becomes active complete.
        go.SetActive(false);
        auto& spline = go.AddComponent<engine::Spline>();
        // Nodes at even thirds of the length make x grow evenly with the parameter: 0.1 is x = 1
        // and 0.5 is x = 5. The expected places in the test below rest on this.
        spline.SetNodes({{0, 0, 0}, {10.0f / 3, 0, 0}, {20.0f / 3, 0, 0}, {10, 0, 0}});
        spline.Recompute();
        for (int i = 0; i < 4; ++i)
            engine::GameObject::Create("Float", &go.transform());
        auto& row = go.AddComponent<Follower>();
        row.wrapMode = mode;
        row.distanceBetween = gap;
        row.position = 0.1f;
        go.SetActive(true);
        return row;
    }
};

TEST_F(SplineMultipleFollowerTest, StringsItsObjectsAlongTheCurveAndWrapsThePastTheEnd) {
    Follower& once = Row(Follower::WrapMode::Once, 0.4f);
    eng().RunFrames(1);
    ASSERT_EQ(once.transforms.size(), 4u) << "the children are the row";
    // The riders' parameters are 0.1, 0.5, 0.9 and 1.3; Once holds the last at 1, which is x = 10.
    const float onceX[] = {1.0f, 5.0f, 9.0f, 10.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(once.transforms[i]->position().x, onceX[i], 0.15f) << "once, rider " << i;
    const Vector3 along = once.transforms[0]->rotation() * Vector3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(along.x, 1.0f, 1e-3f) << "turned along the curve";

    Follower& loop = Row(Follower::WrapMode::Loop, 0.4f);
    eng().RunFrames(1);
    // Here 1.3 wraps to 0.3, so the last rider is back at x = 3.
    const float loopX[] = {1.0f, 5.0f, 9.0f, 3.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(loop.transforms[i]->position().x, loopX[i], 0.15f) << "looped, rider " << i;
}

TEST(CopyMeshOverwriteUV, CopiesTheMeshWithOneTextureCoordinateAndFreshNormals) {
    engine::MeshData d;
    d.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {5, 5, 5}};
    // Deliberately sideways, with y = 0, so normals merely copied from the source would fail the
    // checks for y = 1.
    d.normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    d.uv0 = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    d.colors = {engine::Color::White(), engine::Color::Black(), engine::Color::White(),
                engine::Color::White()};
    // This winding faces up: (0, 0, 1) cross (1, 0, 0) is (0, 1, 0). Vertex 3 is left out on
    // purpose, to have one with no triangle to take a normal from.
    d.indices = {0, 2, 1};
    const engine::Mesh from(d, "Float");
    engine::Mesh to(engine::MeshData{}, "Copy");
    sy::CopyMeshOverwriteUV::DoCopyMeshOverwriteUV(from, to, {0.25f, 0.75f});
    const engine::MeshData& c = to.data();
    EXPECT_EQ(c.positions, d.positions);
    EXPECT_EQ(c.indices, d.indices);
    EXPECT_EQ(c.colors.size(), 4u);
    ASSERT_EQ(c.uv0.size(), 4u);
    for (const engine::Vector2& uv : c.uv0)
        EXPECT_EQ(uv, engine::Vector2(0.25f, 0.75f));
    ASSERT_EQ(c.normals.size(), 4u);
    EXPECT_NEAR(c.normals[0].y, 1.0f, 1e-5f) << "worked out from the triangle, facing up";
    EXPECT_NEAR(c.normals[3].y, 1.0f, 1e-5f) << "a vertex in no triangle gets up";
}

}  // namespace
