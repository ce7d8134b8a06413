#pragma once
// Small helpers for UI tests: a canvas at a given screen size and child elements under it.
#include <string>

#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/touch_input_module.h"
#include "support/engine_fixture.h"

namespace ui_test {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

/// An element under `parent`, anchored at `anchorMin`..`anchorMax` with the given size delta and position.
inline RectTransform& Element(GameObject& parent, const std::string& name, Vector2 anchorMin,
                              Vector2 anchorMax, Vector2 sizeDelta, Vector2 position = Vector2(0.0f),
                              Vector2 pivot = Vector2(0.5f)) {
    GameObject& go = GameObject::Create(name, &parent.transform());
    go.layer = engine::ui::UI_LAYER;
    RectTransform& rt = RectTransform::Of(go);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(sizeDelta);
    rt.SetAnchoredPosition(position);
    return rt;
}

/// An engine with an overlay canvas over a screen of `width` x `height` pixels.
class UiTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetScreen(1280, 720);
        canvasObject = &GameObject::Create("Canvas");
        canvasObject->layer = engine::ui::UI_LAYER;
        canvas = &canvasObject->AddComponent<engine::ui::Canvas>();
    }
    void SetScreen(int w, int h) { engine::Screen::SetSize(w, h); }
    void Update() { engine::ui::Canvas::ForceUpdateCanvases(); }

    GameObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};

/// The same with the event system running over the canvas, fed by injected touches.
class UiEventTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Input::Reset();
        canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
        GameObject& es = GameObject::Create("EventSystem");
        es.AddComponent<engine::ui::TouchInputModule>();
        es.AddComponent<engine::ui::EventSystem>();
        Update();
    }
    void TearDown() override {
        engine::Input::Reset();
        UiTest::TearDown();
    }
};

}  // namespace ui_test
