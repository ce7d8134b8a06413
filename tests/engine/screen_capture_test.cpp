// Screen captures: what each method gives now or one frame later, the engine screenshot's temporary files,
// and a file that cannot be written, on the null device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/screen.h"
#include "engine/capture/screen_capture.h"
#include "engine/object/game_object.h"
#include "engine/render/device/null_render_device.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/view/camera.h"
#include "support/engine_fixture.h"

namespace {

using Method = engine::ScreenCapture::CaptureMethod;

// The device has the same 64 by 48 size as the screen set in SetUp, so the tests can expect one
// picture size from each method. The renderer uses the device by reference, so the device must
// stay declared before it.
class ScreenCaptureTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(64, 48);
        engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    }
    engine::NullRenderDevice device{engine::Vector2Int(64, 48)};
    engine::SceneRenderer renderer{device};
    testing_support::TempDir dir;
};

TEST_F(ScreenCaptureTest, SynchronousMethodsGiveAScreenSizedPictureAndAsynchronousOnesNone) {
    engine::ScreenCapture& capture = engine::ScreenCapture::SafeGetInstance();
    EXPECT_EQ(&engine::ScreenCapture::SafeGetInstance(), &capture) << "one capture object";
    // Renders a frame first, so that there is a picture to capture.
    renderer.RenderFrame();
    for (Method m : {Method::ReadPixels_Synch, Method::RenderToTex_Synch, Method::AppCapture_Synch}) {
        const auto image = capture.GetScreenshot(m);
        ASSERT_TRUE(image) << static_cast<int>(m);
        EXPECT_EQ(image->width, 64);
        EXPECT_EQ(image->height, 48);
    }
    // These cannot have a picture within the call, so they return an empty result instead of
    // waiting for one.
    for (Method m : {Method::ReadPixels_Asynch, Method::RenderToTex_Asynch, Method::AppCapture_Asynch})
        EXPECT_FALSE(capture.GetScreenshot(m)) << static_cast<int>(m);
}

TEST_F(ScreenCaptureTest, TheEngineScreenshotLeavesNoTemporaryFileAndNumbersEach) {
    // Points temporary files at the test's own folder, where the emptiness check at the end would
    // see one left behind.
    setenv("TEMP", dir.path().c_str(), 1);
    engine::ScreenCapture& capture = engine::ScreenCapture::SafeGetInstance();
    // The counter is static and may already have moved in an earlier test, so only the difference
    // is checked.
    const std::uint32_t before = engine::ScreenCapture::tempFileCount();
    EXPECT_TRUE(capture.GetScreenshot(Method::AppCapture_Synch));
    EXPECT_TRUE(capture.GetScreenshot(Method::AppCapture_Synch));
    unsetenv("TEMP");
    EXPECT_EQ(engine::ScreenCapture::tempFileCount(), before + 2);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(ScreenCaptureTest, AnAsynchronousCaptureIsWrittenOneFrameAfterItsFrame) {
    engine::ScreenCapture& capture = engine::ScreenCapture::SafeGetInstance();
    const auto path = dir.path() / "later.png";
    // True means that the request was accepted; nothing is on disk yet.
    ASSERT_TRUE(capture.SaveScreenshot(Method::ReadPixels_Asynch, path));
    renderer.RenderFrame();  // read at the end of this frame
    EXPECT_FALSE(std::filesystem::exists(path));
    renderer.RenderFrame();  // written in the next
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(capture.pending(), 0u);

    // A synchronous save has its file in place on return, with no frame in between.
    EXPECT_TRUE(capture.SaveScreenshot(Method::ReadPixels_Synch, dir.path() / "now.png"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "now.png"));
    // The folder "no" does not exist and saving does not create it, so the write fails and the
    // call reports false.
    EXPECT_FALSE(capture.SaveScreenshot(Method::RenderToTex_Synch, dir.path() / "no" / "folder.png"));
}

}  // namespace
