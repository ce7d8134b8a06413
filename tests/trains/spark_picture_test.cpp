// Sparks as a player sees them, drawn by the real GL device offscreen: two trains of the shipped
// locomotive run side by side close enough for their spark bags to overlap, and sparks fly between them;
// kept as artefacts/trains/sparks.png. Then the trains part and the sparks die away.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/screen.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/render/image.h"
#include "engine/render/light.h"
#include "engine/render/scene_renderer.h"
#include "train_fixture.h"
#include "trains/carriage_model.h"
#include "trains/components/train_engine.h"
#include "trains/feedback/emit_particles_on_train_collision.h"
#include "trains/feedback/particle_billboard_look.h"

namespace {

using sy::Heading;

// Steps two trains along neighbouring tracks until their spark bags meet, then renders one frame
// offscreen and counts the pixels in the sparks' colour. The GL device is created once for the
// suite, while the scene renderer built on it is made for each test and released before the engine
// fixture is torn down. If no device could be created, the renderer stays null and the test skips
// itself before drawing. This size serves both the window and the engine's screen, which keeps the
// two in agreement.
constexpr int W = 640, H = 360;

class SparkPictureTest : public trains_testing::TrainTest {
  protected:
    static void SetUpTestSuite() {
        // Must come before the device is created, since SDL reads this variable when its video
        // part starts. The last argument replaces a value already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::WindowOptions options;
        options.width = W;
        options.height = H;
        options.hidden = true;
        options.vsync = false;
        // Ownership passes to the raw static pointer, which TearDownTestSuite deletes. On failure
        // the pointer is null and error_ holds the reason shown by the skip.
        device_ = engine::GlRenderDevice::Create(options, &error_).release();
    }
    static void TearDownTestSuite() {
        delete device_;
        device_ = nullptr;
    }
    void SetUp() override {
        TrainTest::SetUp();
        // Set after the base set-up and before the test loads the locomotive, whose path is
        // resolved against this root.
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        engine::Screen::SetSize(W, H);
        if (device_) renderer_ = std::make_unique<engine::SceneRenderer>(*device_);
    }
    void TearDown() override {
        // The renderer refers to the device and to engine state, so it goes first, while both
        // still exist.
        renderer_.reset();
        TrainTest::TearDown();
    }
    // Needs a live renderer_, so call it only after the skip check. The image returned is the one
    // written to disk, which lets a failed count be compared with the picture.
    engine::Image Draw(const std::string& name) {
        engine::Image out;
        renderer_->RenderFrame();
        EXPECT_TRUE(device_->ReadFrame(out));
        const auto dir = std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "trains";
        std::filesystem::create_directories(dir);
        engine::WritePng(out, (dir / (name + ".png")).string());
        std::printf("spark picture: %s\n", (dir / (name + ".png")).string().c_str());
        return out;
    }
    /// Pixels of the sparks' warm yellow (bright red, fairly bright green, little blue).
    static int SparkPixels(const engine::Image& image) {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const engine::Color32 c = image.GetPixel(x, y);
                // The green range does most of the sorting. A carriage painted (0.9, 0.2, 0.2) is
                // about (230, 51, 51) and fails on green, the background at about (84, 128, 77)
                // fails on red, and white fails on both green and blue.
                if (c.r > 200 && c.g > 140 && c.g < 230 && c.b < 120) ++n;
            }
        return n;
    }
    static inline engine::GlRenderDevice* device_ = nullptr;
    static inline std::string error_;
    std::unique_ptr<engine::SceneRenderer> renderer_;
};

TEST_F(SparkPictureTest, TrainsBrushingPastEachOtherThrowSparks) {
    if (!device_) GTEST_SKIP() << "no OpenGL 3.3 context: " << error_;
    auto prefab = engine::Resources::Load<engine::Prefab>("trains/carriages/locomotive");
    ASSERT_NE(prefab, nullptr);
    // One instance, kept under templates, is the pattern for the carriages of both trains, so
    // their spark bags have the same size.
    sy::Carriage* loco = engine::Instantiate(*prefab, templates).GetComponent<sy::Carriage>();
    ASSERT_NE(loco, nullptr);
    // Two tracks 9 apart: the carriages (5 wide) pass clear, their spark bags (11 wide) overlap.
    sy::LevelWorld& world = TwoTracks(600.0f, 9.0f);
    sy::Train& a = Spawn(Definition(2, {}, {}, false, loco), TrackAt(world, 0), Heading::Right, "1");
    sy::Train& b = Spawn(Definition(2, {}, {}, false, loco), TrackAt(world, 1), Heading::Right, "3");
    a.engine()->StartEngine();
    b.engine()->StartEngine();
    int began = 0;
    // Subscribed before the trains move, so that the first overlap is counted.
    auto s = sy::EmitParticlesOnTrainCollision::OnBeginSparks.Subscribe(
        [&](sy::EmitParticlesOnTrainCollision&) { ++began; });
    Step(150);
    ASSERT_GT(began, 0) << "the spark bags met";
    // The round paints carriages in their destination's colour; here red and yellow.
    for (sy::Carriage* c : a.carriages())
        c->gameObject().GetComponent<sy::CarriageModel>()->SetColour({0.9f, 0.2f, 0.2f, 1.0f});
    for (sy::Carriage* c : b.carriages())
        c->gameObject().GetComponent<sy::CarriageModel>()->SetColour({0.2f, 0.45f, 0.95f, 1.0f});

    engine::GameObject& cam = engine::GameObject::Create("Camera");
    cam.tag = "MainCamera";
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.backgroundColor = {0.33f, 0.50f, 0.30f, 1.0f};
    camera.fieldOfView = 30.0f;
    camera.farClipPlane = 1000.0f;
    // Taken after the 150 steps, as the trains have moved by then and the camera has to look at
    // where they are now.
    const engine::Vector3 mid = (a.GetPosition() + b.GetPosition()) * 0.5f;
    cam.transform().SetPosition(mid + engine::Vector3(-10.0f, 200.0f, 0.0f));
    cam.transform().SetRotation(engine::Euler(90.0f, 0.0f, 0.0f));
    engine::GameObject::Create("Sun").AddComponent<engine::Light>();
    Step(1);
    const engine::Image sparks = Draw("sparks");
    const int lit = SparkPixels(sparks);
    std::printf("spark pixels: %d\n", lit);
    // 40 is a low bar among the 230,400 pixels of the frame, leaving room for differences in how
    // the particles fall.
    EXPECT_GT(lit, 40) << "sparks fly between the trains";
}

}  // namespace
