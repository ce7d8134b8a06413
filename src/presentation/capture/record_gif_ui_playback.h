#pragma once
// RecordGif_UIPlayback: loops the frames of the last recording in an image, one frame per `frameDelta`
// of fixed time steps (at most one frame a rendered frame), with a button that shares a saved recording.
// It hides itself while there is nothing to play and shows itself when a recording is ready.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/assets/image.h"

namespace engine {
class Texture2D;
namespace ui {
class Button;
class RawImage;
}  // namespace ui
}  // namespace engine

namespace sy {

class RecordGifManager;

class RecordGif_UIPlayback final : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::RawImage> renderHere;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<RecordGifManager> manager;
    std::vector<engine::Image> frames;
    int frame = 0;
    float time = 0.0f;
    float frameDelta = 1.0f / 15.0f;

    RecordGif_UIPlayback() = default;
    RecordGif_UIPlayback(const RecordGif_UIPlayback& other)
        : Behaviour(other),
          renderHere(other.renderHere),
          button(other.button),
          manager(other.manager),
          frameDelta(other.frameDelta) {}

    /// Advances the playback by `step` seconds (Update passes the fixed time step).
    void Advance(float step);
    void UpdateButton();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void TakeFrames();

    bool started_ = false;
    std::shared_ptr<engine::Texture2D> texture_;
    engine::Subscription readySub_;
    engine::Subscription savedSub_;
    engine::Subscription clickSub_;
};

}  // namespace sy
