/*
 * Takes pictures of the screen at once, or queues them for the end of a frame. Each picture comes
 * from reading the device's frame or from drawing the cameras again into a texture, and is then
 * cut to the screen's size. Synchronous saves go through GetScreenshot and straight on to a PNG.
 * Asynchronous ones wait in `pending_`, which FrameFinished works through from the renderer's
 * end-of-frame event, so they need this component enabled and a current renderer.
 */
#include "engine/capture/screen_capture.h"

#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

#include "engine/app/screen.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/assets/texture.h"
#include "engine/render/device/render_device.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/view/camera.h"

namespace engine {

SY_REGISTER_COMPONENT(ScreenCapture);

namespace {

// Made on first use and kept for the whole run. It may hold no live object, so callers must test
// what Get answers.
Ref<ScreenCapture>& CaptureInstance() {
    static Ref<ScreenCapture> instance;
    return instance;
}

/// The screen's size, and an image cut to it from the lower-left corner of a larger one.
Image ScreenSized(const Image& image) {
    // The cut only shrinks: an 800 x 600 screen and a 1024 x 512 image give 800 x 512. The lower
    // bound of 1 keeps a screen of size zero from giving an empty picture.
    const int w = std::min(image.width, std::max(1, Screen::width()));
    const int h = std::min(image.height, std::max(1, Screen::height()));
    if (w == image.width && h == image.height) return image;
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.pixels[static_cast<std::size_t>(y) * w + x] =
                image.pixels[static_cast<std::size_t>(y) * image.width + x];
    return out;
}

// Drawing can leave any alpha in the frame, which would show as see-through areas in a PNG.
Image Opaque(Image image) {
    for (Color32& p : image.pixels)
        p.a = 255;
    return image;
}

bool WriteCapture(const std::optional<Image>& image, const std::filesystem::path& path) {
    if (!image || image->Empty()) {
        Log::Error("Screen capture: nothing was drawn to write to {0}", path.string());
        return false;
    }
    return WritePng(*image, path.string());
}

}  // namespace

// Looks for a live instance on each call, so a new object is made once the earlier one is gone.
ScreenCapture& ScreenCapture::SafeGetInstance() {
    if (ScreenCapture* live = CaptureInstance().Get()) return *live;
    ScreenCapture& made = GameObject::Create("ScreenCapture").AddComponent<ScreenCapture>();
    CaptureInstance() = Ref<ScreenCapture>(made);
    return made;
}

SceneRenderer* ScreenCapture::Renderer() const {
    return SceneRenderer::Current();
}

std::optional<Image> ScreenCapture::ReadScreen(RenderDevice& device) const {
    Image image;
    if (!device.ReadFrame(image)) return std::nullopt;
    return Opaque(ScreenSized(image));
}

std::optional<Image> ScreenCapture::DrawEveryCamera(std::shared_ptr<RenderTexture> texture) const {
    SceneRenderer* renderer = Renderer();
    if (!renderer) return std::nullopt;
    // A texture smaller than the screen on either side could not hold the whole picture, so a new
    // one takes its place and the caller's is not drawn into.
    if (!texture || texture->width() < Screen::width() || texture->height() < Screen::height())
        texture =
            std::make_shared<RenderTexture>(std::max(1, Screen::width()), std::max(1, Screen::height()));
    Image image;
    if (!renderer->RenderCamerasToImage(texture, image)) return std::nullopt;
    return Opaque(ScreenSized(image));
}

std::optional<Image> ScreenCapture::GetScreenshot(CaptureMethod method,
                                                  std::shared_ptr<RenderTexture> texture) {
    SceneRenderer* renderer = Renderer();
    if (!renderer) return std::nullopt;
    switch (method) {
        case CaptureMethod::RenderToTex_Synch:
            return DrawEveryCamera(std::move(texture));
        case CaptureMethod::ReadPixels_Synch:
            return ReadScreen(renderer->device());
        // `back` is filled only if the frame was read, written as a PNG and read in again; a
        // failure at any of these steps answers none. The counter goes up even when no file gets
        // written, so names do not repeat within a run.
        case CaptureMethod::AppCapture_Synch: {
            // The engine's own screenshot goes through a temporary file, read back and removed at once.
            const char* temp = std::getenv("TEMP");
            // An unset or empty TEMP falls back to the system's temporary folder.
            const std::filesystem::path folder =
                temp && *temp ? temp : std::filesystem::temp_directory_path().string();
            const std::filesystem::path file =
                folder / fmt::format("screenshotBuffer{}.png", tempFileCount_++);
            const std::optional<Image> shot = ReadScreen(renderer->device());
            std::optional<Image> back;
            if (shot && WritePng(*shot, file.string())) {
                Image read;
                std::string error;
                if (ReadImageFile(file.string(), read, &error))
                    back = std::move(read);
                else
                    Log::Error("Screen capture: the screenshot could not be read back: {0}", error);
            }
            // Runs whether or not the steps above worked. With an error code passed in, a file
            // that was never written raises no exception.
            std::error_code ec;
            std::filesystem::remove(file, ec);
            return back;
        }
        default:
            return std::nullopt;
    }
}

// Borrows the camera: its own target is put aside, replaced for one draw, and put back before the
// result is looked at, so a failed draw does not leave the camera pointing at `texture`. Unlike
// the full-screen captures, the picture keeps the alpha that was drawn.
std::optional<Image> ScreenCapture::RenderToTexture(Camera& camera, std::shared_ptr<RenderTexture> texture) {
    SceneRenderer* renderer = Renderer();
    if (!renderer || !texture) return std::nullopt;
    const std::shared_ptr<RenderTexture> own = camera.targetTexture;
    camera.targetTexture = texture;
    Image image;
    const bool drawn = renderer->RenderToImage(camera, image);
    camera.targetTexture = own;
    if (!drawn) return std::nullopt;
    return ScreenSized(image);
}

bool ScreenCapture::SaveScreenshot(CaptureMethod method, const std::filesystem::path& path,
                                   std::shared_ptr<RenderTexture> texture) {
    switch (method) {
        case CaptureMethod::AppCapture_Asynch:
        case CaptureMethod::ReadPixels_Asynch:
        case CaptureMethod::RenderToTex_Asynch:
            // The queue moves only through the frame hook, which is subscribed while the component
            // is enabled. Without this test a capture could be accepted and then wait with nothing
            // to serve it.
            if (!isActiveAndEnabled() || !Renderer()) {
                Log::Error("Screen capture: no frames are drawn to capture {0}", path.string());
                return false;
            }
            // An image of nullopt marks an entry whose frame has not been read yet.
            pending_.push_back({method, path, std::nullopt});
            return true;
        case CaptureMethod::AppCapture_Synch:
        case CaptureMethod::ReadPixels_Synch:
            return WriteCapture(GetScreenshot(method), path);
        default:
            // Only this path passes the caller's texture on, as the other synchronous methods read
            // the device's frame.
            return WriteCapture(GetScreenshot(CaptureMethod::RenderToTex_Synch, std::move(texture)), path);
    }
}

void ScreenCapture::FrameFinished(RenderDevice& device) {
    // Pictures read at the end of the last frame are encoded and written now, one frame later.
    std::vector<Pending> done;
    // Entries read last time must leave the queue before new ones are read, or a picture would be
    // read and written in the same call. A capture queued during frame 10 is read at the end of
    // frame 10 and written at the end of frame 11.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->image) {
            done.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : pending_) {
        if (p.method == CaptureMethod::RenderToTex_Asynch) {
            p.image = DrawEveryCamera({});
        } else {
            p.image = ReadScreen(device);
        }
        // An empty image still counts as read, so a failed capture leaves the queue on the next
        // call, where WriteCapture logs it, and is not tried again every frame.
        if (!p.image) p.image = Image{};  // written (and refused) with the others next frame
    }
    for (const Pending& p : done) {
        WriteCapture(p.image, p.path);
    }
}

void ScreenCapture::OnEnable() {
    frameHook_ =
        SceneRenderer::onFrameFinished.Subscribe([this](RenderDevice& device) { FrameFinished(device); });
}

// Queued captures stay in `pending_` and go on once the component is enabled again.
void ScreenCapture::OnDisable() {
    frameHook_.Reset();
}

}  // namespace engine
