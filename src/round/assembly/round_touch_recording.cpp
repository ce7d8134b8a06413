#include "round/assembly/round_touch_recording.h"

#include <memory>
#include <string>

#include "engine/app/application.h"
#include "engine/event/event.h"
#include "engine/log/log.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "round/assembly/round_context.h"
#include "round/input/touch_playback.h"
#include "round/input/touch_recorder.h"
#include "round/level/round_level.h"

namespace sy {
namespace {

/// Writes the round's recorded touches to a file when the round ends and again when the game quits.
class RoundTouchRecordingFile : public engine::Behaviour {
  public:
    std::string file;
    engine::Ref<TouchRecorder> recorder;

    void Start() override {
        // Tied to this object: they end with it.
        if (RoundLevelController* level = RoundContext::LevelOf(*this))
            level->OnLevelEnded.Subscribe(id(), [this](EndGameReason) { Save(); });
        engine::Application::quitting().Subscribe(id(), [this] { Save(); });
    }

  private:
    void Save() {
        if (TouchRecorder* r = recorder.Get()) r->MakeSequence().Save(file);
    }
};

}  // namespace

void RoundTouchRecording::AddRecording(engine::GameObject& round, const std::string& file) {
    engine::GameObject& go = engine::GameObject::Create("TouchRecorder", &round.transform());
    TouchRecorder& recorder = go.AddComponent<TouchRecorder>();
    RoundTouchRecordingFile& writer = go.AddComponent<RoundTouchRecordingFile>();
    writer.file = file;
    writer.recorder = &recorder;
}

void RoundTouchRecording::AddPlayback(engine::GameObject& round, const std::string& file) {
    std::shared_ptr<RecordedTouchSequence> sequence = RecordedTouchSequence::LoadFile(file);
    if (!sequence) {
        engine::Log::Error("The round plays without the touch recording {0}", file);
        return;
    }
    engine::GameObject& go = engine::GameObject::Create("TouchPlayback", &round.transform());
    // Inactive until the sequence is set: the playback reads it when it becomes active.
    go.SetActive(false);
    go.AddComponent<TouchPlayback>().touchSequence = std::move(sequence);
    go.SetActive(true);
}

}  // namespace sy
