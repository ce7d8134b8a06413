// The world map in a real window under a virtual X display: the test starts its own Xvfb on a free
// display number, opens the SDL window there, and moves and presses the X server's pointer through the X
// test extension as a player's mouse would. A drag pans the map with the mouse and the wheel zooms it in
// and out, back into the player's zoom range. Skipped, saying so, only where the Xvfb binary is missing.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/sdl_window_driver.h"
#include "world_scene_fixture.h"
#include "worldmap/camera/world_panning.h"

#if SWITCHYARD_HAVE_XTEST
// Last: the X headers define short macros (None, Bool, Status) that nothing after them may meet.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#endif

namespace mapscreens_test {
namespace {

#if SWITCHYARD_HAVE_XTEST

/// The Xvfb binary on the PATH, or empty.
std::string FindXvfb() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = dirs.find(':', start);
        const std::string dir =
            dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = (dir.empty() ? "." : dir) + "/Xvfb";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

/// An Xvfb server of the test's own on the first free display number from 91.
class VirtualDisplay {
  public:
    bool Start(const std::string& binary, std::string& why) {
        for (int n = 91; n < 160; ++n) {
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (std::filesystem::exists(lock) || std::filesystem::exists(socket)) continue;
            name_ = ":" + std::to_string(n);
            pid_ = ::fork();
            if (pid_ == 0) {
                ::execl(binary.c_str(), "Xvfb", name_.c_str(), "-screen", "0", "1280x800x24", "-nolisten",
                        "tcp", static_cast<char*>(nullptr));
                ::_exit(127);
            }
            for (int i = 0; i < 100; ++i) {
                if (Display* d = XOpenDisplay(name_.c_str())) {
                    display_ = d;
                    return true;
                }
                int status = 0;
                if (::waitpid(pid_, &status, WNOHANG) == pid_) {  // lost the race for the number
                    pid_ = -1;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            Stop();
        }
        why = "no free X display number for Xvfb";
        return false;
    }
    void Stop() {
        if (display_) XCloseDisplay(display_);
        display_ = nullptr;
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }
    ~VirtualDisplay() { Stop(); }

    const std::string& name() const { return name_; }
    Display* display() const { return display_; }

  private:
    std::string name_;
    pid_t pid_ = -1;
    Display* display_ = nullptr;
};

class MapWindowTest : public WorldSceneTest {
  protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        const std::string xvfb = FindXvfb();
        if (xvfb.empty()) GTEST_SKIP() << "no Xvfb binary on the PATH (Debian package xvfb)";
        std::string why;
        ASSERT_TRUE(x_.Start(xvfb, why)) << why;
        ::setenv("DISPLAY", x_.name().c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        engine::WindowOptions options;
        options.width = WIDTH;
        options.height = HEIGHT;
        options.vsync = false;
        options.resizable = false;
        driver_ = engine::SdlWindowDriver::Create(options, &why);
        ASSERT_NE(driver_, nullptr) << "no window on the virtual display: " << why;
    }
    void TearDown() override {
        driver_.reset();
        x_.Stop();
        ::unsetenv("SDL_VIDEODRIVER");
        WorldSceneTest::TearDown();
    }
    /// Frames of 1/30 s, each after the window has read what the X server sent it.
    void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            XSync(x_.display(), False);
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            driver_->PollEvents(eng());
            eng().RunFrames(1, 1.0 / 30.0);
        }
    }
    /// Where a point of the window (engine screen pixels, origin bottom left) is on the X screen.
    void MoveTo(engine::Vector2 p) {
        Window root = DefaultRootWindow(x_.display());
        Window window = FindWindow(root);
        int rx = 0, ry = 0;
        Window child = 0;
        XTranslateCoordinates(x_.display(), window, root, static_cast<int>(p.x),
                              HEIGHT - 1 - static_cast<int>(p.y), &rx, &ry, &child);
        XTestFakeMotionEvent(x_.display(), -1, rx, ry, 0);
    }
    void Button(unsigned button, bool down) {
        XTestFakeButtonEvent(x_.display(), button, down ? True : False, 0);
    }
    /// The window of the size asked for among the top-level windows.
    Window FindWindow(Window root) {
        Window parent = 0, rootBack = 0;
        Window* children = nullptr;
        unsigned count = 0;
        Window found = root;
        if (XQueryTree(x_.display(), root, &rootBack, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i) {
                XWindowAttributes a;
                if (XGetWindowAttributes(x_.display(), children[i], &a) && a.map_state == IsViewable &&
                    a.width == WIDTH && a.height == HEIGHT)
                    found = children[i];
            }
            if (children) XFree(children);
        }
        return found;
    }
    /// The ground point under a screen point of the map camera.
    static engine::Vector3 GroundAt(engine::Vector2 screen) {
        const engine::Ray ray = engine::Camera::main()->ScreenPointToRay(engine::Vector3(screen, 0.0f));
        const engine::Plane ground(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(0.0f));
        float along = 0.0f;
        ground.Raycast(ray, along);
        return ray.GetPoint(along);
    }

    VirtualDisplay x_;
    std::unique_ptr<engine::SdlWindowDriver> driver_;
};

TEST_F(MapWindowTest, AMouseDragPansTheMapAndTheWheelZoomsIt) {
    OpenWorld();
    Pump(10);
    sy::WorldPanning* panning = sy::WorldPanning::instance();
    ASSERT_NE(panning, nullptr);
    const engine::Vector2 centre(WIDTH * 0.5f, HEIGHT * 0.5f);
    // Away from the towns and their bubbles, so the press lands on the map's ground.
    const engine::Vector2 from = centre + engine::Vector2(-120.0f, -150.0f);
    const engine::Vector3 grabbed = GroundAt(from);
    MoveTo(from);
    Pump(2);
    Button(1, true);
    Pump(2);
    for (int i = 1; i <= 10; ++i) {
        MoveTo(from + engine::Vector2(22.0f * static_cast<float>(i), 0.0f));
        Pump(1);
    }
    Button(1, false);
    Pump(30);
    // The ground first pressed has followed the mouse to the right.
    const engine::Vector3 now = engine::Camera::main()->WorldToScreenPoint(grabbed);
    EXPECT_GT(now.x - from.x, 120.0f) << "the drag moved the map with the mouse";
    EXPECT_NEAR(now.y, from.y, 40.0f);

    const float zoom = panning->GetCurrentZoom();
    MoveTo(centre);
    Pump(2);
    for (int i = 0; i < 3; ++i) {  // the wheel rolled toward the player: zoom out
        Button(5, true);
        Button(5, false);
        Pump(1);
    }
    Pump(45);
    const float out = panning->GetCurrentZoom();
    EXPECT_GT(out, zoom + 0.1f) << "the wheel zoomed out";
    EXPECT_LE(out, panning->zoomSettings.MAX_ZOOM() + 1e-3f) << "and eased back into the player's range";
    for (int i = 0; i < 6; ++i) {  // and away: zoom in, past the closest the player may stay at
        Button(4, true);
        Button(4, false);
        Pump(1);
    }
    Pump(45);
    EXPECT_LT(panning->GetCurrentZoom(), out - 0.1f) << "the wheel zoomed in";
    EXPECT_NEAR(panning->GetCurrentZoom(), panning->zoomSettings.MIN_ZOOM(), 0.01f)
        << "eased back to the limit";
}

#else

TEST(MapWindowTest, AMouseDragPansTheMapAndTheWheelZoomsIt) {
    GTEST_SKIP() << "built without the X test extension's client (Debian package libxtst-dev)";
}

#endif

}  // namespace
}  // namespace mapscreens_test
