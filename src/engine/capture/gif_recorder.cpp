/*
 * Samples the drawn screen into a rolling buffer of scaled frames and hands a copy of that buffer
 * to a worker thread for encoding. After each camera pass the frame hook reads the device and
 * passes the picture to Offer, which decides by time whether to keep it. `state_` is the one value
 * both threads write: Save sets PreProcessing, and the worker sets Paused when the file is done.
 * Record and Save refuse to run while a save is encoding, and join the finished worker before they
 * go on.
 */
#include "engine/capture/gif_recorder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/app/screen.h"
#include "engine/assets/type_registry.h"
#include "engine/capture/gif_file.h"
#include "engine/render/device/render_device.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/time/time.h"

namespace engine {

SY_REGISTER_COMPONENT(GifRecorder);

Image ScaleImage(const Image& image, Vector2Int size) {
    Image out(std::max(1, size.x), std::max(1, size.y));
    if (image.Empty()) return out;
    for (int y = 0; y < out.height; ++y) {
        const int y0 = y * image.height / out.height;
        // Each target row covers at least one source row, so `n` is never 0 when enlarging.
        // Shrinking 5 rows to 2 averages rows 0-1 and then rows 2-4.
        const int y1 = std::max(y0 + 1, (y + 1) * image.height / out.height);
        for (int x = 0; x < out.width; ++x) {
            const int x0 = x * image.width / out.width;
            const int x1 = std::max(x0 + 1, (x + 1) * image.width / out.width);
            unsigned r = 0, g = 0, b = 0, n = 0;
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const Color32 c = image.pixels[static_cast<std::size_t>(sy) * image.width + sx];
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++n;
                }
            }
            out.pixels[static_cast<std::size_t>(y) * out.width + x] =
                Color32(static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                        static_cast<std::uint8_t>(b / n), 255);
        }
    }
    return out;
}

// The worker uses this object's state and callbacks, so it must end before the members go;
// destroying a joinable std::thread would also end the program.
GifRecorder::~GifRecorder() {
    ReadFrames(false);
    Join();
}

void GifRecorder::ReadFrames(bool on) {
    // Acts only on a change, so each hold on the renderer is matched by one release. With no
    // renderer the flag stays as it was and a later call tries again.
    if (readingFrames_ == on) return;
    SceneRenderer* renderer = SceneRenderer::Current();
    if (!renderer) return;
    renderer->SetFramesRead(on);
    readingFrames_ = on;
}

void GifRecorder::Join() {
    if (worker_.joinable()) worker_.join();
}

void GifRecorder::Setup(const Settings& settings) {
    settings_ = settings;
    settings_.width = std::clamp(settings_.width, 1, 4096);
    settings_.height = std::clamp(settings_.height, 1, 4096);
    settings_.fps = std::clamp(settings_.fps, 1, 100);
    settings_.bufferSeconds = std::clamp(settings_.bufferSeconds, 0.05f, 60.0f);
}

// With autoAspect, width 480 on a 1920 x 1080 screen gives 480 x 270. Otherwise the set size is
// used and the picture is stretched to it.
Vector2Int GifRecorder::FrameSize(Vector2Int screen) const {
    if (!settings_.autoAspect || screen.x <= 0 || screen.y <= 0) return {settings_.width, settings_.height};
    const int h = static_cast<int>(std::lround(static_cast<double>(settings_.width) * screen.y / screen.x));
    return {settings_.width, std::max(1, h)};
}

void GifRecorder::Record() {
    if (state_ == State::PreProcessing) return;
    Join();
    frames_.clear();
    // A negative time means no frame has been taken yet, so the next one offered is due at once.
    nextFrameAt_ = -1.0;
    state_ = State::Recording;
    ReadFrames(isActiveAndEnabled());
}

void GifRecorder::Pause() {
    if (state_ == State::Recording) state_ = State::Paused;
    ReadFrames(false);
}

void GifRecorder::Offer(const Image& screen, double now) {
    if (state_ != State::Recording || screen.Empty()) return;
    if (nextFrameAt_ >= 0.0 && now + 1e-9 < nextFrameAt_) return;
    // At 10 fps a frame due at 1.0 that comes at 1.02 makes the next due at 1.1, so small delays
    // do not add up. One that comes at 1.35 makes it 1.35.
    const double step = 1.0 / settings_.fps;
    // Due again one step on; a long frame does not make the next ones bunch up to catch up.
    nextFrameAt_ = nextFrameAt_ < 0.0 ? now + step : std::max(nextFrameAt_ + step, now);
    const auto keep = static_cast<std::size_t>(
        std::max(1.0, std::ceil(static_cast<double>(settings_.bufferSeconds) * settings_.fps)));
    // Usually drops one frame, but more after Setup has shortened the buffer: with 15 held and 5
    // allowed, 11 go and the new one makes 5.
    if (frames_.size() >= keep) frames_.erase(frames_.begin(), frames_.begin() + (frames_.size() - keep + 1));
    frames_.push_back(ScaleImage(screen, FrameSize({screen.width, screen.height})));
}

int GifRecorder::Save() {
    if (state_ == State::PreProcessing) return 0;
    state_ = State::Paused;
    ReadFrames(false);
    if (frames_.empty()) return 0;
    Join();
    const int id = ++saves_;
    GifAnimation gif;
    gif.frames = frames_;
    // GIF delays are whole hundredths of a second: 15 fps gives 6.67, rounded to 7.
    gif.delayCentiseconds = std::max(1, static_cast<int>(std::lround(100.0 / settings_.fps)));
    gif.repeat = settings_.repeat;
    const std::time_t wall = std::time(nullptr);
    std::tm local{};
    localtime_r(&wall, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local);
    const std::filesystem::path path = folder_ / fmt::format("capture_{}_{}.gif", stamp, id);
    // Set before the thread starts; set afterwards, it could overwrite the Paused of a worker that
    // had already finished.
    state_ = State::PreProcessing;
    worker_ = std::thread([this, id, path, gif = std::move(gif)] {
        std::string error;
        std::error_code ec;
        if (!path.parent_path().empty()) std::filesystem::create_directories(path.parent_path(), ec);
        const bool ok = WriteGif(path, gif, &error);
        // The state changes before the callbacks run, so a Record or Save on another thread may
        // wait in Join until the callback returns.
        state_ = State::Paused;
        if (ok && onFileSaved) onFileSaved(id, path);
        if (!ok && onSaveFailed) onSaveFailed(id, error);
    });
    return id;
}

void GifRecorder::OnEnable() {
    if (state_ == State::Recording) ReadFrames(true);
    frameHook_ = SceneRenderer::onAfterCameras.Subscribe([this](RenderDevice& device) {
        if (state_ != State::Recording || device.IsNull()) return;
        const double now = Time::unscaledTimeAsDouble();
        // Offer makes the same test, but making it here first spares reading the frame back from
        // the device when none is due.
        if (nextFrameAt_ >= 0.0 && now + 1e-9 < nextFrameAt_) return;
        Image screen;
        if (device.ReadFrame(screen)) Offer(screen, now);
    });
}

// The state is left alone, so a recorder disabled while recording goes on with the same buffer
// when enabled again.
void GifRecorder::OnDisable() {
    frameHook_.Reset();
    ReadFrames(false);
}

}  // namespace engine
