/*
 * Polls the screen once on Awake and then on every Update, raising the shared event when size or
 * orientation differs from the last reading. The static getters answer from the registered
 * manager, or straight from the screen without one.
 */
#include "core/device/screen_manager.h"

#include "core/utils/action_utils.h"

namespace sy {

int ScreenManager::Width() {
    const ScreenManager* m = instance();
    return m ? m->width_ : engine::Screen::width();
}

int ScreenManager::Height() {
    const ScreenManager* m = instance();
    return m ? m->height_ : engine::Screen::height();
}

float ScreenManager::AspectRatio() {
    if (const ScreenManager* m = instance()) return m->aspectRatio_;
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

engine::Event<int, int, float>& ScreenManager::OnScreenSizeChanged() {
    static engine::Event<int, int, float> event;
    return event;
}

void ScreenManager::Awake() {
    SingletonBehaviour::Awake();
    aspectRatio_ = 0.0f;
    // No real screen has this size, so the first ReadScreen raises the event.
    width_ = -1;
    height_ = -1;
    ReadScreen();
}

void ScreenManager::Update() {
    ReadScreen();
}

void ScreenManager::ReadScreen() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    const engine::ScreenOrientation o = engine::Screen::orientation();
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    // Raised before the fields are stored: listeners find the new size in the arguments, while the
    // fields still hold the previous reading.
    if (w != width_ || h != height_ || o != orientation_)
        ActionUtils::CallSafe(OnScreenSizeChanged(), w, h, aspect);
    width_ = w;
    height_ = h;
    aspectRatio_ = aspect;
    orientation_ = o;
}

}  // namespace sy
