// Event delivery by injected touches, headless: the real event system, ray casters and input module.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/touch_input_module.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rect_mask.h"
#include "ui_test_scene.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::Element;

class UiEventsTest : public ui_test::UiEventTest {
  protected:
    // Each finger number is a touch of its own, so tests can have several down at once by passing
    // different numbers. The frame run here delivers the event before the call returns.
    void Touch(TouchPhase phase, Vector2 at, int finger = 0) {
        Input::InjectTouch(engine::Touch{finger, at, Vector2(0.0f), phase, 1});
        eng().RunFrames(1);
    }
    Button& MakeButton(GameObject& parent, const std::string& name, Rect r, int& clicks) {
        // Anchors and pivot are all at the bottom-left, so r.x and r.y are the distance from the
        // parent's bottom-left corner to the button's. The image gives the button a surface that a
        // touch can hit.
        RectTransform& rt = Element(parent, name, {0, 0}, {0, 0}, {r.width, r.height}, {r.x, r.y}, {0, 0});
        rt.gameObject().AddComponent<ui::Image>();
        Button& b = rt.gameObject().AddComponent<Button>();
        // The counter is kept by reference, so it must live as long as the button can be clicked.
        // Several buttons may share one.
        b.onClick.Subscribe(rt.gameObject().id(), [&clicks] { ++clicks; });
        return b;
    }
};

TEST_F(UiEventsTest, TapOnAButtonClicksOnce) {
    int clicks = 0;
    MakeButton(*canvasObject, "button", Rect{100, 100, 200, 80}, clicks);
    // The button covers 100..300 by 100..180. Press and release are a few units apart but both
    // inside, and such a small slip still counts as a click.
    Touch(TouchPhase::Began, {150, 130});
    Touch(TouchPhase::Ended, {152, 131});
    EXPECT_EQ(clicks, 1);
    // Released somewhere else: no click.
    Touch(TouchPhase::Began, {150, 130});
    Touch(TouchPhase::Ended, {500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, PressDragReleaseOverAScrollViewScrollsAndDoesNotClick) {
    RectTransform& view = Element(*canvasObject, "view", {0, 0}, {0, 0}, {300, 200}, {100, 100}, {0, 0});
    view.gameObject().AddComponent<ui::Image>();
    view.gameObject().AddComponent<RectMask>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // Without inertia the content stops where the finger left it, so the distance can be compared
    // after the release.
    scroll.inertia = false;
    RectTransform& content = Element(view.gameObject(), "content", {0, 1}, {1, 1}, {0, 800}, {0, 0}, {0, 1});
    scroll.content = &content;
    int clicks = 0;
    for (int i = 0; i < 10; ++i)
        MakeButton(content.gameObject(), "row" + std::to_string(i), Rect{10, -80.0f * (i + 1), 280, 70},
                   clicks);
    Update();
    const float before = content.anchoredPosition().y;
    Touch(TouchPhase::Began, {200, 250});
    for (int step = 1; step <= 5; ++step)
        Touch(TouchPhase::Moved, {200, 250.0f + 20.0f * step});
    Touch(TouchPhase::Ended, {200, 350});
    EXPECT_EQ(clicks, 0);
    // The drag begins at the first step, which crossed the threshold: the content follows the 80 px after it.
    EXPECT_NEAR(content.anchoredPosition().y - before, 80.0f, 1.0f);
    // The content can scroll 800 - 200 = 600 units and has moved about 80, so the position is
    // strictly between the two ends.
    EXPECT_GT(scroll.normalizedPosition().y, 0.0f);
    EXPECT_LT(scroll.normalizedPosition().y, 1.0f);
}

TEST_F(UiEventsTest, ElasticScrollSpringsBackPastTheTop) {
    RectTransform& view = Element(*canvasObject, "view", {0, 0}, {0, 0}, {300, 200}, {100, 100}, {0, 0});
    view.gameObject().AddComponent<ui::Image>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    RectTransform& content = Element(view.gameObject(), "content", {0, 1}, {1, 1}, {0, 800}, {0, 0}, {0, 1});
    scroll.content = &content;
    // Inertia keeps its default here, unlike in the test above. The finger goes down by 100 in two
    // moves while the content is at its top, where it has nowhere to scroll.
    Touch(TouchPhase::Began, {200, 250});
    Touch(TouchPhase::Moved, {200, 200});
    Touch(TouchPhase::Moved, {200, 150});
    // Pulled down past the top: the content lags the finger (rubber band).
    EXPECT_LT(content.anchoredPosition().y, 0.0f);
    EXPECT_GT(content.anchoredPosition().y, -100.0f);
    Touch(TouchPhase::Ended, {200, 150});
    // The spring works over time after the release, so frames have to pass before the content is
    // back at 0.
    eng().RunSeconds(1.0);
    EXPECT_NEAR(content.anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(UiEventsTest, ClickPassesThroughACanvasGroupThatBlocksNothing) {
    int clicks = 0;
    MakeButton(*canvasObject, "button", Rect{100, 100, 200, 80}, clicks);
    // The cover is created after the button and fills the canvas, so it lies on top and would take
    // the touch first.
    RectTransform& cover = Element(*canvasObject, "cover", {0, 0}, {1, 1}, {0, 0});
    cover.gameObject().AddComponent<ui::Image>().SetColor(Color(0, 0, 0, 0.3f));
    auto& group = cover.gameObject().AddComponent<CanvasGroup>();
    // The group takes the cover out of hit testing though it is still drawn, so the press reaches
    // the button below.
    group.blocksRaycasts = false;
    Touch(TouchPhase::Began, {150, 130});
    Touch(TouchPhase::Ended, {150, 130});
    EXPECT_EQ(clicks, 1);
    // With blocking on again the same tap ends at the cover, and the count stays at 1.
    group.blocksRaycasts = true;
    Touch(TouchPhase::Began, {150, 130});
    Touch(TouchPhase::Ended, {150, 130});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, NonInteractableGroupDisablesTheButton) {
    int clicks = 0;
    Button& b = MakeButton(*canvasObject, "button", Rect{100, 100, 200, 80}, clicks);
    // The group sits on the canvas object and not on the button, so the button has to take the
    // setting from a parent. The frame after it lets the button change state before it is checked.
    canvasObject->AddComponent<CanvasGroup>().interactable = false;
    eng().RunFrames(1);
    EXPECT_EQ(b.currentSelectionState(), SelectionState::Disabled);
    Touch(TouchPhase::Began, {150, 130});
    Touch(TouchPhase::Ended, {150, 130});
    EXPECT_EQ(clicks, 0);
}

/// Counts what reaches it.
class Recorder final : public Behaviour,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
  public:
    // The counts are for all fingers together, which is how the test sees an event that was
    // delivered twice.
    int downs = 0, ups = 0, clicks = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerUp(PointerEventData&) override { ++ups; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

TEST_F(UiEventsTest, EachFingerLiftEndsOnce) {
    // The pad fills the canvas, so both fingers land on the same object.
    RectTransform& rt = Element(*canvasObject, "pad", {0, 0}, {1, 1}, {0, 0});
    rt.gameObject().AddComponent<ui::Image>();
    auto& rec = rt.gameObject().AddComponent<Recorder>();
    Touch(TouchPhase::Began, {100, 100}, 1);
    Touch(TouchPhase::Began, {300, 300}, 2);
    // Finger 2 moves 20 units while down. The pad handles no drags, so its lift is still expected
    // to count as a click.
    Touch(TouchPhase::Moved, {320, 300}, 2);
    Touch(TouchPhase::Ended, {100, 100}, 1);
    // Finger 2 is still down during these frames. They would show a lift of finger 1 being
    // reported again, or finger 2 being released along with it.
    eng().RunFrames(3);
    Touch(TouchPhase::Ended, {320, 300}, 2);
    eng().RunFrames(3);
    EXPECT_EQ(rec.downs, 2);
    EXPECT_EQ(rec.ups, 2);
    EXPECT_EQ(rec.clicks, 2);
}

TEST_F(UiEventsTest, PressedButtonTintsItsGraphicAndToggleGroupKeepsOneOn) {
    int clicks = 0;
    Button& b = MakeButton(*canvasObject, "button", Rect{100, 100, 200, 80}, clicks);
    // With no fade the tint has its final colour in the same frame, so it can be compared
    // directly.
    b.colors.fadeDuration = 0.0f;
    Touch(TouchPhase::Began, {150, 130});
    EXPECT_EQ(b.currentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(b.targetGraphic->tint(), b.colors.pressedColor);
    Touch(TouchPhase::Ended, {150, 130});
    // After the lift the button stays selected and does not return to Normal.
    EXPECT_EQ(b.currentSelectionState(), SelectionState::Selected);

    auto& group = canvasObject->AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        RectTransform& rt = Element(*canvasObject, "t" + std::to_string(i), {0, 0}, {0, 0}, {50, 50},
                                    {400.0f + 60.0f * i, 400}, {0, 0});
        rt.gameObject().AddComponent<ui::Image>();
        toggles[i] = &rt.gameObject().AddComponent<Toggle>();
        toggles[i]->SetGroup(&group);
    }
    toggles[0]->SetIsOn(true);
    Touch(TouchPhase::Began, {530, 420});
    Touch(TouchPhase::Ended, {530, 420});
    // The first toggle was never touched: the group switched it off when the third came on.
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // Tapping the one that is on leaves it on: the group must keep one.
    Touch(TouchPhase::Began, {530, 420});
    Touch(TouchPhase::Ended, {530, 420});
    EXPECT_TRUE(toggles[2]->isOn());
}

TEST_F(UiEventsTest, OnlyAMouseOverTheWindowHovers) {
    int clicks = 0;
    // In the corner where a mouse that never came would be.
    Button& b = MakeButton(*canvasObject, "button", Rect{0, 0, 200, 80}, clicks);
    // Nothing has been queued for the mouse, so no hover may come from a position it merely starts
    // with.
    eng().RunFrames(2);
    EXPECT_FALSE(Input::mousePresent());
    EXPECT_EQ(b.currentSelectionState(), SelectionState::Normal);

    // The point lies inside the 200 by 80 button, so the move alone is enough to highlight it,
    // without a press.
    Input::QueueMouseMove({20, 20});
    eng().RunFrames(1);
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_EQ(b.currentSelectionState(), SelectionState::Highlighted);

    // Gone off the window where it stood: the button hears it leave.
    Input::QueueMouseLeave();
    // No move is queued with the leave, so the last position is still over the button. The
    // highlight has to end because the mouse is gone, not because of where it was.
    eng().RunFrames(1);
    EXPECT_FALSE(Input::mousePresent());
    EXPECT_EQ(b.currentSelectionState(), SelectionState::Normal);
    // Entering and leaving must not count as a click.
    EXPECT_EQ(clicks, 0);
}

}  // namespace
