// Buttons with one job: the keyboard press, the quit confirmation, and the screen capture with its share.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/native_dialogs.h"
#include "engine/platform/platform_services.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test_scene.h"
#include "support/offscreen_gl.h"
#include "ui/buttons/capture_screen_on_awake.h"
#include "ui/buttons/keyboard_does_button_click.h"
#include "ui/buttons/simple_button_actions.h"

namespace {

using sy::KeyboardDoesButtonClick;

// Checks button components by what they leave behind: click and quit counters, recorded dialog
// requests, folders opened through the recorded shell, and files on disk. SetUp swaps the
// platform's dialogs and shell for recorders and TearDown puts them back, so no test opens a real
// dialog or folder. MakeButton ties clicks to a counter owned by the test, and PressKey feeds
// queued input through whole frames, as the components read it. The capture test runs the same
// fixture on an offscreen GL device, because it compares real pixels.
class ButtonsTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Input::Reset();
        dialogs = std::make_shared<engine::RecordingNativeDialogs>();
        shell = std::make_shared<engine::RecordingSystemShell>();
        engine::PlatformServices::SetDialogs(dialogs);
        engine::PlatformServices::SetShell(shell);
    }
    void TearDown() override {
        // The block is static state shared by all these buttons, so all its bits are cleared here.
        // A test that ended while blocked would otherwise silence the keyboard in the next one.
        KeyboardDoesButtonClick::UnblockKeyboardInput(0xffffffffu);
        engine::PlatformServices::Reset();
        engine::Input::Reset();
        UiTest::TearDown();
    }
    // The click handler holds the counter by reference, so the counter must outlive the last click
    // on the button.
    engine::ui::Button& MakeButton(int& clicks) {
        auto& rt = ui_test::Element(*canvasObject, "back", {0, 0}, {0, 0}, {100, 50});
        rt.gameObject().AddComponent<engine::ui::Image>();
        auto& b = rt.gameObject().AddComponent<engine::ui::Button>();
        b.onClick.Subscribe(rt.gameObject().id(), [&clicks] { ++clicks; });
        return b;
    }
    // Press and release get a frame each. With no release in between, a second call would find the
    // key still held and would not count as a new press.
    void PressKey(engine::Key k) {
        engine::Input::QueueKey(k, true);
        eng().RunFrames(1);
        engine::Input::QueueKey(k, false);
        eng().RunFrames(1);
    }
    std::shared_ptr<engine::RecordingNativeDialogs> dialogs;
    std::shared_ptr<engine::RecordingSystemShell> shell;
};

TEST_F(ButtonsTest, TheBackKeyPressesAnInteractableButtonUnlessBlocked) {
    int clicks = 0;
    auto& b = MakeButton(clicks);
    b.gameObject().AddComponent<KeyboardDoesButtonClick>();
    eng().RunFrames(1);
    PressKey(engine::Key::Escape);
    EXPECT_EQ(clicks, 1);
    // While this reason is set, two attempts follow, one by key and one by the web view's back
    // event, and the count must stay at 1: both routes obey the same block.
    KeyboardDoesButtonClick::BlockKeyboardInput(sy::OPEN_TILE_SHOP_ANIMATION);
    PressKey(engine::Key::Escape);
    KeyboardDoesButtonClick::OnWebViewBackButtonPressed().Invoke();
    EXPECT_EQ(clicks, 1);
    KeyboardDoesButtonClick::UnblockKeyboardInput(sy::OPEN_TILE_SHOP_ANIMATION);
    PressKey(engine::Key::Escape);
    EXPECT_EQ(clicks, 2);
    // A disabled button is pressed by neither the key nor a web page's back key.
    b.SetInteractable(false);
    PressKey(engine::Key::Escape);
    KeyboardDoesButtonClick::OnWebViewBackButtonPressed().Invoke();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, QuitWithoutItsTextsQuitsAtOnce) {
    int clicks = 0;
    auto& b = MakeButton(clicks);
    auto& quit = b.gameObject().AddComponent<sy::QuitApplicationButtonListener>();
    int quits = 0;
    // The replacement only counts, so the test process itself is not ended.
    quit.quitAction = [&] { ++quits; };
    // One text without the others is not enough for a confirmation: the listener asks nothing and
    // goes straight to quitAction.
    quit.alertTitle = sy::LocalisedString("UI_Quit_Title");  // the cancel key stays empty
    quit.OnClick();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(dialogs->Requests().empty());
}

TEST_F(ButtonsTest, ShareWithNothingCapturedWritesNothingAndRaisesNothing) {
    testing_support::TempDir folder;
    engine::GameObject& go = engine::GameObject::Create("Capture");
    auto& capture = go.AddComponent<sy::CaptureScreenOnAwake>();
    capture.publicFolder = folder.path();
    int shared = 0;
    capture.OnSharePressed.Subscribe(go.id(), [&] { ++shared; });
    eng().RunFrames(1);  // no renderer: nothing captured
    capture.Share();
    EXPECT_EQ(shared, 0);
    EXPECT_TRUE(capture.lastSavedPath().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

using CaptureGlTest = testing_support::OffscreenGlTest<ButtonsTest>;

TEST_F(CaptureGlTest, ShareWritesARealPictureAndNeverOverwritesTheLastOne) {
    // The renderer has to exist before the frame that captures; the test above shows that without
    // one there is nothing to share.
    engine::SceneRenderer renderer(*device_);
    testing_support::TempDir folder;
    engine::GameObject& camObject = engine::GameObject::Create("CaptureCamera");
    auto& cam = camObject.AddComponent<engine::Camera>();
    cam.clearFlags = engine::CameraClearFlags::SolidColor;
    cam.backgroundColor = engine::Color(0.8f, 0.3f, 0.1f, 1.0f);
    engine::GameObject& go = engine::GameObject::Create("Capture");
    auto& capture = go.AddComponent<sy::CaptureScreenOnAwake>();
    capture.camera = &cam;
    // The saved picture takes its size from this texture, which is why 96 by 64 is expected of the
    // file.
    capture.renderTexture = std::make_shared<engine::RenderTexture>(96, 64);
    capture.publicFolder = folder.path();
    int shared = 0;
    capture.OnSharePressed.Subscribe(go.id(), [&] { ++shared; });
    eng().RunFrames(1);
    EXPECT_FALSE(cam.enabled());  // the capture camera draws only on demand

    // Two shares directly after each other must still get two file names, however little time lies
    // between them.
    capture.Share();
    const std::filesystem::path first = capture.lastSavedPath();
    capture.Share();
    const std::filesystem::path second = capture.lastSavedPath();
    EXPECT_EQ(shared, 2);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    // rfind with start 0 can match only at the very beginning, so a result of 0 means the name has
    // this prefix.
    EXPECT_EQ(first.filename().string().rfind("FVL_", 0), 0u);
    engine::Image read;
    ASSERT_TRUE(engine::ReadImageFile(first.string(), read));
    EXPECT_EQ(read.width, 96);
    EXPECT_EQ(read.height, 64);
    const engine::Color32 px = read.GetPixel(48, 32);
    // The background colour in bytes: 0.8 x 255 = 204, 0.3 x 255 = 76.5 and 0.1 x 255 = 25.5. The
    // tolerance of 2 covers the rounding.
    EXPECT_NEAR(px.r, 204, 2);
    EXPECT_NEAR(px.g, 77, 2);
    EXPECT_NEAR(px.b, 26, 2);
    EXPECT_EQ(px.a, 255);
    // On the desktop sharing shows the picture's folder.
    ASSERT_EQ(shell->Opened().size(), 2u);
    EXPECT_EQ(shell->Opened()[0], engine::FileUrl(folder.path()));
    const auto artefacts = std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "ui";
    std::filesystem::create_directories(artefacts);
    // The shared file lies in a temporary folder, so a copy goes to the build tree to be looked
    // at. Without overwrite_existing, the copy of an earlier run would make this call fail.
    std::filesystem::copy_file(first, artefacts / "screen_capture.png",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
