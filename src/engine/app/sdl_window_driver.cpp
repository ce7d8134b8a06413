/*
 * Connects an SDL window to the engine: it drains SDL's events into Input, Engine and Screen, and
 * brings the pointer picture and the system clipboard to the window. The window itself belongs to
 * the GL device, which is created first and handed to the driver. PollEvents does the regular
 * work, applying a changed cursor and then emptying the event queue. Positions pass through
 * ToScreen, so input arrives in the pixels that Screen reports. With SDL's offscreen video driver
 * neither events nor the clipboard are used.
 */
#include "engine/app/sdl_window_driver.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/cursor.h"
#include "engine/app/screen.h"
#include "engine/engine.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/render/assets/image.h"

namespace engine {

namespace {

// The three ranges are mapped by offset, so the letters, digits and F-keys must stay consecutive
// and in order in Key: SDLK_c lies 2 after SDLK_a and becomes Key::A + 2.
Key MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        // Android's back button arrives as this key and so acts as Escape.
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

// SDL counts left, middle, right as 1, 2, 3, while the numbers used here are left 0, right 1,
// middle 2. -1 tells PollEvents to drop the button.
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
    // With a window of 640x360 points and a screen of 1280x720 pixels both factors are 2, so the
    // point (100, 50) becomes (200, 720 - 100 = 620). The max keeps a window size of 0 from
    // dividing by zero.
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(Screen::height()) / static_cast<float>(std::max(wh, 1));
    return {x * sx, static_cast<float>(Screen::height()) - y * sy};
}

}  // namespace

class SdlWindowDriver::SystemClipboard final : public Clipboard::Backend {
  public:
    std::string GetText() override {
        // SDL hands over a buffer the caller must release with SDL_free, hence the copy before it.
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
    }
    void SetText(const std::string& utf8) override { SDL_SetClipboardText(utf8.c_str()); }
};

std::unique_ptr<SdlWindowDriver> SdlWindowDriver::Create(const WindowOptions& options, std::string* error) {
    auto gl = GlRenderDevice::Create(options, error);
    // Without a GL device there is no window to drive; the reason is left to the device's Create,
    // which was given `error`.
    if (!gl) return nullptr;
    return std::unique_ptr<SdlWindowDriver>(new SdlWindowDriver(std::move(gl)));
}

SdlWindowDriver::SdlWindowDriver(std::unique_ptr<GlRenderDevice> gl) : gl_(std::move(gl)) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // The variable may be unset, so the pointer is tested before it is compared.
    offscreen_ = driver && std::string_view(driver) == "offscreen";
    if (!offscreen_) {
        clipboard_ = std::make_unique<SystemClipboard>();
        // Clipboard gets a plain pointer; `clipboard_` keeps the ownership, so the registration
        // must end before the driver does.
        Clipboard::SetBackend(clipboard_.get());
    }
}

SdlWindowDriver::~SdlWindowDriver() {
    // The destructor's body runs before the members are destroyed, so Clipboard lets go of the
    // backend while it still exists.
    if (clipboard_) Clipboard::SetBackend(nullptr);
    if (cursor_) SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor_));
}

void SdlWindowDriver::ApplyCursor() {
    if (Cursor::changeCount() == cursorChanges_) return;
    // The count is noted before the picture is built, so one that fails is not tried again on each
    // poll; the arrow stays until the next change.
    cursorChanges_ = Cursor::changeCount();
    SDL_Cursor* made = nullptr;
    if (const std::shared_ptr<const Image>& image = Cursor::image(); image && !image->Empty()) {
        // SDL wants the top row first; images keep the bottom row first.
        std::vector<Color32> rows(image->pixels.size());
        // Row y goes to row height - 1 - y: in a picture 32 high, row 0 lands in row 31.
        for (int y = 0; y < image->height; ++y)
            std::copy_n(image->pixels.begin() + static_cast<std::ptrdiff_t>(y) * image->width, image->width,
                        rows.begin() + static_cast<std::ptrdiff_t>(image->height - 1 - y) * image->width);
        // The surface uses the memory of `rows` without copying it, at 4 bytes a pixel, so `rows`
        // has to outlive the surface.
        if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
                rows.data(), image->width, image->height, 32, image->width * 4, SDL_PIXELFORMAT_RGBA32)) {
            const Vector2 h = Cursor::hotspot();
            // The hot spot is already measured from the top left, as SDL wants it, and needs no
            // flip; fractions are cut off. If SDL refuses the cursor, `made` stays null and the
            // arrow is shown.
            made = SDL_CreateColorCursor(surface, static_cast<int>(h.x), static_cast<int>(h.y));
            SDL_FreeSurface(surface);
        }
    }
    // The new cursor is set before the old one is freed, so the one in use is never the one
    // released.
    SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
    if (cursor_) SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor_));
    // Holds only cursors made here: null stands for the system's arrow, which is not ours to free.
    cursor_ = made;
}

void SdlWindowDriver::SetFullScreen(bool on) {
    // Screen follows only when SDL reports success (0), so its flag does not claim a mode the
    // window failed to enter.
    if (SDL_SetWindowFullscreen(gl_->window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        Screen::SetFullScreen(on);
}

void SdlWindowDriver::PollEvents(Engine& engine) {
    if (offscreen_) return;
    ApplyCursor();
    GlRenderDevice& gl = *gl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The request does not end the loop; events still waiting are handled as usual.
                Application::Quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL can report a touch a second time as a mouse event; without this test one tap
                // would count as a touch and a click.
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
                // Finger positions are fractions of the window from 0 to 1, while ToScreen expects
                // points. In a window 640 points wide, x = 0.5 gives 320.
                int ww = 1, wh = 1;
                SDL_GetWindowSize(gl.window(), &ww, &wh);
                const Vector2 p = ToScreen(gl.window(), e.tfinger.x * static_cast<float>(ww),
                                           e.tfinger.y * static_cast<float>(wh));
                const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
                // On lifting, IdFor still returns the finger's number and only then frees it, so
                // Ended carries the same number as Began.
                Input::QueueFinger(fingers_.IdFor(e.tfinger.fingerId, e.type == SDL_FINGERUP), phase, p);
                break;
            }
            case SDL_TEXTINPUT:
                Input::QueueText(e.text.text);
                break;
            case SDL_KEYUP:
                Input::QueueKey(MapKey(e.key.keysym.sym), false);
                break;
            case SDL_KEYDOWN:
                // Repeats are left out, so a held key counts as one press.
                if (e.key.repeat == 0) Input::QueueKey(MapKey(e.key.keysym.sym), true);
                // Editing keys reach text entry as characters; Backspace repeats while held.
                if (e.key.keysym.sym == SDLK_BACKSPACE) Input::QueueText("\b");
                // Return and the keypad's Enter add one line break per press, however long they
                // are held.
                if (e.key.repeat == 0 &&
                    (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                    Input::QueueText("\n");
                // F11 flips the state Screen remembers; a switch SDL refused leaves it unchanged,
                // so the next press tries the same one again.
                if (e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) SetFullScreen(!Screen::fullScreen());
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        focused_ = true;
                        engine.SetApplicationFocus(true);
                        break;
                    case SDL_WINDOWEVENT_LEAVE:
                        Input::QueueMouseLeave();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Input::QueueFocusLost();
                        focused_ = false;
                        engine.SetApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // Only minimising pauses: a window that lost the focus may still be in
                        // view.
                        engine.SetApplicationPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        engine.SetApplicationPaused(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        // The size is asked from the device, because the event gives window
                        // points, which can differ from pixels on dense displays.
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

}  // namespace engine
