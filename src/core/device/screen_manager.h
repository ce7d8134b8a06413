#pragma once
// ScreenManager: the screen's width, height, aspect ratio and orientation, read once a frame, with a
// static event raised whenever one of them changed.
#include "core/singletons/singleton_behaviour.h"
#include "engine/app/screen.h"
#include "engine/event/event.h"

namespace sy {

class ScreenManager : public SingletonBehaviour<ScreenManager> {
  public:
    static constexpr const char* kResourceName = "ScreenManager";

    /// The registered manager's last read values; without one, the screen's values now.
    static int Width();
    static int Height();
    static float AspectRatio();

    /// Raised with width, height and aspect ratio when the size or orientation changed (and on creation).
    static engine::Event<int, int, float>& OnScreenSizeChanged();

    int width() const { return width_; }
    int height() const { return height_; }
    float aspectRatio() const { return aspectRatio_; }
    engine::ScreenOrientation orientation() const { return orientation_; }

    void Update() override;

  protected:
    void Awake() override;

  private:
    void ReadScreen();

    float aspectRatio_ = 0.0f;
    int width_ = -1;
    int height_ = -1;
    engine::ScreenOrientation orientation_ = engine::ScreenOrientation::Portrait;
};

}  // namespace sy
