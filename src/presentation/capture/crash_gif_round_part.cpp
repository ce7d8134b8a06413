// Every round with a window records its crashes: a recorder listens for a train collision and keeps the
// second after it as a GIF, and the pause screen gets a replay panel beside its buttons that loops the
// last recording and shares a saved one.
#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "presentation/capture/crash_replay_panel.h"
#include "presentation/capture/record_gif_manager.h"
#include "presentation/capture/record_gif_on_event.h"
#include "presentation/presentation_round_parts.h"
#include "round/assembly/round_assembly.h"
#include "ui/localisation/text/localised_ui_text.h"

namespace sy {
namespace {

engine::GameObject* FindNamed(engine::Transform& root, std::string_view name) {
    if (root.gameObject().name == name) return &root.gameObject();
    for (engine::Transform* child : root.children()) {
        if (engine::GameObject* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

void AddCrashRecording(engine::GameObject& round) {
    if (engine::Application::isHeadless()) return;  // nothing is drawn to record
    engine::GameObject& host = engine::GameObject::Create("CrashGifRecorder", &round.transform());
    auto& record = host.AddComponent<RecordGifOnEvent>();
    record.notifyOnEvent = NotifyOnEvent::EventName::TrainCollision;
    record.duration = 1.5f;
    record.shareTitle = LocalisedString("UI_ShareGif_Title");
    record.shareMessage = LocalisedString("UI_ShareGif_Message");
    // Enabling started the hook before the event was set: start it again with the crash event.
    record.Destroy();
    record.Initialize();
    auto& manager = host.AddComponent<RecordGifManager>();
    manager.gifRecorder = engine::Ref<RecordGifOnEvent>(record);

    engine::GameObject* pause = FindNamed(round.transform(), "PauseView");
    engine::Transform* panel = pause ? pause->transform().Find("Panel") : nullptr;
    if (!panel) {
        engine::Log::Warning("Crash recording: the round has no pause panel to show replays on");
        return;
    }
    CrashReplayPanel::Build(panel->gameObject(), manager);
}

}  // namespace

void RegisterCrashRecordingPart() {
    RoundAssembly::RegisterPart("CrashRecording", RoundAssembly::ROUND_VIEW + 50, AddCrashRecording);
}

}  // namespace sy
