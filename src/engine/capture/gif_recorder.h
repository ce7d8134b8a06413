#pragma once
// GifRecorder: keeps the last seconds of what the cameras drew, scaled down to a small frame size, and
// writes them as an animated GIF when asked. Frames are taken right after the cameras draw (before the
// screen-space UI), at most `fps` a second of real time, into a rolling buffer of `bufferSeconds`. Saving
// copies the buffer and encodes it on a worker thread; the outcome is reported through the two callbacks,
// which run on that worker thread (hand them to the main thread before touching the scene).
#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/render/assets/image.h"

namespace engine {

class RenderDevice;

class GifRecorder final : public Behaviour {
  public:
    enum class State : int { Recording = 0, Paused = 1, PreProcessing = 2 };

    struct Settings {
        bool autoAspect = false;  // height from width and the screen's aspect
        int width = 480;
        int height = 360;
        int fps = 15;
        float bufferSeconds = 1.0f;
        int repeat = 0;
        int quality = 15;  // kept with the settings; giflib's quantiser has no speed/quality trade
    };

    GifRecorder() = default;
    GifRecorder(const GifRecorder& other) : Behaviour(other), settings_(other.settings_) {}
    ~GifRecorder() override;

    void Setup(const Settings& settings);
    const Settings& settings() const { return settings_; }
    /// Where saved files go; made when missing at save time.
    void SetSaveFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& saveFolder() const { return folder_; }

    /// Starts a fresh buffer (from Paused; ignored while a save is encoding).
    void Record();
    /// Stops taking frames and keeps the buffer.
    void Pause();
    /// Stops, and writes the buffered frames to a new file in the save folder on a worker thread. Answers the
    /// save's id (0 when nothing is saved: no frames, or a save already encoding).
    int Save();

    /// Raised on the worker thread with the save's id and the file written.
    std::function<void(int, const std::filesystem::path&)> onFileSaved;
    /// Raised on the worker thread with the save's id and the reason, when the file could not be written.
    std::function<void(int, const std::string&)> onSaveFailed;

    State state() const { return state_.load(); }
    int framePerSecond() const { return settings_.fps; }
    /// The frames of the buffer, oldest first (kept after a save, for playback).
    const std::vector<Image>& frames() const { return frames_; }
    /// Size of the recorded frames for a screen of `screen` pixels.
    Vector2Int FrameSize(Vector2Int screen) const;

    /// Offers a picture of the screen taken at real time `now` (seconds): kept, scaled to the frame size,
    /// when recording and a frame is due. The recorder's own frame hook calls this; tests call it with
    /// pictures and times of their own.
    void Offer(const Image& screen, double now);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Join();
    /// Holds or lets go of the scene renderer's real frames (an offscreen run draws unseen frames on a
    /// null device, which a recording cannot read).
    void ReadFrames(bool on);

    Settings settings_;
    std::filesystem::path folder_;
    std::vector<Image> frames_;
    double nextFrameAt_ = -1.0;
    std::atomic<State> state_{State::Paused};
    int saves_ = 0;
    bool readingFrames_ = false;
    std::thread worker_;
    Subscription frameHook_;
};

/// `image` scaled to `size` by averaging the pixels each target pixel covers.
Image ScaleImage(const Image& image, Vector2Int size);

}  // namespace engine
