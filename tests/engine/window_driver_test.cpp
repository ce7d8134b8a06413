// The window drivers: finger ids, the null driver, and the SDL driver under the offscreen video driver.
#include <gtest/gtest.h>

#include "engine/app/finger_ids.h"
#include "engine/app/null_window_driver.h"
#include "engine/app/screen.h"
#include "engine/app/sdl_window_driver.h"
#include "engine/input/clipboard.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

// The second argument tells whether the finger is lifting. A new finger takes the lowest number
// not in use, counting from 1, and a lift returns the finger's number before freeing it.
TEST(FingerIds, FingersKeepSmallNumbersWhileDownAndFreeThemWhenLifted) {
    FingerIds ids;
    // The first id needs more than 32 bits, so a narrower key would cut it short.
    const std::int64_t a = 0x7f00000000001, b = -1, c = 42;  // any value, -1 included, names a finger
    EXPECT_EQ(ids.IdFor(a, false), 1);
    EXPECT_EQ(ids.IdFor(b, false), 2);
    EXPECT_EQ(ids.IdFor(a, false), 1) << "a moving finger keeps its number";
    EXPECT_EQ(ids.IdFor(a, true), 1) << "its lift still has it";
    EXPECT_EQ(ids.count(), 1);
    EXPECT_EQ(ids.IdFor(c, false), 1) << "the next finger down takes the free number";
    EXPECT_EQ(ids.IdFor(b, false), 2);
    // A lift of a finger never seen down gets a number it does not keep.
    EXPECT_EQ(ids.IdFor(99, true), 3);
    // Only b and c are held, as 2 and 1. The stray lift was answered with 3 but not stored, so
    // finger 100 gets 3 as well.
    EXPECT_EQ(ids.count(), 2);
    EXPECT_EQ(ids.IdFor(100, false), 3);
}

class WindowDriverTest : public testing_support::EngineTest {
  protected:
    // Full screen and the clipboard are reached through static calls, so what a test leaves there
    // would carry over into the next one. Both are put back before the engine is torn down.
    void TearDown() override {
        Screen::SetFullScreen(false);
        Clipboard::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(WindowDriverTest, TheNullDriverDrawsNowhereAndOnlyRemembersFullScreen) {
    NullWindowDriver driver({320, 200});
    EXPECT_TRUE(driver.headless());
    EXPECT_TRUE(driver.isFocused());
    // With no window behind it, the device still reports the size the driver was built with.
    EXPECT_EQ(driver.device().FrameSize(), Vector2Int(320, 200));
    driver.PollEvents(eng());
    driver.SetFullScreen(true);
    // The request goes in through the driver and is read back through Screen, so the two must
    // agree.
    EXPECT_TRUE(Screen::fullScreen());
}

TEST_F(WindowDriverTest, AnOffscreenSdlDriverReadsNoEventsAndLeavesTheClipboardLocal) {
    // SDL reads this variable when its video starts, so it must be set before Create. The final 1
    // replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.width = 64;
    options.height = 48;
    options.hidden = true;
    options.vsync = false;
    std::string why;
    auto driver = SdlWindowDriver::Create(options, &why);
    if (!driver) GTEST_SKIP() << "no OpenGL 3.3 context: " << why;
    EXPECT_FALSE(driver->headless());
    // Both accessors must give the same object, hence the comparison of addresses.
    EXPECT_EQ(&driver->device(), &driver->glDevice());
    EXPECT_EQ(driver->device().FrameSize(), Vector2Int(64, 48));
    driver->PollEvents(eng());
    Clipboard::SetText("kept here");
    EXPECT_EQ(Clipboard::GetText(), "kept here");
    // The driver is destroyed before the second read, which shows that the copied text does not
    // depend on it.
    driver.reset();
    EXPECT_EQ(Clipboard::GetText(), "kept here");
}

}  // namespace
