#include "engine/app/application.h"

#include "engine/assets/data_dir.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/app/screen.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/render/image.h"
#include "engine/render/null_render_device.h"
#include "engine/render/scene_renderer.h"
#include "engine/settings/settings.h"

namespace engine {
namespace {

// Filled by static initialisers, then read-only.
std::vector<Application::Command>& CommandList() {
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
    bool headless = true;
    bool focused = true;
    std::unique_ptr<RenderDevice> device;
    Event<> quitting;
    bool quitRequested = false;
    int exitCode = 0;  // set by a part of the game that failed and quit
};
AppState& App() {
    static AppState state;
    return state;
}

bool DisplayAvailable() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
}

bool Offscreen() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string(driver) == "offscreen";
}

Key MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        default:
            return Key::Unknown;
    }
}

int MouseButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// SDL's window coordinates (top left, points) to screen pixels from the bottom left.
Vector2 ToScreen(SDL_Window* w, float x, float y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(w, &ww, &wh);
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(Screen::height()) / static_cast<float>(std::max(wh, 1));
    return {x * sx, static_cast<float>(Screen::height()) - y * sy};
}

// Touch screens: SDL's 64-bit finger ids become small ones from 1 up (0 is the mouse).
int FingerIndex(SDL_FingerID id, bool release) {
    static std::vector<SDL_FingerID> fingers;
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        if (fingers[i] == id) {
            if (release) fingers[i] = -1;
            return static_cast<int>(i) + 1;
        }
    }
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        if (fingers[i] == -1) {
            fingers[i] = id;
            return static_cast<int>(i) + 1;
        }
    }
    fingers.push_back(id);
    return static_cast<int>(fingers.size());
}

// Window events: close, focus, minimise (pause), resize, F11 full screen; mouse, touch and keys to Input.
void PumpWindowEvents(Engine& engine, GlRenderDevice& gl) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the finger events carry it
                if (const int b = MouseButton(e.button.button); b >= 0) {
                    Input::QueueMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                                            ToScreen(gl.window(), static_cast<float>(e.button.x),
                                                     static_cast<float>(e.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Input::QueueMouseMove(
                    ToScreen(gl.window(), static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEWHEEL:
                Input::QueueWheel({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 1, wh = 1;
                SDL_GetWindowSize(gl.window(), &ww, &wh);
                const Vector2 p = ToScreen(gl.window(), e.tfinger.x * static_cast<float>(ww),
                                           e.tfinger.y * static_cast<float>(wh));
                const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
                Input::QueueFinger(FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERUP), phase, p);
                break;
            }
            case SDL_TEXTINPUT:
                Input::QueueText(e.text.text);
                break;
            case SDL_KEYUP:
                Input::QueueKey(MapKey(e.key.keysym.sym), false);
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat == 0) Input::QueueKey(MapKey(e.key.keysym.sym), true);
                // Editing keys reach text entry as characters; Backspace repeats while held.
                if (e.key.keysym.sym == SDLK_BACKSPACE) Input::QueueText("\b");
                if (e.key.repeat == 0 &&
                    (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                    Input::QueueText("\n");
                if (e.key.keysym.sym == SDLK_F11) {
                    const bool full = !Screen::fullScreen();
                    SDL_SetWindowFullscreen(gl.window(), full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                    Screen::SetFullScreen(full);
                }
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        App().focused = true;
                        engine.SetApplicationFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Input::QueueFocusLost();
                        App().focused = false;
                        engine.SetApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        engine.SetApplicationPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        engine.SetApplicationPaused(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        const Vector2Int size = gl.FrameSize();
                        Screen::SetSize(size.x, size.y);
                        break;
                    }
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace

bool Application::RegisterCommand(std::string name, std::string help,
                                  std::function<int(const std::vector<std::string>&)> run) {
    CommandList().push_back({std::move(name), std::move(help), std::move(run)});
    return true;
}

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
    return App().device.get();
}
bool Application::isFocused() {
    return App().focused;
}
Event<>& Application::quitting() {
    return App().quitting;
}
std::string Application::version() {
    return "0.1.0";
}

void Application::Quit() {
    App().quitRequested = true;
    if (Engine* e = Engine::Current()) e->Quit();
}

void Application::QuitWithExitCode(int code) {
    if (App().exitCode == 0) App().exitCode = code;
    Quit();
}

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
    Random::InitState(static_cast<int>(cl.seed.value_or(1)));

    const std::filesystem::path dataDir =
        cl.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(cl.dataDir);
    app.dataPath = cl.saveDir.empty() ? Settings::DefaultFolder() : std::filesystem::path(cl.saveDir);
    std::error_code ec;
    std::filesystem::create_directories(app.dataPath, ec);
    if (ec) Log::Error("Cannot create the data folder {0}: {1}", app.dataPath.string(), ec.message());
    Settings::Main().Load(Settings::FileIn(app.dataPath));

    if (!cl.command.empty()) {
        const Command* c = FindCommand(cl.command);
        return c->run(cl.arguments);
    }

    // A window when there is a display, else the null renderer.
    app.headless = true;
    if (!cl.headless) {
        if (!DisplayAvailable()) {
            std::puts("switchyard: no display found, running headless (see --help)");
        } else {
            WindowOptions options;
            std::string why;
            auto gl = GlRenderDevice::Create(options, &why);
            if (gl) {
                Log::Info("Rendering with {0}", gl->Description());
                app.device = std::move(gl);
                app.headless = false;
            } else {
                std::printf("switchyard: no window (%s), running headless\n", why.c_str());
            }
        }
    }
    if (!app.device) app.device = std::make_unique<NullRenderDevice>();
    const Vector2Int frame = app.device->FrameSize();
    Screen::SetSize(frame.x, frame.y);

    // Headless and offscreen runs step a fixed frame time, so both give the same frames and logs.
    const bool fixedSteps = app.headless || Offscreen();
    long frameLimit = cl.frames.value_or(-1);
    if (app.headless && !cl.frames && !cl.seconds) {
        frameLimit = 600;  // nobody can play a headless run: stop after ten seconds of frames
        Log::Info("Headless run without --frames or --seconds: stopping after {0} frames", frameLimit);
    }

    int exitCode = 0;
    {
        EngineConfig config;
        config.dataDir = dataDir;
        Engine engine(config);
        auto quitSub = engine.onQuit.Subscribe([] { App().quitting.Invoke(); });
        SceneRenderer sceneRenderer(*app.device);
        auto renderSub = engine.onRender.Subscribe([&] { sceneRenderer.RenderFrame(); });

        for (auto& hook : BeforeHooks())
            hook(engine);
        SceneManager& scenes = engine.scenes();
        if (!cl.scene.empty()) {
            const int index = scenes.BuildIndexOf(cl.scene);
            if (index < 0) {
                Log::Error("Scene '{0}' is not in the build list", cl.scene);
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

        auto* gl = dynamic_cast<GlRenderDevice*>(app.device.get());
        auto last = std::chrono::steady_clock::now();
        long frames = 0;
        double elapsed = 0.0;
        while (exitCode == 0 && !app.quitRequested && !engine.quitRequested()) {
            if (frameLimit >= 0 && frames >= frameLimit) break;
            if (cl.seconds && elapsed >= *cl.seconds - 1e-9) break;
            double dt = cl.fixedDt;
            if (gl && !Offscreen()) PumpWindowEvents(engine, *gl);
            if (!fixedSteps) {
                const auto now = std::chrono::steady_clock::now();
                dt = std::chrono::duration<double>(now - last).count();
                last = now;
            }
            engine.Frame(dt);
            ++frames;
            elapsed += dt;
        }
        Log::Info("Stopped after {0} frames", frames);

        if (!cl.screenshot.empty()) {
            Image image;
            if (app.device->ReadFrame(image) && WritePng(image, cl.screenshot)) {
                Log::Info("Wrote {0}", cl.screenshot);
            } else {
                Log::Error("Could not write the screenshot {0}", cl.screenshot);
                exitCode = exitCode ? exitCode : 1;
            }
        }
        engine.Quit();
    }
    Settings::Main().Save();
    app.device.reset();
    return exitCode ? exitCode : app.exitCode;
}

}  // namespace engine
