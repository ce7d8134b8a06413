#pragma once
// RecordGifOnEvent: records a short animated GIF of the screen when its named game event happens (a
// crash, in the round), after `delay` seconds of game time and for `duration` seconds of real time, so a
// paused or slowed round still records its full length. Events while a recording runs, or before its file
// is written, are ignored. Written files are listed for the life of the process, and sharing hands one of
// them, chosen at random, to the desktop (its folder opened, the player told where it is) and takes it off
// the list, so each file is offered once.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/capture/gif_recorder.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "presentation/reactors/do_action_on_event.h"
#include "ui/localisation/language/localised_string.h"

namespace sy {

class RecordGifOnEvent : public DoActionOnEvent {
  public:
    float duration = 1.0f;
    float delay = 0.0f;
    bool autoAspect = false;
    int width = 480;
    int height = 360;
    int fps = 15;
    int repeat = 0;
    int quality = 15;
    /// Below the device's writable public folder (or below `publicFolder` when that is set).
    std::string folder = "/gifs";
    std::filesystem::path publicFolder;
    std::string shareURL;
    LocalisedString shareTitle;
    LocalisedString shareMessage;

    bool running = false;
    bool waitingForSave = false;

    engine::Event<RecordGifOnEvent&> OnReadyForPlayback;
    engine::Event<RecordGifOnEvent&, const std::string&> OnGifRecordingSaved;

    RecordGifOnEvent() = default;
    RecordGifOnEvent(const RecordGifOnEvent& other);

    /// Authored: "notifyOnEvent", "duration", "delay", "autoAspect", "width", "height", "fps", "repeat",
    /// "quality", "folder", "shareURL", "shareTitle", "shareMessage" (text keys).
    void Read(const engine::FieldReader& r);

    /// The recorder (on the main camera's object), or null before the first recording.
    engine::GifRecorder* Recorder() const { return recorder_.Get(); }

    /// The files written so far and not yet shared, oldest first.
    static std::vector<std::string>& savedGifs();
    static bool HasCrashGifs() { return !savedGifs().empty(); }
    /// Shares one saved file at random and takes it off the list; nothing when none is saved.
    static void UploadRandomGif();

    void Update() override;

  protected:
    void OnEvent() override;

  private:
    enum class Phase { Idle, Waiting, Recording };
    engine::GifRecorder* EnsureRecorder();
    void Saved(const std::string& path);

    Phase phase_ = Phase::Idle;
    double waitUntil_ = 0.0;  // game time
    double endAt_ = 0.0;      // real time
    engine::Ref<engine::GifRecorder> recorder_;
};

}  // namespace sy
