#pragma once
// A canvas over a 1280x720 screen whose event system takes its touches through the game's multi-touch
// module; touches are injected into the module frame by frame.
#include "engine/ui/ui_test_scene.h"
#include "ui/input/multi_touch_input_module.h"

namespace ui_test {

class UiTouchTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Input::Reset();
        canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
        GameObject& es = GameObject::Create("EventSystem");
        module = &es.AddComponent<sy::MultiTouchInputModule>();
        module->setUsingOverriddenTouches(true);
        system = &es.AddComponent<engine::ui::EventSystem>();
        Update();
    }
    void TearDown() override {
        engine::Input::Reset();
        UiTest::TearDown();
    }
    /// Injects these touches for one frame and runs it.
    void Frame(std::initializer_list<sy::FakedTouch> touches) {
        for (const auto& t : touches)
            module->AddTouch(t);
        eng().RunFrames(1);
    }
    static sy::FakedTouch T(int finger, engine::TouchPhase phase, Vector2 at) {
        sy::FakedTouch t;
        t.fingerId = finger;
        t.phase = phase;
        t.position = t.rawPosition = at;
        return t;
    }
    sy::MultiTouchInputModule* module = nullptr;
    engine::ui::EventSystem* system = nullptr;
};

}  // namespace ui_test
