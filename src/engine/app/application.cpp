/*
 * Carries the program from its command line to its exit code. Static registrations fill the
 * command and hook lists, and one shared AppState backs the static accessors. Run checks the flags
 * and folders, then either hands over to a sub-command or picks a window driver, loads the first
 * scene between the two sets of hooks and steps frames until a limit or a quit request. Shutdown
 * order matters: the engine and renderer go first, then the settings are saved, and the driver is
 * released last.
 */
#include "engine/app/application.h"

#include "engine/assets/data_dir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/app/component_census.h"
#include "engine/app/frame_rate.h"
#include "engine/app/null_window_driver.h"
#include "engine/app/screen.h"
#include "engine/app/sdl_window_driver.h"
#include "engine/capture/screen_capture.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/net/http.h"
#include "engine/platform/platform_services.h"
#include "engine/render/assets/image.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/settings/settings.h"

namespace engine {
namespace {

// Filled by static initialisers, then read-only.
std::vector<Application::Command>& CommandList() {
    // A local static exists from the first call, so registration works whichever file's static
    // initialisers run first. The two hook lists rely on the same thing.
    static std::vector<Application::Command> list;
    return list;
}
std::vector<std::function<void(Engine&)>>& BeforeHooks() {
    static std::vector<std::function<void(Engine&)>> hooks;
    return hooks;
}
std::vector<std::function<void(Engine&)>>& AfterHooks() {
    static std::vector<std::function<void(Engine&)>> hooks;
    return hooks;
}

// The running program (one per process).
struct AppState {
    CommandLine commandLine;
    std::filesystem::path dataPath;
    // Stays true until Run has chosen a driver, so a sub-command sees a headless program.
    bool headless = true;
    std::unique_ptr<WindowDriver> driver;
    Event<> quitting;
    bool quitRequested = false;
    int exitCode = 0;  // set by a part of the game that failed and quit
};
AppState& App() {
    static AppState state;
    return state;
}

bool DisplayAvailable() {
    // One of these being set is enough, whatever its value. SDL_VIDEODRIVER counts so that an
    // offscreen run can create its SDL window on a machine without a display.
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
}

bool Offscreen() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string(driver) == "offscreen";
}

}  // namespace

bool Application::RegisterCommand(std::string name, std::string help,
                                  std::function<int(const std::vector<std::string>&)> run) {
    CommandList().push_back({std::move(name), std::move(help), std::move(run)});
    return true;
}

// The first match wins if a name was registered twice. The pointer leads into the list itself, so
// a later registration may invalidate it.
const Application::Command* Application::FindCommand(const std::string& name) {
    for (const auto& c : CommandList()) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

std::vector<Application::Command> Application::Commands() {
    return CommandList();
}

bool Application::RegisterBeforeSceneLoad(std::function<void(Engine&)> hook) {
    BeforeHooks().push_back(std::move(hook));
    return true;
}

bool Application::RegisterAfterSceneLoad(std::function<void(Engine&)> hook) {
    AfterHooks().push_back(std::move(hook));
    return true;
}

const CommandLine& Application::commandLine() {
    return App().commandLine;
}
bool Application::isHeadless() {
    return App().headless;
}
const std::filesystem::path& Application::persistentDataPath() {
    return App().dataPath;
}
RenderDevice* Application::renderDevice() {
    // Null until Run has made a driver, during a sub-command, and again once Run has released the
    // driver.
    return App().driver ? &App().driver->device() : nullptr;
}
bool Application::isFocused() {
    return !App().driver || App().driver->isFocused();
}
Event<>& Application::quitting() {
    return App().quitting;
}
std::string Application::version() {
    return "0.1.0";
}

void Application::Quit() {
    // The flag is kept apart from the engine's own, so a request made while there is no current
    // engine still stops the loop before its next frame.
    App().quitRequested = true;
    if (Engine* e = Engine::Current()) e->Quit();
}

void Application::QuitWithExitCode(int code) {
    // The first non-zero code wins: 3 followed by 5 leaves 3.
    if (App().exitCode == 0) App().exitCode = code;
    Quit();
}

// Returns 2 for a bad command line or save folder, 0 after printing the help, a sub-command's own
// result, or 1 when the scene, census or screenshot fails. Otherwise the result is the code given
// to QuitWithExitCode, 0 by default.
int Application::Run(int argc, const char* const* argv) {
    AppState& app = App();
    std::string error;
    app.exitCode = 0;
    if (!ParseCommandLine(argc, argv, app.commandLine, error)) {
        std::fprintf(stderr, "switchyard: %s\n", error.c_str());
        return 2;
    }
    const CommandLine& cl = app.commandLine;
    if (cl.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    if (!CheckCommandLinePaths(cl, error)) {
        std::fprintf(stderr, "switchyard: %s\n", error.c_str());
        return 2;
    }
    Log::SetLevel(cl.logLevel);
    Random::InitState(StartSeed(cl));

    const std::filesystem::path dataDir =
        cl.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(cl.dataDir);
    app.dataPath = cl.saveDir.empty() ? Settings::DefaultFolder() : std::filesystem::path(cl.saveDir);
    std::error_code ec;
    // The result is judged by the folder check below, not by this call, which also returns false
    // when the folder already exists. The error text is used only if nothing is there at all.
    std::filesystem::create_directories(app.dataPath, ec);
    // Without a folder to keep them in, nothing the player does could be saved: not a run worth starting.
    if (!std::filesystem::is_directory(app.dataPath)) {
        std::fprintf(stderr, "switchyard: the save folder %s %s\n", app.dataPath.string().c_str(),
                     std::filesystem::exists(app.dataPath) ? "is not a folder"
                                                           : ("cannot be made: " + ec.message()).c_str());
        return 2;
    }
    Settings::Main().Load(Settings::FileIn(app.dataPath));
    PlatformServices::ChooseFor(cl);

    if (!cl.command.empty()) {
        const Command* c = FindCommand(cl.command);
        // A sub-command ends the run here, with the settings loaded but no window or engine made,
        // and without the save at the end of Run.
        return c->run(cl.arguments);
    }

    // A window when there is a display, else no window.
    if (!cl.headless) {
        if (!DisplayAvailable()) {
            std::puts("switchyard: no display found, running headless (see --help)");
        } else {
            std::string why;
            if (auto sdl = SdlWindowDriver::Create(WindowOptions{}, &why)) {
                Log::Info("Rendering with {0}", sdl->glDevice().Description());
                app.driver = std::move(sdl);
            } else {
                std::printf("switchyard: no window (%s), running headless\n", why.c_str());
            }
        }
    }
    if (!app.driver) app.driver = std::make_unique<NullWindowDriver>();
    // Taken from the driver and not from the flag, because a missing display or a failed window
    // also ends up with the null driver.
    app.headless = app.driver->headless();
    RenderDevice& device = app.driver->device();
    const Vector2Int frame = device.FrameSize();
    Screen::SetSize(frame.x, frame.y);

    // Headless and offscreen runs step a fixed frame time, so both give the same frames and logs.
    const bool fixedSteps = app.headless || Offscreen();
    // -1 means no limit, while 0 stops before the first frame.
    long frameLimit = cl.frames.value_or(-1);
    if (app.headless && !cl.frames && !cl.seconds) {
        frameLimit = 600;  // nobody can play a headless run: stop after ten seconds of frames
        Log::Info("Headless run without --frames or --seconds: stopping after {0} frames", frameLimit);
    }

    int exitCode = 0;
    {
        // This block makes the engine, the renderer and the subscriptions end before the driver,
        // which owns the device the renderer was given. Locals go in reverse order, so renderSub
        // ends before the renderer its callback uses.
        EngineConfig config;
        config.dataDir = dataDir;
        Engine engine(config);
        auto quitSub = engine.onQuit.Subscribe([] { App().quitting.Invoke(); });
        SceneRenderer sceneRenderer(device);
        auto renderSub = engine.onRender.Subscribe([&] { sceneRenderer.RenderFrame(); });
        // Nobody sees an offscreen window: its frames are drawn only for the picture kept at exit.
        if (Offscreen() && !app.headless) sceneRenderer.SetUnseenFrames(true);

        if (!cl.census.empty()) engine.world().StartCensus();
        for (auto& hook : BeforeHooks())
            hook(engine);
        SceneManager& scenes = engine.scenes();
        if (!cl.scene.empty()) {
            const int index = scenes.BuildIndexOf(cl.scene);
            if (index < 0) {
                Log::Error("Scene '{0}' is not in the build list", cl.scene);
                // A non-zero code keeps the frame loop from starting, yet the after-load hooks and
                // the shutdown steps still run.
                exitCode = 1;
            } else {
                scenes.LoadSceneNow(index);
            }
        } else if (scenes.sceneCountInBuildSettings() > 0) {
            scenes.LoadSceneNow(0);
        } else {
            Log::Warning("No scenes in {0}", (dataDir / "scenes" / "build.json").string());
        }
        for (auto& hook : AfterHooks())
            hook(engine);

        // Read after the scene has loaded, so loading time does not count towards the first
        // real-time step.
        auto last = std::chrono::steady_clock::now();
        long frames = 0;
        double elapsed = 0.0;
        // A picture kept at exit is that of the last frame, drawn as it is stepped: only then does it hold
        // the draws queued during the frame (the map's instanced terrain), which a second drawing lacks.
        bool lastFrameDrawn = false;
        while (exitCode == 0 && !app.quitRequested && !engine.quitRequested()) {
            if (frameLimit >= 0 && frames >= frameLimit) break;
            // The small margin absorbs rounding in the sum. Ten steps of 0.1 add up to
            // 0.9999999999999999, and without it a one-second run would take an eleventh step.
            if (cl.seconds && elapsed >= *cl.seconds - 1e-9) break;
            double dt = cl.fixedDt;
            app.driver->PollEvents(engine);
            if (!cl.screenshot.empty() && fixedSteps) {
                // Predicts whether the two checks at the top of the loop will stop the next pass.
                // With a limit of 600, the frame stepped while frames is 599 is the last. This
                // needs fixed steps, as a real-time dt is not yet known here.
                const bool lastFrame = (frameLimit >= 0 && frames + 1 >= frameLimit) ||
                                       (cl.seconds && elapsed + dt >= *cl.seconds - 1e-9);
                if (lastFrame) {
                    sceneRenderer.SetUnseenFrames(false);
                    lastFrameDrawn = true;
                }
            }
            if (!fixedSteps) {
                if (const int fps = FrameRate::targetFrameRate(); fps > 0) {
                    // At 50 frames a second this waits until 20 ms after the previous reading, or
                    // not at all if that moment has passed. The clock is read after the wait, so
                    // dt includes it.
                    std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / fps));
                }
                const auto now = std::chrono::steady_clock::now();
                dt = std::chrono::duration<double>(now - last).count();
                last = now;
            }
            engine.Frame(dt);
            PlatformServices::Advance(dt);
            ++frames;
            elapsed += dt;
        }
        Log::Info("Stopped after {0} frames", frames);
        if (!cl.census.empty() && !WriteComponentCensus(engine.world(), cl.census)) {
            Log::Error("Could not write the component census {0}", cl.census);
            exitCode = exitCode ? exitCode : 1;
        }

        if (!cl.screenshot.empty()) {
            if (!lastFrameDrawn) {
                // The run stopped early (or runs in real time): draw the last frame again, without the
                // draws that were queued only for it.
                sceneRenderer.SetUnseenFrames(false);
                sceneRenderer.RenderFrame();
            }
            if (ScreenCapture::SafeGetInstance().SaveScreenshot(
                    ScreenCapture::CaptureMethod::ReadPixels_Synch, cl.screenshot)) {
                Log::Info("Wrote {0}", cl.screenshot);
            } else {
                Log::Error("Could not write the screenshot {0}", cl.screenshot);
                exitCode = exitCode ? exitCode : 1;
            }
        }
        // Reached however the loop ended, so a run stopped by its frame or time limit also shuts
        // the engine down explicitly.
        engine.Quit();
    }
    // Comes after the engine is destroyed, so settings changed during its shutdown are saved too.
    Settings::Main().Save();
    // The save is written: the back end gets a short, fixed time, not its time-outs.
    Http::Shutdown();
    app.driver.reset();
    // A failure found by Run itself takes precedence: 1 here hides a 3 given to QuitWithExitCode.
    return exitCode ? exitCode : app.exitCode;
}

}  // namespace engine
