// Slider, scrollbar (alone and bound to a scroll view) and input field, headless, driven by injected touches
// and typed text through the real event system.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/ui/controls/default_controls.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/selection_highlight.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/touch_input_module.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "ui_test_scene.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::Element;

/// The screen point at fraction `f` (0..1 on each axis) of a rectangle.
Vector2 At(const RectTransform& rt, Vector2 f) {
    // Corners 0 and 2 are diagonally opposite, bottom-left and top-right, and the multiply works
    // per axis, so {0.25, 0.5} on a 140 by 20 rectangle is 35 right and 10 up from the bottom-left
    // corner. The result can serve as a touch point because the canvas here is measured in screen
    // units; a turned rectangle would break the per-axis step.
    const auto c = rt.GetWorldCorners();
    return Vector2(c[0]) + (Vector2(c[2]) - Vector2(c[0])) * f;
}

// The helpers queue input and then run frames themselves, so a test can check the control on the
// next line. A helper that queued without a frame would leave the check looking at the state
// before the input.
class UiControlsTest : public ui_test::UiEventTest {
  protected:
    // Finger 0 is used throughout, so a test that leaves out the Ended call keeps that finger down
    // for whatever follows. Holding is done just that way: Began, then time, then Ended.
    void Touch(TouchPhase phase, Vector2 at) {
        Input::InjectTouch(engine::Touch{0, at, Vector2(0.0f), phase, 1});
        eng().RunFrames(1);
    }
    // Press and release get a frame each and share one point, so nothing moves in between and the
    // gesture cannot become a drag.
    void Tap(Vector2 at) {
        Touch(TouchPhase::Began, at);
        Touch(TouchPhase::Ended, at);
    }
    // This goes through the text queue and not the key queue, so characters such as "\b" arrive as
    // text. Arrows and shortcuts need Press or Chord instead.
    void Type(const std::string& utf8) {
        Input::QueueText(utf8);
        eng().RunFrames(1);
    }
    // The key goes up in a second frame, so it is no longer held when the next helper runs and a
    // repeated Press counts as a new one.
    void Press(Key k) {
        Input::QueueKey(k, true);
        eng().RunFrames(1);
        Input::QueueKey(k, false);
        eng().RunFrames(1);
    }
    /// `k` pressed while `held` is down (Ctrl+C, Shift+Left).
    void Chord(Key held, Key k) {
        // The modifier is queued ahead of the key, both before the frame runs, so it is already
        // down when the key is handled. The key is then released before the modifier.
        Input::QueueKey(held, true);
        Input::QueueKey(k, true);
        eng().RunFrames(1);
        Input::QueueKey(k, false);
        Input::QueueKey(held, false);
        eng().RunFrames(1);
    }
};

TEST_F(UiControlsTest, SliderFollowsTheFingerInEachDirection) {
    // The reversed directions measure from the other end: a press a quarter of the way from the
    // left on a RightToLeft slider reads 1 - 0.25 = 0.75. The axis that does not matter is held at
    // 0.5, the middle of the area.
    struct Case {
        Slider::Direction direction;
        Vector2 press;  // fraction of the slide area
        float expect;
    } cases[] = {{Slider::Direction::LeftToRight, {0.25f, 0.5f}, 0.25f},
                 {Slider::Direction::RightToLeft, {0.25f, 0.5f}, 0.75f},
                 {Slider::Direction::BottomToTop, {0.5f, 0.25f}, 0.25f},
                 {Slider::Direction::TopToBottom, {0.5f, 0.25f}, 0.75f}};
    for (const Case& c : cases) {
        Slider& slider = DefaultControls::CreateSlider(canvasObject->transform());
        RectTransform& rt = RectTransform::Of(slider.gameObject());
        // The slider as created is laid out to run sideways. A vertical one needs a tall rectangle
        // and a handle that stretches across the width and is 20 high, or the slide area would
        // have almost no length to press along.
        if (c.direction == Slider::Direction::BottomToTop || c.direction == Slider::Direction::TopToBottom) {
            rt.SetSizeDelta(Vector2(20, 160));
            slider.handleRect->SetAnchors(Vector2(0, 0), Vector2(1, 0));
            slider.handleRect->SetSizeDelta(Vector2(0, 20));
        }
        slider.direction = c.direction;
        Update();
        // Press fractions are taken of the handle's parent and not of the whole slider, since the
        // value runs over the area in which the handle slides. Measured on the slider, 0.25 would
        // miss the expected value by the margins at the ends.
        RectTransform& area = *slider.handleRect->parentRect();
        Touch(TouchPhase::Began, At(area, c.press));
        EXPECT_NEAR(slider.value(), c.expect, 0.01f) << static_cast<int>(c.direction);
        Touch(TouchPhase::Ended, At(area, c.press));
        // The next case creates its slider on the same canvas, so this one has to be gone at once
        // or both would compete for the touch.
        DestroyImmediate(&slider.gameObject());
    }
}

TEST_F(UiControlsTest, SliderDragsFromItsHandleWithoutAJumpAndFillsToTheValue) {
    Slider& slider = DefaultControls::CreateSlider(canvasObject->transform());
    std::vector<float> reported;
    // The list gets an entry for each change, whether it comes from code or from a finger. It is a
    // local captured by reference, so it has to outlive the changes made below.
    slider.onValueChanged.Subscribe(canvasObject->id(), [&](float v) { reported.push_back(v); });
    slider.SetValue(0.5f);
    Update();
    RectTransform& area = *slider.handleRect->parentRect();
    // Pressed 4 px right of the handle's centre: the value stays; dragged 28 px (a fifth of 140): +0.2.
    const Vector2 press = At(*slider.handleRect, {0.5f, 0.5f}) + Vector2(4, 0);
    Touch(TouchPhase::Began, press);
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    Touch(TouchPhase::Moved, press + Vector2(28, 0));
    EXPECT_NEAR(slider.value(), 0.7f, 0.001f);
    Touch(TouchPhase::Ended, press + Vector2(28, 0));
    // The value is carried by anchors, as fractions of the parent: the fill's right edge and the
    // handle both stand at 0.7, so they keep their place if the slider is resized.
    EXPECT_NEAR(slider.fillRect->anchorMax().x, 0.7f, 0.001f);
    EXPECT_NEAR(slider.handleRect->anchorMin().x, 0.7f, 0.001f);
    // The two reports are SetValue(0.5) and the drag to 0.7. The press in between left the value
    // alone, so it added none, and neither did the release.
    ASSERT_EQ(reported.size(), 2u);

    // Whole numbers over 0..10: a press at a third picks 3; the value set is clamped.
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    // A third of 0..10 is 3.33, which rounds to 3.
    Tap(At(area, {1.0f / 3.0f, 0.5f}));
    EXPECT_FLOAT_EQ(slider.value(), 3.0f);
    slider.SetValue(42);
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.0f);
}

TEST_F(UiControlsTest, ScrollbarDragsItsHandleAndPagesTowardsAHeldFinger) {
    Scrollbar& bar = DefaultControls::CreateScrollbar(canvasObject->transform());
    Update();
    eng().RunFrames(1);
    RectTransform& area = *bar.handleRect->parentRect();  // 140 wide; the handle 28
    // With the value at 0 the handle starts at the left end, so its right anchor equals its size:
    // 28 of 140 is 0.2.
    EXPECT_NEAR(bar.handleRect->anchorMax().x, 0.2f, 1e-5f);
    // Held at the far end: one page of the handle's size now, another after each repeat.
    Touch(TouchPhase::Began, At(area, {0.95f, 0.5f}));
    EXPECT_NEAR(bar.value(), 0.2f, 1e-5f);
    // The finger is still down, since no Ended was sent. The wait is long enough for one repeat
    // and too short for two, so the value goes from 0.2 to 0.4 and not to 0.6.
    eng().RunSeconds(0.35);
    EXPECT_NEAR(bar.value(), 0.4f, 1e-5f);
    Touch(TouchPhase::Ended, At(area, {0.95f, 0.5f}));
    // A full second would hold several repeats, so an unchanged value shows that lifting the
    // finger stopped the paging.
    eng().RunSeconds(1.0);
    EXPECT_NEAR(bar.value(), 0.4f, 1e-5f);
    // The handle dragged by 56 px of the 112 it can travel: half way further.
    const Vector2 on = At(*bar.handleRect, {0.5f, 0.5f});
    // The press lands on the handle, so it starts a drag and not a page. The value was 0.4, and 56
    // of 112 adds 0.5, which gives 0.9.
    Touch(TouchPhase::Began, on);
    Touch(TouchPhase::Moved, on + Vector2(28, 0));
    Touch(TouchPhase::Moved, on + Vector2(56, 0));
    Touch(TouchPhase::Ended, on + Vector2(56, 0));
    EXPECT_NEAR(bar.value(), 0.9f, 0.01f);
    // Three steps leave the values 0, 0.5 and 1. The nearest to 0.9 is 1, and the bar takes it
    // without further input.
    bar.SetNumberOfSteps(3);
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
}

TEST_F(UiControlsTest, ScrollViewAndItsScrollbarMoveEachOther) {
    RectTransform& view = Element(*canvasObject, "view", {0, 0}, {0, 0}, {300, 200}, {100, 100}, {0, 0});
    view.gameObject().AddComponent<ui::Image>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // Without inertia the content moves just by what the bar or the test sets, so positions can be
    // compared exactly.
    scroll.inertia = false;
    RectTransform& viewport = Element(view.gameObject(), "viewport", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 1});
    // The content hangs from the viewport's top edge with its pivot there, so its anchored y is
    // the distance scrolled: 0 at the top and 800 - 200 = 600 at the bottom.
    RectTransform& content =
        Element(viewport.gameObject(), "content", {0, 1}, {1, 1}, {0, 800}, {0, 0}, {0, 1});
    scroll.viewport = &viewport;
    scroll.content = &content;
    Scrollbar& bar = DefaultControls::CreateScrollbar(view.transform());
    RectTransform& barRect = RectTransform::Of(bar.gameObject());
    // The bar is stretched along the view's right edge, 20 wide. Together with the spacing of 4 it
    // takes the 24 units that the viewport gives up.
    barRect.SetAnchors(Vector2(1, 0), Vector2(1, 1));
    barRect.SetPivot(Vector2(1, 0.5f));
    barRect.SetSizeDelta(Vector2(20, 0));
    barRect.SetAnchoredPosition(Vector2(0, 0));
    // BottomToTop puts value 1 at the upper end, which matches a view scrolled to its top.
    bar.direction = Scrollbar::Direction::BottomToTop;
    scroll.verticalScrollbar = &bar;
    scroll.verticalScrollbarVisibility = ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport;
    scroll.verticalScrollbarSpacing = 4;
    Update();
    eng().RunFrames(1);
    // At the top: value 1; a quarter of the content shows; the viewport leaves the bar and the gap.
    EXPECT_NEAR(bar.size(), 0.25f, 1e-4f);
    EXPECT_NEAR(bar.value(), 1.0f, 1e-4f);
    EXPECT_NEAR(viewport.rect().width, 300.0f - 24.0f, 1e-3f);

    bar.SetValue(0.0f);  // to the bottom: the content's last 200 units show
    EXPECT_NEAR(content.anchoredPosition().y, 600.0f, 0.01f);
    // Now the content is moved and the bar has to follow: 300 of 600 is half way. The bar picks
    // this up during a frame, so one is run before the check.
    content.SetAnchoredPosition(Vector2(0, 300));
    eng().RunFrames(1);
    EXPECT_NEAR(bar.value(), 0.5f, 1e-4f);

    // Content that fits: the bar hides and the viewport takes the whole view.
    content.SetSizeDelta(Vector2(0, 150));
    // The offset is cleared along with the size, as 300 would lie far beyond the end of content
    // only 150 high in a view of 200.
    content.SetAnchoredPosition(Vector2(0, 0));
    eng().RunFrames(1);
    EXPECT_FALSE(bar.gameObject().activeSelf());
    EXPECT_NEAR(viewport.rect().width, 300.0f, 1e-3f);
}

// Adds an input field and a record of its events. Each onValueChanged text goes to values and each
// onEndEdit text to ended, so a test can check what was reported and how many times.
class UiInputFieldTest : public UiControlsTest {
  protected:
    void SetUp() override {
        // The base set-up has to come first, because it provides the canvas that the field is
        // created under and whose id the subscriptions use.
        UiControlsTest::SetUp();
        field = &DefaultControls::CreateInputField(canvasObject->transform());
        field->onValueChanged.Subscribe(canvasObject->id(),
                                        [this](const std::string& t) { values.push_back(t); });
        field->onEndEdit.Subscribe(canvasObject->id(), [this](const std::string& t) { ended.push_back(t); });
        // The clipboard is static and outlives a test, so it is reset here and again in TearDown
        // to keep copied text from reaching other tests.
        Clipboard::Reset();
        Update();
    }
    void TearDown() override {
        Clipboard::Reset();
        UiControlsTest::TearDown();
    }
    /// The boxes drawn over the selection.
    std::vector<Rect> Highlight() {
        // The highlight is looked up by type among the field's direct children. A field without
        // one and a highlight with no boxes both give an empty list, so a caller cannot tell them
        // apart.
        for (Transform* child : field->transform().children()) {
            if (auto* h = child->gameObject().GetComponent<SelectionHighlight>()) return h->rects();
        }
        return {};
    }
    Vector2 Middle() { return At(RectTransform::Of(field->gameObject()), {0.5f, 0.5f}); }

    InputField* field = nullptr;
    std::vector<std::string> values, ended;
};

TEST_F(UiInputFieldTest, TypingEditsAtTheCaretAndReturnEndsOnce) {
    EXPECT_TRUE(field->placeholder->enabled());
    Type("abc");
    EXPECT_EQ(field->text(), "");  // not focused: typing goes nowhere
    Tap(Middle());
    ASSERT_TRUE(field->isFocused());
    // The é takes two bytes in UTF-8, yet editing goes by characters: two backspaces remove "lo"
    // whole, and the positions below count é as one.
    Type("héllo");
    EXPECT_EQ(field->text(), "héllo");
    EXPECT_EQ(field->textComponent->text(), "héllo");
    EXPECT_FALSE(field->placeholder->enabled());
    Type("\b\b");
    EXPECT_EQ(field->text(), "hél");
    // Two steps left take the caret from 3 to 1, so the X goes in after the h and the caret ends
    // behind it at 2.
    Press(Key::Left);
    Press(Key::Left);
    Type("X");
    EXPECT_EQ(field->text(), "hXél");
    EXPECT_EQ(field->caretPosition(), 2);
    EXPECT_EQ(values.back(), "hXél");
    // Return ends the edit once and does not open it again through the submit it also is.
    Input::QueueText("\n");
    // The line break as text and the key press arrive in the same frame. The key then stays down
    // for a second frame, which gives a late submit the chance to reopen the field before the
    // check.
    Input::QueueKey(Key::Return, true);
    eng().RunFrames(2);
    Input::QueueKey(Key::Return, false);
    eng().RunFrames(1);
    EXPECT_FALSE(field->isFocused());
    // Comparing the whole list checks the count as well as the text: a second end of the edit
    // would add another entry.
    EXPECT_EQ(ended, std::vector<std::string>{"hXél"});
}

TEST_F(UiInputFieldTest, BackRestoresTheTextAndATapElsewhereEndsTheEdit) {
    field->SetText("keep");
    Tap(Middle());
    // The middle of the field lies to the right of the short text, so the tap put the caret at the
    // end and the letters are appended.
    Type("ing");
    EXPECT_EQ(field->text(), "keeping");
    Press(Key::Escape);
    EXPECT_FALSE(field->isFocused());
    // The text goes back to what it was when the edit began, and onEndEdit still fires, carrying
    // the restored "keep" and not "keeping".
    EXPECT_EQ(field->text(), "keep");
    EXPECT_EQ(ended, std::vector<std::string>{"keep"});

    Tap(Middle());
    Type("!");
    // Losing focus ends the edit like Return does and keeps what was typed, in contrast to Escape
    // above.
    Tap(Vector2(20, 20));  // on nothing
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "keep!");
}

TEST_F(UiInputFieldTest, TapPlacesTheCaretAndACaretIsDrawnWhileFocused) {
    field->SetText("abcdef");
    Tap(Middle());
    EXPECT_EQ(field->caretPosition(), 6);
    const RectTransform& label = field->textComponent->rectTransform();
    Tap(At(label, {0.0f, 0.5f}));  // left of the first letter
    EXPECT_EQ(field->caretPosition(), 0);
    Type("_");
    EXPECT_EQ(field->text(), "_abcdef");
    int carets = 0;
    // Taps and typing have moved the caret several times by now. Counting the children by name
    // shows that one caret object is reused and not added to.
    for (Transform* child : field->textComponent->transform().children())
        carets += child->gameObject().name == "Caret" ? 1 : 0;
    EXPECT_EQ(carets, 1);
}

TEST_F(UiInputFieldTest, ContentTypesAndLimitFilterWhatIsTyped) {
    // A limit of 0 means no limit. For IntegerNumber "-12a-3.4" keeps the leading minus and drops
    // the letter, the second minus and the point, leaving "-1234". DecimalNumber keeps the first
    // point alone. Password changes what is shown, not the stored text.
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* text;
        const char* shown;
    } cases[] = {
        {InputField::ContentType::Standard, 0, "a b\tc", "a bc", "a bc"},
        {InputField::ContentType::IntegerNumber, 0, "-12a-3.4", "-1234", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "1.2.3x", "1.23", "1.23"},
        {InputField::ContentType::Alphanumeric, 0, "a b!c9", "abc9", "abc9"},
        {InputField::ContentType::Password, 0, "s3cr", "s3cr", "****"},
        {InputField::ContentType::Standard, 3, "abcdef", "abc", "abc"},
    };
    for (const Case& c : cases) {
        // The text is emptied and the rules are changed while the field is not being edited, so
        // each case filters from a clean start. The tap at the end of the loop takes the focus
        // away for the next round.
        field->SetText("");
        field->contentType = c.type;
        field->characterLimit = c.limit;
        Tap(Middle());
        ASSERT_TRUE(field->isFocused());
        Type(c.typed);
        EXPECT_EQ(field->text(), c.text) << c.typed;
        EXPECT_EQ(field->textComponent->text(), c.shown) << c.typed;
        Tap(Vector2(20, 20));
    }
}

TEST_F(UiInputFieldTest, ShiftArrowsSelectAndTypingReplacesTheSelection) {
    field->SetText("abcdef");
    Tap(Middle());
    Chord(Key::LeftShift, Key::Left);
    Chord(Key::LeftShift, Key::Left);
    EXPECT_EQ(field->selectedText(), "ef");
    // The anchor stays at 6, where the selection began, while the caret moves to 4, so the caret
    // can be the lower end of the range.
    EXPECT_EQ(field->selectionAnchorPosition(), 6);
    EXPECT_EQ(field->caretPosition(), 4);
    const std::vector<Rect> boxes = Highlight();
    ASSERT_EQ(boxes.size(), 1u);
    // The selection covers characters 4 and 5, so the single box runs from the left edge of e to
    // the right edge of f.
    const auto& chars = field->textComponent->cachedTextGenerator().characters();
    EXPECT_NEAR(boxes[0].xMin(), chars[4].cursorPos.x, 1e-3f);
    EXPECT_NEAR(boxes[0].xMax(), chars[5].cursorPos.x + chars[5].width, 1e-3f);

    Type("X");
    EXPECT_EQ(field->text(), "abcdX");
    EXPECT_FALSE(field->hasSelection());
    EXPECT_TRUE(Highlight().empty());
    // An arrow without Shift drops a selection at the side it points to.
    Chord(Key::LeftShift, Key::Left);
    Chord(Key::LeftShift, Key::Left);
    // The range is 3 to 5 with the caret at 3. Right goes to the end of the range, 5, and not one
    // step on from the caret, which would be 4.
    Press(Key::Right);
    EXPECT_EQ(field->caretPosition(), 5);
    EXPECT_FALSE(field->hasSelection());

    Chord(Key::LeftControl, Key::A);
    EXPECT_EQ(field->selectedText(), "abcdX");
    // With a selection, backspace removes the whole of it and not a single character.
    Type("\b");
    EXPECT_EQ(field->text(), "");
}

TEST_F(UiInputFieldTest, CopyCutAndPasteGoThroughTheClipboard) {
    field->SetText("hello world");
    Tap(Middle());
    Chord(Key::LeftControl, Key::A);
    Chord(Key::LeftControl, Key::C);
    EXPECT_EQ(Clipboard::GetText(), "hello world");
    EXPECT_EQ(field->text(), "hello world");

    // Right drops the full selection and leaves the caret at 11, so five steps back with Shift
    // select "world" and not a part of the old range.
    Press(Key::Right);
    for (int i = 0; i < 5; ++i)
        Chord(Key::LeftShift, Key::Left);
    Chord(Key::LeftControl, Key::X);
    EXPECT_EQ(Clipboard::GetText(), "world");
    EXPECT_EQ(field->text(), "hello ");

    // The pair "\r\n" becomes one space, not two. The 14 characters pasted at position 6 therefore
    // leave the caret at 20.
    Clipboard::SetText("big\r\nwide world");
    Chord(Key::LeftControl, Key::V);
    EXPECT_EQ(field->text(), "hello big wide world") << "a single line takes line breaks as spaces";
    EXPECT_EQ(field->caretPosition(), 20);
    EXPECT_EQ(values.back(), "hello big wide world");
}

TEST_F(UiInputFieldTest, PasteKeepsToTheContentTypeAndLimitAndPasswordsStayPut) {
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 4;
    Tap(Middle());
    // The filter runs before the limit: without the x and the line break "-12345" is left, and
    // four characters of that are "-123". Cutting first would have given "-12".
    Clipboard::SetText("-1x2\n345");
    Chord(Key::LeftControl, Key::V);
    EXPECT_EQ(field->text(), "-123");
    Clipboard::SetText("abc");
    Chord(Key::LeftControl, Key::A);
    Chord(Key::LeftControl, Key::V);
    EXPECT_EQ(field->text(), "-123") << "nothing that fits: the selection stays";
    EXPECT_EQ(field->selectedText(), "-123");
    Tap(Vector2(20, 20));

    field->contentType = InputField::ContentType::Password;
    // The limit of 4 from the first half is lifted, as the password has six characters.
    field->characterLimit = 0;
    field->SetText("s3cret");
    // A known text is put on the clipboard first, so a copy or cut that went through would be seen
    // to replace it. Everything is selected below, so both had something to take.
    Clipboard::SetText("before");
    Tap(Middle());
    Chord(Key::LeftControl, Key::A);
    Chord(Key::LeftControl, Key::C);
    Chord(Key::LeftControl, Key::X);
    EXPECT_EQ(Clipboard::GetText(), "before");
    EXPECT_EQ(field->text(), "s3cret");
}

}  // namespace
