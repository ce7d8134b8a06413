/*
 * Runs a recording as a small state machine. OnEvent fixes a start time, Update starts the
 * recorder once that time is reached and asks it to save when the duration is over, and the
 * recorder's callbacks come back through the game thread to close the cycle. Two flags guard it:
 * `running` covers the wait and the recording, `waitingForSave` lasts until the file is written or
 * has failed. The list of saved files and the share texts are static, so all components of this
 * type share them and UploadRandomGif needs no instance.
 */
#include "presentation/capture/record_gif_on_event.h"

#include <random>

#include "core/device/device_utils.h"
#include "core/routines/coroutine_runner.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/system_shell.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"

namespace sy {

SY_REGISTER_COMPONENT(RecordGifOnEvent);

namespace {

/// Share texts of the last recording started: what the next share passes on.
struct GifShareTexts {
    std::string title;
    std::string message;
    std::string url;
};
GifShareTexts& LastGifShareTexts() {
    static GifShareTexts texts;
    return texts;
}

}  // namespace

// Takes the configuration only. Phase, flags, times and recorder keep their defaults, so a copy
// made in the middle of a recording starts idle.
RecordGifOnEvent::RecordGifOnEvent(const RecordGifOnEvent& other)
    : DoActionOnEvent(other),
      duration(other.duration),
      delay(other.delay),
      autoAspect(other.autoAspect),
      width(other.width),
      height(other.height),
      fps(other.fps),
      repeat(other.repeat),
      quality(other.quality),
      folder(other.folder),
      publicFolder(other.publicFolder),
      shareURL(other.shareURL),
      shareTitle(other.shareTitle),
      shareMessage(other.shareMessage) {}

void RecordGifOnEvent::Read(const engine::FieldReader& r) {
    ReadEventName(r);
    r.Read("duration", duration);
    r.Read("delay", delay);
    r.Read("autoAspect", autoAspect);
    r.Read("width", width);
    r.Read("height", height);
    r.Read("fps", fps);
    r.Read("repeat", repeat);
    r.Read("quality", quality);
    r.Read("folder", folder);
    r.Read("shareURL", shareURL);
    // The present key is handed in as the fallback for a field that is not given.
    shareTitle = LocalisedString(r.Get<std::string>("shareTitle", shareTitle.Key()));
    shareMessage = LocalisedString(r.Get<std::string>("shareMessage", shareMessage.Key()));
}

std::vector<std::string>& RecordGifOnEvent::savedGifs() {
    static std::vector<std::string> saved;  // for the life of the process
    return saved;
}

void RecordGifOnEvent::UploadRandomGif() {
    std::vector<std::string>& saved = savedGifs();
    if (saved.empty()) return;
    static std::mt19937 pick{std::random_device{}()};
    // The distribution includes both ends, so three files give 0, 1 or 2. The empty check above
    // has to come first, since size() - 1 would wrap round at zero.
    const std::size_t i = std::uniform_int_distribution<std::size_t>(0, saved.size() - 1)(pick);
    // A copy, not a reference: the erase below destroys or overwrites the element.
    const std::filesystem::path path = saved[i];
    saved.erase(saved.begin() + static_cast<std::ptrdiff_t>(i));
    const GifShareTexts& texts = LastGifShareTexts();
    // The desktop has no share sheet: the file's folder is opened and the player told where the file is.
    engine::PlatformServices::Shell().OpenUrl(engine::FileUrl(path.parent_path()));
    // With all parts set the dialog shows the message, the path and the URL on three lines;
    // without a message it starts with the path.
    std::string message = texts.message.empty() ? path.string() : texts.message + "\n" + path.string();
    if (!texts.url.empty()) message += "\n" + texts.url;
    engine::PlatformServices::Dialogs().Show({texts.title, message, {"OK"}, 0}, [](int) {});
}

// Finds or adds the recorder on the main camera's object and sets it up. While that recorder
// lives, later calls return it untouched, so a change to `width` or `fps` after the first
// recording has no effect on it. If it goes with its camera, the next call sets up another.
engine::GifRecorder* RecordGifOnEvent::EnsureRecorder() {
    if (engine::GifRecorder* r = recorder_.Get()) return r;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Warning(this, "RecordGifOnEvent: no main camera to record");
        return nullptr;
    }
    engine::GameObject& host = camera->gameObject();
    engine::GifRecorder* r = host.GetComponent<engine::GifRecorder>();
    if (!r) r = &host.AddComponent<engine::GifRecorder>();
    engine::GifRecorder::Settings settings;
    settings.autoAspect = autoAspect;
    settings.width = width;
    settings.height = height;
    settings.fps = fps;
    settings.bufferSeconds = duration;
    settings.repeat = repeat;
    settings.quality = quality;
    r->Setup(settings);
    std::string below = folder;
    // Joining a path to one that starts at the root drops the left side: base / "/gifs" would be
    // "/gifs", while base / "gifs" stays below the base.
    while (!below.empty() && (below.front() == '/' || below.front() == '\\'))
        below.erase(below.begin());
    const std::filesystem::path base =
        publicFolder.empty() ? DeviceUtils::GetWritablePublicFilePath() : publicFolder;
    // Without a base no folder is set here; Update tests saveFolder() before it records.
    if (!base.empty()) r->SetSaveFolder(DeviceUtils::UsableFolder(base / below));
    const engine::Ref<RecordGifOnEvent> self(this);
    // The recorder belongs to the camera's object and may outlive this component, so the callbacks
    // hold a Ref and look it up again when they run on the game thread.
    r->onFileSaved = [self](int, const std::filesystem::path& path) {
        CoroutineRunner::RunOnGameThread([self, file = path.string()] {
            if (RecordGifOnEvent* me = self.Get()) me->Saved(file);
        });
    };
    r->onSaveFailed = [self](int, const std::string& error) {
        // The error is captured by value, because the reference need not last until the game
        // thread gets to it.
        CoroutineRunner::RunOnGameThread([self, error] {
            engine::Log::Error("RecordGifOnEvent: the recording was not saved: {0}", error);
            if (RecordGifOnEvent* me = self.Get()) me->waitingForSave = false;
        });
    };
    recorder_ = engine::Ref<engine::GifRecorder>(r);
    return r;
}

void RecordGifOnEvent::OnEvent() {
    if (running || waitingForSave) return;
    running = true;
    waitingForSave = true;
    phase_ = Phase::Waiting;
    // A negative delay counts as none. With game time at 12.0 and a delay of 0.5, recording starts
    // at the first Update at or after 12.5.
    waitUntil_ = engine::Time::timeAsDouble() + std::max(0.0f, delay);
}

void RecordGifOnEvent::Update() {
    if (phase_ == Phase::Waiting && engine::Time::timeAsDouble() >= waitUntil_) {
        // Resolved to plain strings now, so a later share does not depend on this component still
        // being there.
        LastGifShareTexts() = {shareTitle.IsValid() ? shareTitle.ToString() : std::string(),
                               shareMessage.IsValid() ? shareMessage.ToString() : std::string(), shareURL};
        engine::GifRecorder* r = EnsureRecorder();
        if (!r || r->saveFolder().empty()) {
            if (r) engine::Log::Warning(this, "RecordGifOnEvent: no folder to save recordings in");
            // Both flags must fall here, or OnEvent would ignore every later event.
            running = waitingForSave = false;
            phase_ = Phase::Idle;
            return;
        }
        r->Record();
        // The end is first tested in the next Update, so even a duration of zero leaves one update
        // between Record and Save.
        endAt_ = engine::Time::unscaledTimeAsDouble() + std::max(0.0f, duration);
        phase_ = Phase::Recording;
        return;
    }
    if (phase_ == Phase::Recording && engine::Time::unscaledTimeAsDouble() >= endAt_) {
        phase_ = Phase::Idle;
        engine::GifRecorder* r = recorder_.Get();
        // Nothing drawn (a run without a screen): no file will come.
        if (!r || r->Save() == 0) waitingForSave = false;
        // Sent even when the recorder is gone or gave no file, so listeners must allow for a null
        // Recorder(). `running` is still true here, so an event raised by a listener starts
        // nothing.
        OnReadyForPlayback.Invoke(*this);
        running = false;
    }
}

// Lists the file and clears the flag before telling listeners, so a handler can already share it
// or set off the next recording.
void RecordGifOnEvent::Saved(const std::string& path) {
    savedGifs().push_back(path);
    waitingForSave = false;
    engine::Log::Info("RecordGifOnEvent: a recording was saved");
    OnGifRecordingSaved.Invoke(*this, path);
}

}  // namespace sy
