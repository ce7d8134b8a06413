#pragma once
// TouchPlayback: replays a RecordedTouchSequence. Each frame it hands out the records whose time has come,
// in screen pixels of its playback camera (placed like the camera of the recording), and injects them as
// engine touches, so the round routes them like a player's fingers. While it runs the round's UI is hidden.
//
// A record that knows its frame is handed out in the frame before the one it was recorded in: the engine
// hands an injected touch to the round at the start of the next frame, so the round meets it in the very
// frame the recorded finger was met in, and a recorded round replays to the same round. Records without a
// frame go by their time.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/view/camera.h"
#include "round/input/touch_recorder.h"

namespace sy {

/// A source of replayed touches.
class ITouchInputOverride {
  public:
    virtual ~ITouchInputOverride() = default;
    /// The camera that positions are converted with.
    virtual engine::Camera* overrideCamera() const = 0;
    /// The touches due now, in screen pixels; each is handed out once.
    virtual std::vector<TouchData> touches() = 0;
};

class TouchPlayback : public engine::Behaviour, public ITouchInputOverride {
  public:
    static constexpr const char* CAMERA_OBJECT_NAME = "TouchPlaybackCamera";
    static constexpr const char* UI_OBJECT_NAME = "UI";

    std::shared_ptr<const RecordedTouchSequence> touchSequence;
    float time = 0.0f;
    /// Frames since the playback became active, counted as the recorder counts them.
    int frame = 0;
    int currIndex = 0;
    bool finished = false;
    /// While paused no touch is handed out, but the time runs on.
    bool paused = false;
    bool clearUIOnStart = true;
    /// Hands the due touches to the engine's input each frame.
    bool injectTouches = true;

    engine::Event<TouchPlayback&> OnPlaybackFinished;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    engine::Camera* overrideCamera() const override;
    std::vector<TouchData> touches() override;
    float GetTimeNow() const { return time; }
    engine::Camera* playbackCamera() const { return playbackCamera_.Get(); }

  private:
    engine::Ref<engine::Camera> playbackCamera_;
};

}  // namespace sy
