#pragma once
// A canvas on which tests put buttons carrying the component under test, with the platform hooks and the
// automated player's switch put back after each test.
#include <type_traits>

#include "engine/platform/platform_services.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test_scene.h"
#include "ui/events/ui_platform_hooks.h"

namespace ui_test {

class UiButtonTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        sy::UIPlatformHooks::Get().autoPlayRunning = [this] { return autoPlay; };
    }
    void TearDown() override {
        sy::UIPlatformHooks::Reset();
        engine::PlatformServices::Reset();
        UiTest::TearDown();
    }
    /// A button under the canvas with a T on it (the button itself for T = Button), after one frame.
    template <typename T>
    T& OnButton(const char* name) {
        GameObject& go = Element(*canvasObject, name, {0, 0}, {0, 0}, {50, 50}).gameObject();
        go.AddComponent<engine::ui::Image>();
        auto& button = go.AddComponent<engine::ui::Button>();
        if constexpr (std::is_same_v<T, engine::ui::Button>) {
            return button;
        } else {
            T& t = go.AddComponent<T>();
            eng().RunFrames(1);
            return t;
        }
    }
    static void Click(engine::Component& c) { c.GetComponent<engine::ui::Button>()->onClick.Invoke(); }

    bool autoPlay = false;
};

}  // namespace ui_test
