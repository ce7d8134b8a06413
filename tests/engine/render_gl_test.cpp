// The OpenGL device on the SDL "offscreen" video driver: a small lit, fogged scene drawn without a display
// and checked pixel by pixel. Skipped, with the reason, where no OpenGL 3.3 context can be made.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/texture.h"
#include "engine/render/gl/gl_render_device.h"
#include "render_test_meshes.h"
#include "support/offscreen_gl.h"

namespace engine {
namespace {

// Bit 8 of a culling mask. No other draw in the scene is given this layer, so clearing the bit
// hides the quads alone.
constexpr int QUAD_LAYER = 8;

::testing::AssertionResult Near(Color32 got, Color want, int tolerance = 3) {
    // The wanted colour is rounded to bytes first, so the tolerance counts steps of 1/255 in each
    // channel. A wanted 0.2 is 51, and 48 to 54 pass. Alpha is not compared.
    const Color32 w = Color32::FromColor(want);
    const int d[] = {got.r - w.r, got.g - w.g, got.b - w.b};
    for (int v : d) {
        if (std::abs(v) > tolerance) {
            return ::testing::AssertionFailure()
                   << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ") want ("
                   << int(w.r) << ", " << int(w.g) << ", " << int(w.b) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

Matrix4x4 TranslationAt(const Vector3& p) {
    return glm::translate(Matrix4x4(1.0f), p);
}

/// Ground, a lit cube (and a second one tinted by a property block), a wall of 1,000 instanced quads on
/// their own layer, and a sprite, under linear fog.
class RenderGlTest : public testing_support::OffscreenGlTest<::testing::Test, 320, 240> {
  protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked here
        // before the scene is built.
        if (IsSkipped()) return;
        ground.SetColor(Color(0.4f, 0.6f, 0.4f));
        cubeMaterial.SetColor(Color(0.8f, 0.1f, 0.1f));
        tinted.SetColor("_Color", Color(0.1f, 0.7f, 0.2f));
        quadMaterial.SetColor(Color::White());
        // No pixels are written to this texture. The sprite is expected to come out as
        // SPRITE_COLOR alone, so a new texture has to sample as white.
        spriteMaterial.SetMainTexture(std::make_shared<Texture2D>(2, 2));
        spriteMaterial.SetColor(SPRITE_COLOR);

        camera.position = {0, 3, -10};
        // From (0, 3, -10) this direction passes through (0, 0.5, 0), so the first cube sits in
        // the middle of the view.
        camera.rotation = LookRotation(Vector3(0, -2.5f, 10));
        camera.backgroundColor = CLEAR;

        lighting.settings.fog = true;
        lighting.settings.fogMode = FogMode::Linear;
        lighting.settings.fogColor = FOG;
        // The cubes, quads and sprite are some 10 to 13 units from the camera, short of the fog's
        // start, so their colours can be compared unfogged. Moving the start nearer would upset
        // those checks.
        lighting.settings.fogStartDistance = 20.0f;
        lighting.settings.fogEndDistance = 60.0f;
        lighting.settings.ambientMode = AmbientMode::Flat;
        lighting.settings.ambientLight = Color(0.2f, 0.2f, 0.2f);
        lighting.settings.ambientIntensity = 1.0f;
        // Points down and away from the camera. It must have unit length, because Lit() uses its
        // dot product directly as the diffuse share.
        lighting.light.direction = glm::normalize(Vector3(0, -1, 1));

        // 40 by 25 quads, each 0.1 wide and spaced 0.1 apart, form a wall without gaps from x = -7
        // to -3.1 and y = 0.05 to 2.45, counted by centres. A point such as (-5, 1.25) is the
        // centre of column 20, row 12, not an edge.
        for (int j = 0; j < 25; ++j) {
            for (int i = 0; i < 40; ++i)
                quadMatrices.push_back(TranslationAt({-7.0f + i * 0.1f, 0.05f + j * 0.1f, 0.0f}));
        }
        // The draws are given addresses of the fixture's own meshes and materials, which live as
        // long as the list does.
        list.Add({&groundMesh, &ground, Matrix4x4(1.0f)});
        list.Add({&cubeMesh, &cubeMaterial, TranslationAt(CUBE)});
        // Shares the mesh and material of the first cube; only the block's `_Color` makes it
        // green.
        list.Add({&cubeMesh, &cubeMaterial, TranslationAt(TINTED_CUBE), &tinted});
        list.Add({&quadMesh, &spriteMaterial, TranslationAt(SPRITE)});
        list.AddInstanced(&smallQuad, &quadMaterial, quadMatrices, QUAD_LAYER);
    }

    Image Render(const CameraParams& cam) {
        device_->BeginFrame();
        device_->RenderCamera(cam, list, lighting);
        device_->EndFrame();
        Image frame;
        // An ASSERT needs a function that returns void, so a failed read is recorded here and the
        // frame is still returned.
        EXPECT_TRUE(device_->ReadFrame(frame));
        return frame;
    }
    Color32 PixelAt(const Image& img, const CameraParams& cam, const Vector3& world) {
        // The projection depends on the size of the target, so a copy of the camera takes the size
        // of the image really read. The same point can then be looked up in a 320 by 240 frame or
        // a 64 by 48 texture.
        CameraParams sized = cam;
        sized.targetSize = {img.width, img.height};
        const Vector3 s = sized.WorldToScreenPoint(world);
        // The cast drops the fraction, which picks the pixel that contains the point. `world` must
        // project inside the image.
        return img.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    /// A lit surface as the "Standard" shader computes it, before fog.
    Color Lit(Color albedo, Vector3 normal) const {
        // The light's direction is negated to point from the surface to the light; the clamp
        // leaves faces turned away with ambient only.
        const float diffuse = std::max(0.0f, glm::dot(normal, -lighting.light.direction));
        // The 0.2 repeats the ambient light set in SetUp, so the two must change together. For a
        // face with normal -Z the diffuse part is 0.707, k is 0.907 and a red of 0.8 becomes about
        // 0.726.
        const float k = 0.2f + diffuse;
        return {albedo.r * k, albedo.g * k, albedo.b * k};
    }

    static constexpr Color CLEAR{0.1f, 0.2f, 0.3f};
    static constexpr Color FOG{0.7f, 0.7f, 0.75f};
    static constexpr Color SPRITE_COLOR{1.0f, 0.9f, 0.1f};
    static constexpr Vector3 CUBE{0, 0.5f, 0}, TINTED_CUBE{2, 0.5f, 0}, SPRITE{4.2f, 1.5f, 0};

    Mesh groundMesh{render_test::Ground(400.0f)};
    Mesh cubeMesh{render_test::Cube()};
    Mesh quadMesh{render_test::Quad()};
    Mesh smallQuad{render_test::Quad(0.1f, 0.1f, Color::Blue())};
    Material ground{"Standard"};
    Material cubeMaterial{"Standard"};
    Material quadMaterial{"Custom/VertexColour"};
    Material spriteMaterial{"Sprites/Default"};
    MaterialPropertyBlock tinted;
    std::vector<Matrix4x4> quadMatrices;
    CameraParams camera;
    Lighting lighting;
    DrawList list;
};

TEST_F(RenderGlTest, SceneHasClearCubeFogQuadsAndSpriteWhereExpected) {
    const Image frame = Render(camera);
    ASSERT_EQ(frame.width, 320);
    ASSERT_EQ(frame.height, 240);

    // Rows count from the bottom, so this is the top left corner, above the ground. It shows the
    // clear colour itself, not the fog's.
    EXPECT_TRUE(Near(frame.GetPixel(0, frame.height - 1), CLEAR));
    // The cube's face towards the camera (normal -Z), lit and near enough to be clear of fog.
    EXPECT_TRUE(
        Near(PixelAt(frame, camera, CUBE + Vector3(0, 0, -0.5f)), Lit({0.8f, 0.1f, 0.1f}, vec3::back)));
    EXPECT_TRUE(Near(PixelAt(frame, camera, TINTED_CUBE + Vector3(0, 0, -0.5f)),
                     Lit({0.1f, 0.7f, 0.2f}, vec3::back)));
    // Ground far beyond the fog's end is the fog colour.
    EXPECT_TRUE(Near(PixelAt(frame, camera, {0, 0, 150}), FOG));
    // The quads and the sprite are compared with their plain colours: neither of their shaders
    // applies the light.
    EXPECT_TRUE(Near(PixelAt(frame, camera, {-5.0f, 1.25f, 0}), Color::Blue()));
    EXPECT_TRUE(Near(PixelAt(frame, camera, SPRITE), SPRITE_COLOR));

    EXPECT_EQ(device_->stats().cameras, 1);
    // The ground, two cubes and the sprite are one instance each, plus 1,000 quads. The quads go
    // out in a single call, which makes 4 + 1 = 5 draw calls.
    EXPECT_EQ(device_->stats().instances, 1004);
    EXPECT_EQ(device_->stats().drawCalls, 5);
}

TEST_F(RenderGlTest, CullingMaskHidesTheQuadLayer) {
    CameraParams noQuads = camera;
    noQuads.cullingMask = ~(1u << QUAD_LAYER);
    const Image frame = Render(noQuads);
    const Color32 behind = PixelAt(frame, camera, {-5.0f, 1.25f, 0});
    // The wide tolerance makes this stricter: some channel has to differ from blue by more than 40
    // steps.
    EXPECT_FALSE(Near(behind, Color::Blue(), 40));
    // The ground's green of 0.6 is above its red of 0.4, and light scales both alike.
    EXPECT_GT(behind.g, behind.r);  // the ground shows through
    EXPECT_TRUE(
        Near(PixelAt(frame, camera, CUBE + Vector3(0, 0, -0.5f)), Lit({0.8f, 0.1f, 0.1f}, vec3::back)));
}

TEST_F(RenderGlTest, OrthographicCameraDrawsTheSameScene) {
    CameraParams ortho = camera;
    ortho.orthographic = true;
    ortho.orthographicSize = 4.0f;
    const Image frame = Render(ortho);
    EXPECT_TRUE(
        Near(PixelAt(frame, ortho, CUBE + Vector3(0, 0, -0.5f)), Lit({0.8f, 0.1f, 0.1f}, vec3::back)));
    // The centre of column 35, row 12 of the wall. The orthographic view reaches 5.33 units to
    // each side, so the point is well inside it.
    EXPECT_TRUE(Near(PixelAt(frame, ortho, {-3.5f, 1.25f, 0}), Color::Blue()));
}

TEST_F(RenderGlTest, ViewportRectLimitsTheCameraAndDepthOnlyKeepsWhatIsThere) {
    CameraParams left = camera;
    left.rect = {0.0f, 0.0f, 0.5f, 1.0f};
    CameraParams overlay = camera;
    // The overlay covers the whole target, clears only depth and draws no layer. The colours left
    // by the first camera have to survive it, which the checks below read back.
    overlay.clearFlags = CameraClearFlags::Depth;
    overlay.cullingMask = 0;
    overlay.depth = 1.0f;
    device_->BeginFrame();
    device_->RenderCamera(left, list, lighting);
    device_->RenderCamera(overlay, list, lighting);
    device_->EndFrame();
    Image frame;
    ASSERT_TRUE(device_->ReadFrame(frame));
    EXPECT_TRUE(Near(frame.GetPixel(10, frame.height - 1), CLEAR));  // inside the left camera
    // Looked up through `left`, whose rect is 160 pixels wide: the cube is centred at x = 80, not
    // 160.
    EXPECT_TRUE(Near(PixelAt(frame, left, CUBE + Vector3(0, 0, -0.5f)), Lit({0.8f, 0.1f, 0.1f}, vec3::back)));
}

TEST_F(RenderGlTest, CameraDrawsIntoARenderTextureThatReadsBack) {
    auto target = std::make_shared<RenderTexture>(64, 48);
    CameraParams toTexture = camera;
    toTexture.targetTexture = target;
    toTexture.backgroundColor = Color(1, 0, 1);
    device_->BeginFrame();
    device_->RenderCamera(toTexture, list, lighting);
    device_->EndFrame();
    Image image;
    ASSERT_TRUE(device_->ReadTexture(*target, image));
    ASSERT_EQ(image.width, 64);
    // The top left pixel of the texture shows this camera's own magenta, not the colour that
    // `camera` would clear to.
    EXPECT_TRUE(Near(image.GetPixel(0, 47), Color(1, 0, 1)));
    EXPECT_TRUE(
        Near(PixelAt(image, toTexture, CUBE + Vector3(0, 0, -0.5f)), Lit({0.8f, 0.1f, 0.1f}, vec3::back)));

    // The texture can then be shown by a material: the middle of a quad filling the view shows its middle.
    Material shows("Sprites/Default");
    shows.SetMainTexture(target);
    DrawList screen;
    // At 100 by 100 units and 5 units away the quad reaches far past the view, so the frame shows
    // a small, enlarged part of the texture around its middle.
    Mesh quad(render_test::Quad(100, 100));
    screen.Add({&quad, &shows, TranslationAt({0, 0, 5})});
    CameraParams plain;
    device_->BeginFrame();
    device_->RenderCamera(plain, screen, lighting);
    device_->EndFrame();
    Image frame;
    ASSERT_TRUE(device_->ReadFrame(frame));
    const Color32 middle = image.GetPixel(32, 24);
    // The exact middle of a 64 by 48 texture is the corner shared by four texels, of which (32,
    // 24) is one. The wider tolerance of 12 allows for a neighbour or a blend being sampled.
    EXPECT_TRUE(Near(frame.GetPixel(160, 120), middle.ToColor(), 12));
}

TEST_F(RenderGlTest, FrameIsWrittenAsPng) {
    const Image frame = Render(camera);
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "render_gl_test_scene.png";
    ASSERT_TRUE(WritePng(frame, path.string()));
    std::ifstream in(path, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG signature starts with a byte that is not text, followed by the letters "PNG", so the
    // comparison begins at the second byte.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

TEST_F(RenderGlTest, ChangedMeshIsUploadedAgain) {
    Mesh changing(render_test::Quad(0.2f, 0.2f, Color::Red()));
    Material unlit("Custom/VertexColour");
    DrawList one;
    one.Add({&changing, &unlit, TranslationAt({0, 0, 5})});
    CameraParams plain;
    device_->BeginFrame();
    device_->RenderCamera(plain, one, {});
    device_->EndFrame();
    Image frame;
    ASSERT_TRUE(device_->ReadFrame(frame));
    EXPECT_TRUE(Near(frame.GetPixel(160, 120), Color::Red()));
    // The mesh object, its address and the draw list stay the same and only the data changes. A
    // device that recognised meshes by address alone would show the old red quad again.
    changing.SetData(render_test::Quad(0.2f, 0.2f, Color::Green()));
    device_->BeginFrame();
    device_->RenderCamera(plain, one, {});
    device_->EndFrame();
    ASSERT_TRUE(device_->ReadFrame(frame));
    EXPECT_TRUE(Near(frame.GetPixel(160, 120), Color::Green()));
}

}  // namespace
}  // namespace engine
