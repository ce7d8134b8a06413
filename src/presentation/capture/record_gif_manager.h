#pragma once
// RecordGifManager: relays what a GIF recording component reports to the screens that show recordings:
// the recorder of the last recording ready for playback, and the file of each recording saved.
#include <string>

#include "engine/capture/gif_recorder.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class RecordGifOnEvent;

class RecordGifManager final : public engine::Behaviour {
  public:
    /// The component relayed; found on this object when not set.
    engine::Ref<RecordGifOnEvent> gifRecorder;

    engine::Event<RecordGifManager&> OnReadyForPlayback;
    engine::Event<RecordGifManager&, const std::string&> OnGifRecordingSaved;

    RecordGifManager() = default;
    RecordGifManager(const RecordGifManager& other) : Behaviour(other), gifRecorder(other.gifRecorder) {}

    /// The recorder of the last recording ready, or null.
    engine::GifRecorder* recorder() const { return recorder_.Get(); }

    void Start() override;

  private:
    engine::Ref<engine::GifRecorder> recorder_;
    engine::Subscription readySub_;
    engine::Subscription savedSub_;
};

}  // namespace sy
