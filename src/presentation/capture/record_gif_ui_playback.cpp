/*
 * Copies the frames of the manager's recorder at the start and again at each ready event, then
 * Update steps through them, writing each into one reused texture. The button shares from the
 * process-wide list in RecordGifOnEvent, not the recording on show. It can be pressed when the
 * recorder is past preprocessing, and the saved event enables it in any case.
 */
#include "presentation/capture/record_gif_ui_playback.h"

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/texture.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/raw_image.h"
#include "presentation/capture/record_gif_manager.h"
#include "presentation/capture/record_gif_on_event.h"

namespace sy {

SY_REGISTER_COMPONENT(RecordGif_UIPlayback);

void RecordGif_UIPlayback::TakeFrames() {
    const RecordGifManager* m = manager.Get();
    const engine::GifRecorder* r = m ? m->recorder() : nullptr;
    // Without a recorder the frames already held stay and go on playing.
    if (!r) return;
    frames = r->frames();
    frame = 0;
    time = 0.0f;
    // A rate of 15 gives about 0.067 seconds a frame; the lower bound of 1 prevents a division by
    // zero.
    frameDelta = 1.0f / static_cast<float>(std::max(1, r->framePerSecond()));
}

void RecordGif_UIPlayback::UpdateButton() {
    engine::ui::Button* b = button.Get();
    if (!b) return;
    const RecordGifManager* m = manager.Get();
    const engine::GifRecorder* r = m ? m->recorder() : nullptr;
    b->SetInteractable(r && r->state() != engine::GifRecorder::State::PreProcessing);
}

void RecordGif_UIPlayback::Start() {
    started_ = true;
    RecordGifManager* m = manager.Get();
    if (m && m->recorder()) {
        TakeFrames();
    } else {
        // The subscriptions below are still made, and the ready handler is what switches the
        // object on again.
        gameObject().SetActive(false);
    }
    if (m) {
        readySub_ = m->OnReadyForPlayback.Subscribe([this](RecordGifManager&) {
            TakeFrames();
            if (!gameObject().activeSelf()) gameObject().SetActive(true);
            UpdateButton();
        });
        savedSub_ = m->OnGifRecordingSaved.Subscribe([this](RecordGifManager&, const std::string&) {
            if (engine::ui::Button* b = button.Get()) b->SetInteractable(true);
        });
    }
    if (engine::ui::Button* b = button.Get())
        clickSub_ = b->onClick.Subscribe([] { RecordGifOnEvent::UploadRandomGif(); });
    UpdateButton();
}

void RecordGif_UIPlayback::Advance(float step) {
    if (frames.empty()) return;
    time += step;
    // Time left over is carried on. With a delta of 0.067 and steps of 0.02, the fourth step
    // reaches 0.08, shows a frame and keeps about 0.013.
    if (time <= frameDelta) return;
    const int count = static_cast<int>(frames.size());
    // `frame` only counts up here and is wrapped on use. The second remainder keeps a negative
    // value in range: -1 of 10 frames gives 9.
    const int shown = ((frame % count) + count) % count;
    if (!texture_) {
        texture_ = std::make_shared<engine::Texture2D>(frames[static_cast<std::size_t>(shown)]);
        texture_->name = "GifPlayback";
        if (engine::ui::RawImage* image = renderHere.Get()) image->SetTexture(texture_);
    } else {
        texture_->SetImage(frames[static_cast<std::size_t>(shown)]);
    }
    ++frame;
    time -= frameDelta;
}

void RecordGif_UIPlayback::Update() {
    Advance(engine::Time::fixedDeltaTime());
}

// The ready and saved handlers hold a bare `this`, so they must not outlast the component.
void RecordGif_UIPlayback::OnDestroy() {
    readySub_.Reset();
    savedSub_.Reset();
    clickSub_.Reset();
}

}  // namespace sy
