// Window canvases: fades, reversals, snaps and the delayed start, counted through the four hooks.
#include <gtest/gtest.h>

#include "core/routines/coroutine_runner.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"
#include "support/engine_fixture.h"
#include "ui/tweens/ui_show_hide_tween.h"
#include "ui/tweens/ui_text_animation.h"
#include "ui/windows/ui_window_canvas.h"

namespace {

using namespace sy;

// Counts how often a window canvas calls its four hooks, so the tests can tell which steps ran and
// which were skipped. The window fixture builds one hidden but active window and zeroes the
// counters; a test then starts a fade or snap, advances time in whole frames and compares
// counters, alpha and input flags. The tween fixture builds on it to slide one element, and the
// last test steps a text animation by hand.
class CountingWindow : public UIWindowCanvas {
  public:
    int willShow = 0, didShow = 0, willHide = 0, didHide = 0;

  protected:
    void WindowWillShow() override { ++willShow; }
    void WindowDidShow() override { ++didShow; }
    void WindowWillHide() override { ++willHide; }
    void WindowDidHide() override { ++didHide; }
};

class UIWindowCanvasTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        CoroutineRunner::CreateInstance();
        go = &engine::GameObject::Create("Window");
        engine::ui::RectTransform::Of(*go);
        window = &go->AddComponent<CountingWindow>();
        window->StartHidden();
        // Wipes whatever StartHidden counted, so a test sees only its own hides.
        window->didHide = 0;
        go->SetActive(true);  // a hidden window kept active so the test can drive it
        showEvents = hideEvents = 0;
        window->OnWindowWillShowChildren.Subscribe(go->id(), [this] { ++showEvents; });
        window->OnWindowWillHideChildren.Subscribe(go->id(), [this] { ++hideEvents; });
    }
    /// Frames of 1/60 s.
    void Seconds(float s) { eng().RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    float alpha() { return window->canvas().alpha; }

    engine::GameObject* go = nullptr;
    CountingWindow* window = nullptr;
    int showEvents = 0, hideEvents = 0;
};

TEST_F(UIWindowCanvasTest, FadeInRunsItsHooksInOrderAndArrivesAtFullAlpha) {
    window->FadeIn();
    EXPECT_TRUE(window->IsShowing());
    EXPECT_TRUE(window->IsFading());
    // Will-show, the child event and the input flags take effect inside the FadeIn call, before a
    // frame runs; only did-show waits for the fade's end.
    EXPECT_EQ(window->willShow, 1);
    EXPECT_EQ(showEvents, 1);
    EXPECT_TRUE(window->canvas().interactable);
    EXPECT_TRUE(window->canvas().blocksRaycasts);
    EXPECT_EQ(window->didShow, 0);
    Seconds(0.5f);
    EXPECT_FALSE(window->IsFading());
    EXPECT_EQ(window->didShow, 1);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    window->FadeIn();  // already showing: nothing
    EXPECT_EQ(window->willShow, 1);
    EXPECT_EQ(showEvents, 1);
}

TEST_F(UIWindowCanvasTest, HideInterruptedHalfWayByAShowRaisesEachHookTheRightNumberOfTimes) {
    window->SnapFadeIn();
    window->willShow = window->didShow = 0;
    showEvents = 0;
    window->FadeOut();  // 0.2 s
    EXPECT_EQ(window->willHide, 1);
    EXPECT_EQ(hideEvents, 1);
    // While it fades out the window absorbs touches but its controls do not react.
    EXPECT_TRUE(window->canvas().blocksRaycasts);
    EXPECT_FALSE(window->canvas().interactable);
    Seconds(0.1f);
    const float halfWay = alpha();
    EXPECT_GT(halfWay, 0.05f);
    EXPECT_LT(halfWay, 0.95f);
    window->FadeIn();
    EXPECT_EQ(window->willShow, 1);
    EXPECT_EQ(showEvents, 1);
    EXPECT_TRUE(window->canvas().interactable);
    // Rounds to one frame: 0.02 * 60 + 0.5 is 1.7, cut to 1. A show restarted from alpha 0 would
    // appear here as a drop.
    Seconds(0.02f);
    EXPECT_GE(alpha(), halfWay);  // climbs from where it was
    // Makes 13 frames since the turn, about 0.22 s: longer than a hide but under half a show. The
    // next 18 frames make 31, past the 27 that 0.45 s takes.
    Seconds(0.2f);
    EXPECT_LT(alpha(), 1.0f);  // over the whole 0.45 s of a show
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_EQ(window->willHide, 1);
    EXPECT_EQ(window->didHide, 0);  // the interrupted hide never arrives
    EXPECT_EQ(window->didShow, 1);
    EXPECT_EQ(hideEvents, 1);
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(UIWindowCanvasTest, ShowInterruptedByAHideNeverReachesDidShow) {
    window->FadeIn();
    Seconds(0.2f);
    window->FadeOut();
    // With the 12 frames before it this makes 36, past the 27 the show needed, so did-show is
    // dropped and not merely late.
    Seconds(0.4f);
    EXPECT_EQ(window->willShow, 1);
    EXPECT_EQ(window->didShow, 0);
    EXPECT_EQ(window->willHide, 1);
    EXPECT_EQ(window->didHide, 1);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_FALSE(go->activeSelf());  // deactivated after the hide
}

// Without keepEnabled a finished hide deactivates the object; here zero alpha and both cleared
// flags must make it inert instead.
TEST_F(UIWindowCanvasTest, KeepEnabledLeavesTheObjectActiveButInert) {
    window->keepEnabled = true;
    window->SnapFadeIn();
    window->FadeOut();
    Seconds(0.3f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_FALSE(window->canvas().interactable);
    EXPECT_FALSE(window->canvas().blocksRaycasts);
}

TEST_F(UIWindowCanvasTest, DeactivatedMidFadeSnapsToTheTarget) {
    window->FadeIn();
    Seconds(0.1f);
    // Six frames into the fade, deactivation completes it within the call: alpha jumps to its
    // target and did-show runs. IsShowing keeps reporting the window's state, not the object's.
    go->SetActive(false);
    EXPECT_FALSE(window->IsFading());
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_EQ(window->didShow, 1);
    EXPECT_TRUE(window->IsShowing());

    go->SetActive(true);
    window->FadeOut();
    Seconds(0.1f);
    go->SetActive(false);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(window->didHide, 1);
    EXPECT_FALSE(window->canvas().blocksRaycasts);
    EXPECT_FALSE(window->canvas().interactable);
}

TEST_F(UIWindowCanvasTest, ZeroLengthFadeCompletesInsideTheCall) {
    // No frame runs in this test, so did-show comes from within FadeIn itself and a caller cannot
    // count on it arriving later.
    window->canvasShowAlphaDuration = 0.0f;
    window->FadeIn();
    EXPECT_EQ(window->didShow, 1);
    EXPECT_FALSE(window->IsFading());
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

// FadeIn ignores a window that is already showing, but the snap does not: each call runs both
// hooks and raises the child event.
TEST_F(UIWindowCanvasTest, SnapFadeInOnAShownWindowRunsTheShowStepsAgain) {
    window->SnapFadeIn();
    window->SnapFadeIn();
    EXPECT_EQ(window->willShow, 2);
    EXPECT_EQ(window->didShow, 2);
    EXPECT_EQ(showEvents, 2);
}

TEST_F(UIWindowCanvasTest, DelayStartHiddenHidesAtTheNextUpdateUnlessShown) {
    engine::GameObject& other = engine::GameObject::Create("Other");
    auto& shown = other.AddComponent<CountingWindow>();
    // Only asks for a hide at the next update; the FadeIn below must cancel it, or the window
    // would vanish after being shown.
    shown.DelayStartHidden();
    shown.FadeIn();  // something shows it in the same frame
    window->SnapFadeIn();
    window->willShow = window->didShow = 0;
    window->SnapFadeOut();
    window->SetKeepEnabled(true);
    go->SetActive(true);
    // The window is hidden by state yet active, and alpha is forced back to 1 so that the 0 read
    // at the end proves the delayed hide ran.
    window->canvas().alpha = 1.0f;
    window->willHide = window->didHide = 0;
    window->DelayStartHidden();
    Seconds(0.05f);
    EXPECT_TRUE(shown.IsShowing());
    EXPECT_EQ(shown.didHide, 0);
    EXPECT_EQ(window->didHide, 1);
    // The delayed hide goes straight to its end: did-hide runs once and will-hide not at all.
    EXPECT_EQ(window->willHide, 0);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

TEST_F(UIWindowCanvasTest, HideChildrenHidesTweensWhileTheWindowStaysShown) {
    window->SnapFadeIn();
    engine::GameObject& panel = engine::GameObject::Create("Panel", &go->transform());
    engine::ui::RectTransform::Of(panel);
    auto& tween = panel.AddComponent<UIShowHideTween>();
    tween.hidePosition = engine::Vector2(0.0f, -300.0f);
    EXPECT_TRUE(tween.isShowing());
    // Reaches the panel because it is a child of the window, and leaves the window's own state
    // alone.
    window->HideChildren();
    EXPECT_FALSE(tween.isShowing());
    EXPECT_TRUE(window->IsShowing());
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(panel).anchoredPosition().y, -300.0f);
}

class UIShowHideTweenTest : public UIWindowCanvasTest {
  protected:
    void SetUp() override {
        UIWindowCanvasTest::SetUp();
        engine::GameObject& el = engine::GameObject::Create("Element");
        rect = &engine::ui::RectTransform::Of(el);
        tween = &el.AddComponent<UIShowHideTween>();
        tween->showPosition = engine::Vector2(0.0f, 0.0f);
        tween->hidePosition = engine::Vector2(0.0f, -100.0f);
        // Hidden before the subscriptions, so forcing the state adds nothing to the event counts.
        tween->ForceHide();
        tween->OnStartShow.Subscribe(el.id(), [this] { ++startShow; });
        tween->OnStartHide.Subscribe(el.id(), [this] { ++startHide; });
        tween->OnShowFinished.Subscribe(el.id(), [this] { ++showFinished; });
        tween->OnHideFinished.Subscribe(el.id(), [this] { ++hideFinished; });
    }
    engine::ui::RectTransform* rect = nullptr;
    UIShowHideTween* tween = nullptr;
    int startShow = 0, startHide = 0, showFinished = 0, hideFinished = 0;
};

TEST_F(UIShowHideTweenTest, HideDuringAShowGoesBackFromWhereItIsOverAFullHide) {
    tween->Show();
    Seconds(0.1f);
    const float y = rect->anchoredPosition().y;
    EXPECT_GT(y, -100.0f);
    EXPECT_LT(y, 0.0f);
    tween->Hide();
    EXPECT_EQ(startHide, 1);
    // Runs 12 of the hide's 18 frames; the 9 that follow finish it. The short time spent showing
    // does not shorten the way back.
    Seconds(0.2f);
    EXPECT_GT(rect->anchoredPosition().y, -100.0f);  // not there yet: a hide lasts 0.3 s
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -100.0f);
    EXPECT_EQ(startShow, 1);
    EXPECT_EQ(showFinished, 0);
    EXPECT_EQ(hideFinished, 1);
}

TEST_F(UIShowHideTweenTest, OvershootingEasingStopsExactlyAtTheShownPosition) {
    tween->positioningShowEasing = engine::EaseType::BackOut;
    tween->Show();
    // Starts below the element's whole path, so the first frame replaces it. BackOut swings past
    // its end before settling; sampling every frame would catch even one above 0.
    float highest = -1000.0f;
    for (int i = 0; i < 30; ++i) {
        eng().RunFrames(1);
        highest = std::max(highest, rect->anchoredPosition().y);
    }
    EXPECT_LE(highest, 0.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.0f);
    EXPECT_EQ(showFinished, 1);
}

TEST_F(UIShowHideTweenTest, ShowAndHideInTheSameDirectionDoNothing) {
    tween->Hide();
    EXPECT_EQ(startHide, 0);
    tween->Show();
    tween->Show();
    EXPECT_EQ(startShow, 1);
}

TEST(UITextAnimationTest, StepsThroughItsMessagesAndStopsAtTheLast) {
    // Declared before the engine, so it is destroyed after it and the data folder outlives its
    // user.
    testing_support::TempDir dir;
    engine::EngineConfig config;
    config.dataDir = dir.path();
    engine::Engine eng(config);
    engine::GameObject& go = engine::GameObject::Create("Text");
    auto& text = go.AddComponent<engine::ui::Text>();
    UITextAnimation anim;
    anim.text = &text;
    anim.messages = {{"one", 1.0f}, {"two", 1.0f}, {"three", 1.0f}};
    // One entry per half-second step: the text is empty at 0.5 and 1.0 s, "two" from 1.5 s and
    // "three" from 2.5 s. The first message is not written in this run, and the last one stays
    // without wrapping round.
    const char* expected[] = {"", "", "two", "two", "three", "three", "three", "three", "three", "three"};
    for (const char* e : expected) {
        anim.Update(0.5f);
        EXPECT_EQ(text.text(), e);
    }
    EXPECT_EQ(anim.currentFrame, 2);
}

}  // namespace
