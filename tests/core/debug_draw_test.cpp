// Debug drawing: the debug mesh builder's faces and numbering, and the coloured meshes drawn by the real GL
// device only while debug drawing is switched on (the picture is kept as an artefact).
#include "core/debug/debug_draw.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/view/camera.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"

namespace {

using engine::Color;
using engine::Vector3;
using sy::D;

// The face's normal (by the stored order) points up.
bool FacesUp(const D::MeshHolder& m, std::size_t triangle) {
    const Vector3 a = m.positions[m.triangles[triangle * 3]];
    const Vector3 b = m.positions[m.triangles[triangle * 3 + 1]];
    const Vector3 c = m.positions[m.triangles[triangle * 3 + 2]];
    // Zero counts as up as well, so an upright or flattened triangle passes.
    return glm::dot(glm::cross(b - a, c - a), engine::vec3::up) >= 0.0f;
}

TEST(DebugMeshHolder, ALevelTriangleFacesUpWhateverTheOrderGiven) {
    // (b - a) x (c - a) is (1, 0, 0) x (0, 0, 1) = (0, -1, 0): the order a, b, c faces down and a,
    // c, b up, so the holder has to turn the first.
    const Vector3 a{0, 0, 0}, b{1, 0, 0}, c{0, 0, 1};
    D::MeshHolder m;
    m.AddTriangle(a, b, c, Color::Red());
    m.AddTriangle(a, c, b, Color::Red());
    ASSERT_EQ(m.triangles.size(), 6u);
    EXPECT_TRUE(FacesUp(m, 0));
    EXPECT_TRUE(FacesUp(m, 1));
    // Both second points are c once the first triangle is turned; left as given, the first would
    // hold b.
    EXPECT_EQ(m.positions[4], m.positions[1]) << "the reversed one is stored the other way round";
    EXPECT_EQ(m.colours.size(), 6u);
}

TEST(DebugMeshHolder, AQuadAfterATriangleNumbersItsPointsOnAndAddsTwoTriangles) {
    D::MeshHolder m;
    m.AddTriangle({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, Color::Green());
    m.AddQuad({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, Color::Blue());
    EXPECT_EQ(m.positions.size(), 7u);
    // The quad's four points follow the triangle's three as 3 to 6. Its two triangles share the
    // edge 4-5, so the corners are given row by row, not around the rim.
    EXPECT_EQ(std::vector<std::uint32_t>(m.triangles.begin() + 3, m.triangles.end()),
              (std::vector<std::uint32_t>{3, 4, 5, 4, 5, 6}));
    const engine::Mesh mesh = m.ConstructMesh();
    EXPECT_EQ(mesh.vertexCount(), 7u);
    EXPECT_EQ(mesh.data().colors[6].b, 1.0f);
}

::testing::AssertionResult Near(engine::Color32 got, Color want, int tolerance = 24) {
    // Compared in 8-bit steps without alpha; 24 steps of 255 allow about 0.09 in a channel.
    const engine::Color32 w = engine::Color32::FromColor(want);
    for (int d : {got.r - w.r, got.g - w.g, got.b - w.b})
        if (std::abs(d) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ") want ("
                   << int(w.r) << ", " << int(w.g) << ", " << int(w.b) << ")";
    return ::testing::AssertionSuccess();
}

class DebugDrawPictureTest
    : public testing_support::OffscreenSceneTest<testing_support::EngineTest, 320, 240> {
  protected:
    void SetUp() override {
        OffscreenSceneTest::SetUp();
        // A skip in the base set-up doesn't end this function, so it must be asked for before a
        // camera is made.
        if (IsSkipped()) return;
        engine::Screen::SetSize(320, 240);
        engine::GameObject& cam = engine::GameObject::Create("Camera");
        cam.transform().SetPosition(Vector3(0, 10, 0));
        // The camera looks straight down with +z as the top of the picture, so shapes on the y = 0
        // plane are seen flat.
        cam.transform().localRotation = engine::LookRotation(Vector3(0, -1, 0), Vector3(0, 0, 1));
        camera_ = &cam.AddComponent<engine::Camera>();
        camera_->orthographic = true;
        camera_->orthographicSize = 5.0f;
        camera_->backgroundColor = Color(0.1f, 0.1f, 0.12f, 1);
    }
    void TearDown() override {
        // The switch belongs to no object and would stay on for tests that run later in the
        // process.
        D::SetDebugDrawOn(false);
        OffscreenSceneTest::TearDown();
    }
    engine::Color32 At(const engine::Image& image, Vector3 world) {
        // The camera that draws also maps the point, so probes can be given in world coordinates.
        const Vector3 s = camera_->WorldToScreenPoint(world);
        return image.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // Everything the four forms draw: a fan of triangles, a quad, a coloured copy and a material's own draw.
    void DrawEveryForm() {
        D::MeshHolder holder;
        holder.AddTriangle({-6, 0, -3}, {-3, 0, -3}, {-4.5f, 0, 0}, Color(1, 0.2f, 0.2f, 1));
        holder.AddTriangle({-3, 0, 0}, {-4.5f, 0, 0}, {-3, 0, -3}, Color(1, 0.6f, 0.1f, 1));
        holder.AddQuad({-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, Color(0.2f, 0.4f, 1, 1));
        holder.Draw();
        D::MeshHolder square;
        square.AddQuad({-0.8f, 0, -0.8f}, {0.8f, 0, -0.8f}, {-0.8f, 0, 0.8f}, {0.8f, 0, 0.8f},
                       Color(0.2f, 0.4f, 1, 1));
        // Drawing is queued and done after this function returns, so the mesh and the material are
        // kept in the fixture rather than in locals.
        quad_ = square.ConstructMesh();
        // The colour passed here replaces the mesh's blue, while the material below draws the blue
        // stored in the vertices.
        D::DebugDraw(quad_, Color(0.2f, 1, 0.3f, 1), Vector3(3.5f, 0, 2),
                     engine::AngleAxis(45, engine::vec3::up), Vector3(1.2f));
        material_ = std::make_shared<engine::Material>("Custom/VertexColour");
        D::DebugDraw(quad_, *material_, Vector3(3.5f, 0, -2.5f));
    }
    engine::Camera* camera_ = nullptr;
    engine::Mesh quad_;
    std::shared_ptr<engine::Material> material_;
};

TEST_F(DebugDrawPictureTest, TheFormsDrawOnlyWhileSwitchedOn) {
    if (!D::debugDrawBuilt) GTEST_SKIP() << "debug drawing is built into debug builds only";
    const Color background = camera_->backgroundColor;
    DrawEveryForm();  // switched off: nothing is queued
    const engine::Image off = DrawScene(testing_support::ArtefactPath("debug_draw", "switched_off"));
    EXPECT_TRUE(Near(At(off, {0, 0, 0}), background));

    D::SetDebugDrawOn(true);
    DrawEveryForm();
    const engine::Image on = DrawScene(testing_support::ArtefactPath("debug_draw", "every_form"));
    EXPECT_TRUE(Near(At(on, {0, 0, 0}), Color(0.2f, 0.4f, 1)));          // the quad
    EXPECT_TRUE(Near(At(on, {-4.5f, 0, -2}), Color(1, 0.2f, 0.2f)));     // the first triangle
    EXPECT_TRUE(Near(At(on, {-3.5f, 0, -0.5f}), Color(1, 0.6f, 0.1f)));  // the one given the other way round
    EXPECT_TRUE(Near(At(on, {3.5f, 0, 2}), Color(0.2f, 1, 0.3f)));       // the coloured copy
    EXPECT_TRUE(Near(At(on, {3.5f, 0, -2.5f}), Color(0.2f, 0.4f, 1)));   // the material's own, vertex colours
    // No shape reaches this point: the coloured copy spans 0.8 * 1.2 * 1.414 = 1.36 around its
    // centre, so x from 2.14 and z up to 3.36.
    EXPECT_TRUE(Near(At(on, {0, 0, 3.5f}), background));

    // Drawn once: the next frame shows nothing unless drawn again.
    const engine::Image after = DrawScene(testing_support::ArtefactPath("debug_draw", "next_frame"));
    // The switch is still on, so the background shows that the queue was emptied by the frame
    // before.
    EXPECT_TRUE(Near(At(after, {0, 0, 0}), background));
}

}  // namespace
