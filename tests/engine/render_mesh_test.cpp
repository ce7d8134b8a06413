/*
 * Checks mesh data on the CPU: bounds, joining parts with Combine, validity and the version
 * counter. Combine copies each part's vertices through its matrix into one set of streams and
 * shifts the indices to match. Data whose streams or indices do not fit together is invalid, and a
 * Mesh refuses it. The version is what lets a user of the mesh notice new data.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/assets/mesh.h"
#include "render_test_meshes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

void ExpectMeshNear(const Vector3& a, const Vector3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(RenderMeshTest, BoundsEncloseEveryPosition) {
    const MeshData cube = render_test::Cube(2.0f);
    const Bounds b = cube.CalculateBounds();
    ExpectMeshNear(b.center, Vector3(0.0f));
    ExpectMeshNear(b.extents, Vector3(1.0f));
    // With no positions the box has zero size, not the inverted limits a running minimum and
    // maximum would start from.
    EXPECT_EQ(MeshData{}.CalculateBounds().size(), Vector3(0.0f));
}

TEST(RenderMeshTest, CombineMovesPartsAndOffsetsIndices) {
    const MeshData quad = render_test::Quad(1.0f, 1.0f, Color::Red());
    const Matrix4x4 moved = glm::translate(Matrix4x4(1.0f), Vector3(10, 0, 0));
    const MeshData out = Combine({{&quad, Matrix4x4(1.0f)}, {&quad, moved}});

    ASSERT_EQ(out.positions.size(), 8u);
    ASSERT_EQ(out.indices.size(), 12u);
    ExpectMeshNear(out.positions[4], quad.positions[0] + Vector3(10, 0, 0));
    // The second quad's vertices start at 4, after the first quad's four, so each of its indices
    // moves up by 4.
    EXPECT_EQ(out.indices[6], quad.indices[0] + 4u);
    EXPECT_TRUE(out.IsValid());
    ExpectMeshNear(out.CalculateBounds().center, Vector3(5.0f, 0.0f, 0.0f));
}

TEST(RenderMeshTest, CombineTurnsNormalsAndKeepsThemUnitUnderScale) {
    const MeshData quad = render_test::Quad();  // normal -Z
    // The scale applies first, then the turn. Uneven scale would change the normal's length, so it
    // has to be normalised again; the quarter turn about Y takes -Z to -X.
    const Matrix4x4 m = glm::scale(glm::rotate(Matrix4x4(1.0f), glm::radians(90.0f), Vector3(0, 1, 0)),
                                   Vector3(3.0f, 1.0f, 0.5f));
    const MeshData out = Combine({{&quad, m}});
    ASSERT_EQ(out.normals.size(), 4u);
    ExpectMeshNear(out.normals[0], Vector3(-1, 0, 0));
}

TEST(RenderMeshTest, CombineFillsStreamsThatSomePartsLack) {
    MeshData bare;
    bare.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    bare.indices = {0, 1, 2};
    const MeshData coloured = render_test::Quad(1, 1, Color::Blue());
    const MeshData out =
        Combine({{&bare, Matrix4x4(1.0f)}, {&coloured, Matrix4x4(1.0f)}, {nullptr, Matrix4x4(1.0f)}});
    // Three white entries filled in for the bare part plus the quad's four blue ones. The null
    // part adds nothing.
    ASSERT_EQ(out.colors.size(), 7u);
    EXPECT_EQ(out.colors[0], Color::White());
    EXPECT_EQ(out.colors[3], Color::Blue());
    EXPECT_EQ(out.uv0[0], Vector2(0.0f));
    // No part has a second UV set, so the stream stays empty instead of being filled with zeros.
    EXPECT_TRUE(out.uv1.empty());
    EXPECT_TRUE(out.IsValid());
}

TEST(RenderMeshTest, MismatchedStreamsAreRejectedWithAnError) {
    LogCapture log;
    MeshData broken = render_test::Quad();
    // Three colours for four positions: the mesh keeps none of the data and logs one error with
    // its name.
    broken.colors.pop_back();
    const Mesh mesh(broken, "Broken");
    EXPECT_EQ(mesh.vertexCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error, "Broken"), 1);

    MeshData outOfRange = render_test::Quad();
    // Only indices 0 to 3 exist in a quad.
    outOfRange.indices.back() = 99;
    EXPECT_FALSE(outOfRange.IsValid());
}

TEST(RenderMeshTest, SetDataBumpsTheVersion) {
    Mesh mesh(render_test::Quad());
    const auto v = mesh.version();
    mesh.SetData(render_test::Cube());
    EXPECT_GT(mesh.version(), v);
    EXPECT_EQ(mesh.indexCount(), 36u);
}

}  // namespace
}  // namespace engine
