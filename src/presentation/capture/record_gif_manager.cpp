/*
 * Passes the ready and saved events of a RecordGifOnEvent on under its own type and keeps the
 * recorder, so a screen can still ask for it later.
 */
#include "presentation/capture/record_gif_manager.h"

#include "engine/assets/type_registry.h"
#include "presentation/capture/record_gif_on_event.h"

namespace sy {

SY_REGISTER_COMPONENT(RecordGifManager);

void RecordGifManager::Start() {
    if (!gifRecorder) gifRecorder = engine::Ref<RecordGifOnEvent>(GetComponent<RecordGifOnEvent>());
    RecordGifOnEvent* source = gifRecorder.Get();
    if (!source) return;
    readySub_ = source->OnReadyForPlayback.Subscribe([this](RecordGifOnEvent& from) {
        // Stored before the event goes out: RecordGif_UIPlayback reads recorder() inside its
        // handler.
        recorder_ = engine::Ref<engine::GifRecorder>(from.Recorder());
        OnReadyForPlayback.Invoke(*this);
    });
    savedSub_ = source->OnGifRecordingSaved.Subscribe(
        [this](RecordGifOnEvent&, const std::string& path) { OnGifRecordingSaved.Invoke(*this, path); });
}

}  // namespace sy
