/*
 * Keeps the text twice, as code points for editing and as UTF-8 for callers, and turns typing,
 * keys and pointer events into edits of it. Edits end in Replace, which re-encodes the text,
 * clamps caret and anchor, refreshes the label and raises the change event if asked. Activation
 * creates the caret and selection graphics; while focused, Update takes typing, then keys, then
 * places both graphics from the label's generated characters. Caret and anchor are positions
 * between characters, from 0 to the length, and the selection lies between them.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/type_registry.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/text/font.h"
#include "engine/time/time.h"
#include "engine/ui/controls/selection_highlight.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(InputField);

namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// ASCII only, so an alphanumeric field refuses accented letters.
bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

/// A graphic of the edit (the caret, the selection) under `parent`: pointer rays pass through it.
template <typename G>
G& AddMark(Transform& parent, const char* name, const Color& color) {
    GameObject& go = GameObject::Create(name, &parent);
    go.layer = UI_LAYER;
    G& g = go.AddComponent<G>();
    g.raycastTarget = false;
    g.SetColor(color);
    return g;
}

}  // namespace

// Focus and the caret and selection objects are left out: a field destroys its own marks when its
// edit ends, so two fields must not share them.
InputField::InputField(const InputField& other)
    : Selectable(other),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      contentType(other.contentType),
      lineType(other.lineType),
      characterLimit(other.characterLimit),
      readOnly(other.readOnly),
      caretBlinkRate(other.caretBlinkRate),
      caretWidth(other.caretWidth),
      caretColor(other.caretColor),
      chars_(other.chars_),
      text_(other.text_) {}

InputField::~InputField() = default;

// Judges `c` as if inserted before index `pos` of `text`, which must already lack any selection
// being replaced.
bool InputField::IsValidChar(const std::u32string& text, int pos, char32_t c) const {
    // The line type alone decides on a break, ahead of the control character test that would
    // refuse it.
    if (c == U'\n') return lineType == LineType::MultiLineNewline;
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber: {
            // Nothing may go in front of a leading minus: in "-5" a 7 is refused at 0 but accepted
            // at 1, giving "-75".
            if (IsDigit(c)) return !(pos == 0 && !text.empty() && text[0] == U'-');
            if (c == U'-') return pos == 0 && text.find(U'-') == std::u32string::npos;
            if (c == U'.' && contentType == ContentType::DecimalNumber)
                return text.find(U'.') == std::u32string::npos &&
                       !(pos == 0 && !text.empty() && text[0] == U'-');
            return false;
        }
    }
    return false;
}

void InputField::SetText(std::string t) {
    Replace(Checked(t), true);
}

void InputField::SetTextWithoutNotify(std::string t) {
    Replace(Checked(t), false);
}

// Each character is tested against what was kept before it, and refused ones don't count towards
// the limit. An integer field with limit 3 turns "1a2-34" into "123". A limit of 0 or less means
// none; it counts code points, not bytes.
std::u32string InputField::Checked(std::string_view t) const {
    std::u32string kept;
    for (char32_t c : DecodeUtf8(t)) {
        if (characterLimit > 0 && static_cast<int>(kept.size()) >= characterLimit) break;
        if (IsValidChar(kept, static_cast<int>(kept.size()), c)) kept.push_back(c);
    }
    return kept;
}

// Equal text returns early, so replacing a selection with the same characters raises no event.
// InsertText and Backspace move the caret before calling, and the event comes last, so listeners
// find text, caret and label already up to date.
void InputField::Replace(std::u32string chars, bool notify) {
    if (chars == chars_) return;
    chars_ = std::move(chars);
    text_ = EncodeUtf8(chars_);
    caret_ = std::min(caret_, static_cast<int>(chars_.size()));
    anchor_ = std::min(anchor_, static_cast<int>(chars_.size()));
    blinkStart_ = Time::unscaledTime();
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(int p) {
    SetSelection(p, p);
}

// The clamp lets callers step past either end, as the arrow keys do with -1 or length + 1.
// Restarting the blink makes the caret visible right after a move.
void InputField::SetSelection(int anchor, int caret) {
    const int n = static_cast<int>(chars_.size());
    anchor_ = std::clamp(anchor, 0, n);
    caret_ = std::clamp(caret, 0, n);
    blinkStart_ = Time::unscaledTime();
}

std::string InputField::selectedText() const {
    return EncodeUtf8(chars_.substr(static_cast<std::size_t>(selectionStart()),
                                    static_cast<std::size_t>(selectionEnd() - selectionStart())));
}

void InputField::Copy() const {
    // What a password field holds never leaves it.
    if (contentType == ContentType::Password || !hasSelection()) return;
    Clipboard::SetText(selectedText());
}

// The password test is repeated here because Copy would return silently and the selection would
// then be deleted without reaching the clipboard.
void InputField::Cut() {
    if (contentType == ContentType::Password || readOnly || !hasSelection()) return;
    Copy();
    InsertText({});
}

void InputField::Paste() {
    if (readOnly) return;
    std::u32string pasted = DecodeUtf8(Clipboard::GetText());
    // Line ends arrive as CR LF from some systems; a single line keeps the text and drops the breaks.
    std::erase(pasted, U'\r');
    // The spaces still go through IsValidChar: "1\n2" becomes "1 2" in a standard field but "12"
    // in an integer one.
    if (lineType != LineType::MultiLineNewline) std::replace(pasted.begin(), pasted.end(), U'\n', U' ');
    InsertText(pasted);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get()) {
        t->SetSupportRichText(false);  // what the player types is shown as typed
        // One asterisk per code point, not per byte, keeps the label's characters in step with
        // `chars_`, so caret and selection indexes fit both.
        t->SetText(contentType == ContentType::Password ? std::string(chars_.size(), '*') : text_);
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(chars_.empty());
}

// A read-only field may still be activated, for moving the caret and copying. Focus is set before
// the event system's selection changes, so a handler calling back here returns at once.
void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable() || !textComponent) return;
    focused_ = true;
    // OnCancel puts this text back.
    textBeforeEdit_ = text_;
    SetCaretPosition(static_cast<int>(chars_.size()));
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() != &gameObject())
        es->SetSelectedGameObject(&gameObject());
    Image& caret = AddMark<Image>(textComponent->transform(), "Caret", caretColor);
    RectTransform& rt = RectTransform::Of(caret.gameObject());
    // With anchors and pivot at the bottom left, the caret's position is an offset from that
    // corner of the label, as UpdateCaret computes it.
    rt.SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rt.SetPivot(Vector2(0.0f));
    caretObject_ = &caret.gameObject();
    // The selection's boxes lie behind the text, on a rectangle of its own that matches the text's (so
    // the text's local space is the selection's).
    if (Transform* parent = textComponent->transform().parent()) {
        auto& selection = AddMark<SelectionHighlight>(*parent, "Selection", selectionColor);
        selection.transform().SetSiblingIndex(textComponent->transform().GetSiblingIndex());
        selectionObject_ = &selection.gameObject();
    }
    UpdateCaret();
}

// Several paths can end the same edit, such as a cancel followed by a deselect; the focus test
// lets onEndEdit fire once. The event system's selection is left alone, so a submit in a later
// frame can reopen the field.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    endedFrame_ = Time::frameCount();
    if (GameObject* c = caretObject_.Get()) Destroy(*c);
    caretObject_ = nullptr;
    if (GameObject* s = selectionObject_.Get()) Destroy(*s);
    selectionObject_ = nullptr;
    anchor_ = caret_;
    onEndEdit.Invoke(text_);
}

// Works on a copy with the selection already removed, so limit and validity are judged on the
// result. With limit 5 and "ell" selected in "hello", typing "abcd" starts from "ho" and gives
// "habco", caret at 4. Empty input just deletes the selection.
void InputField::InsertText(std::u32string_view typed) {
    std::u32string next = chars_;
    const int start = selectionStart();
    next.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(selectionEnd() - start));
    int at = start;
    for (char32_t c : typed) {
        if (characterLimit > 0 && static_cast<int>(next.size()) >= characterLimit) break;
        if (!IsValidChar(next, at, c)) continue;
        next.insert(next.begin() + at, c);
        ++at;
    }
    if (!typed.empty() && at == start) return;  // nothing fitted: the selection stays
    caret_ = anchor_ = at;
    Replace(std::move(next), true);
}

void InputField::Backspace() {
    if (hasSelection()) {
        InsertText({});
        return;
    }
    if (caret_ == 0) return;
    std::u32string next = chars_;
    next.erase(next.begin() + caret_ - 1);
    caret_ = anchor_ = caret_ - 1;
    Replace(std::move(next), true);
}

// Returns false when Return ended the edit; the rest of the string is then dropped, so "ab\ncd" in
// a single-line field adds only "ab". In a read-only field characters are ignored, but Return
// still ends a single-line edit.
bool InputField::TakeTyping(const std::string& typed) {
    for (char32_t c : DecodeUtf8(typed)) {
        if (c == U'\b') {
            if (!readOnly) Backspace();
        } else if (c == U'\n' && lineType != LineType::MultiLineNewline) {
            DeactivateInputField();
            return false;
        } else if (!readOnly) {
            InsertText(std::u32string_view(&c, 1));
        }
    }
    return true;
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    // A field that stops being interactable during an edit keeps what was typed.
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    if (!TakeTyping(Input::inputString())) return;
    TakeKeys();
    UpdateCaret();
    UpdateSelection();
}

void InputField::TakeKeys() {
    const bool shift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    const bool ctrl = Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
    if (ctrl) {
        if (Input::GetKeyDown(Key::A)) SelectAll();
        if (Input::GetKeyDown(Key::C)) Copy();
        if (Input::GetKeyDown(Key::X)) Cut();
        if (Input::GetKeyDown(Key::V)) Paste();
    }
    // With Shift only the caret moves and the anchor holds the other end of the selection.
    for (const auto& [key, step] : {std::pair{Key::Left, -1}, std::pair{Key::Right, 1}}) {
        if (!Input::GetKeyDown(key)) continue;
        if (shift) {
            SetSelection(anchor_, caret_ + step);
        } else if (hasSelection()) {
            // The first arrow without Shift drops the selection at the side it points to.
            SetCaretPosition(step < 0 ? selectionStart() : selectionEnd());
        } else {
            SetCaretPosition(caret_ + step);
        }
    }
}

// The box copies the label's layout on each call, because the label may have moved or resized
// since the edit began.
void InputField::UpdateSelection() {
    GameObject* go = selectionObject_.Get();
    Text* label = textComponent.Get();
    if (!go || !label) return;
    auto* highlight = go->GetComponent<SelectionHighlight>();
    if (!highlight) return;
    const RectTransform& text = label->rectTransform();
    RectTransform& box = RectTransform::Of(*go);
    box.SetAnchors(text.anchorMin(), text.anchorMax());
    box.SetPivot(text.pivot());
    box.SetSizeDelta(text.sizeDelta());
    box.SetAnchoredPosition(text.anchoredPosition());
    std::vector<Rect> rects;
    const TextGenerator& gen = label->cachedTextGenerator();
    const auto& chars = gen.characters();
    const auto& lines = gen.lines();
    // The label may have generated fewer characters than the text holds, so the end is limited to
    // those that exist.
    const int end = std::min(selectionEnd(), static_cast<int>(chars.size()));
    // One box per line, from the first selected character's pen to the last one's advance.
    for (int i = selectionStart(); i < end; ++i) {
        const CharacterInfo& c = chars[static_cast<std::size_t>(i)];
        if (c.line < 0 || c.line >= static_cast<int>(lines.size())) continue;
        const LineInfo& line = lines[static_cast<std::size_t>(c.line)];
        const Rect box{c.cursorPos.x, line.top - line.height, c.width, line.height};
        // A character on the same line as the one before it widens the last box: three 10 wide
        // from x 0 give one box growing from 10 to 20 to 30.
        if (!rects.empty() && i > selectionStart() && chars[static_cast<std::size_t>(i - 1)].line == c.line) {
            Rect& r = rects.back();
            const float x1 = std::max(r.xMax(), box.xMax());
            r.width = x1 - r.x;
        } else {
            rects.push_back(box);
        }
    }
    highlight->SetRects(std::move(rects));
}

// The caret stands at the pen of the character after it, or past the last character's advance when
// at the end. An empty text has no characters to measure, so the label's alignment decides.
void InputField::UpdateCaret() {
    GameObject* caret = caretObject_.Get();
    Text* label = textComponent.Get();
    if (!caret || !label) return;
    const TextGenerator& gen = label->cachedTextGenerator();
    const Rect box = label->rectTransform().rect();
    const auto& chars = gen.characters();
    const auto& lines = gen.lines();
    const float size = label->fontSizeUsed() > 0.0f ? label->fontSizeUsed() : label->fontSize();
    float x = box.xMin();
    float top = box.yMax();
    // An estimate, used until a generated line supplies its own height.
    float height = size * 1.2f;
    const auto lineAt = [&](int line) {
        if (line >= 0 && line < static_cast<int>(lines.size())) {
            top = lines[static_cast<std::size_t>(line)].top;
            height = lines[static_cast<std::size_t>(line)].height;
        }
    };
    if (caret_ < static_cast<int>(chars.size())) {
        x = chars[static_cast<std::size_t>(caret_)].cursorPos.x;
        lineAt(chars[static_cast<std::size_t>(caret_)].line);
    } else if (!chars.empty()) {
        const CharacterInfo& last = chars.back();
        if (chars_.back() == U'\n' && last.line + 1 < static_cast<int>(lines.size())) {
            lineAt(last.line + 1);
        } else {
            x = last.cursorPos.x + last.width;
            lineAt(last.line);
        }
    } else {
        // Empty: where the alignment puts the first character.
        const int column = static_cast<int>(label->alignment()) % 3;
        // Alignments count row by row, three to a row: 4 is column 1, row 1, the centre; 7 is
        // column 1, row 2, the bottom middle.
        const int row = static_cast<int>(label->alignment()) / 3;
        x = column == 0 ? box.xMin() : column == 1 ? box.center().x : box.xMax();
        top = row == 0 ? box.yMax() : row == 1 ? box.center().y + height * 0.5f : box.yMin() + height;
    }
    RectTransform& rt = RectTransform::Of(*caret);
    rt.SetSizeDelta(Vector2(caretWidth, height));
    // Turns label coordinates into an offset from the bottom left corner: with yMin -20, top 20
    // and height 24, the caret's lower end is at 16.
    rt.SetAnchoredPosition(Vector2(x - box.xMin(), top - height - box.yMin()));
    const float t = Time::unscaledTime() - blinkStart_;
    // The rate is in blinks per second, lit for the first half of each: at 2, the caret shows at
    // 0.2 s and is hidden at 0.3 s. A rate of 0 or less keeps it lit.
    const bool on = caretBlinkRate <= 0.0f || std::fmod(t * caretBlinkRate, 1.0f) < 0.5f;
    if (auto* img = caret->GetComponent<Image>()) img->SetEnabled(on);
}

int InputField::CaretFromScreen(const PointerEventData& e) {
    Text* label = textComponent.Get();
    if (!label) return caret_;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(label->rectTransform(), e.position,
                                                                  e.pressEventCamera(), local))
        return caret_;
    const TextGenerator& gen = label->cachedTextGenerator();
    const auto& chars = gen.characters();
    const auto& lines = gen.lines();
    if (chars.empty() || lines.empty()) return 0;
    // The line under the pointer (the nearest one above or below the text).
    int line = static_cast<int>(lines.size()) - 1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (local.y >= lines[static_cast<std::size_t>(i)].top - lines[static_cast<std::size_t>(i)].height) {
            line = i;
            break;
        }
    }
    int end = static_cast<int>(chars.size());
    for (int i = 0; i < static_cast<int>(chars.size()); ++i) {
        const CharacterInfo& c = chars[static_cast<std::size_t>(i)];
        if (c.line < line) continue;
        if (c.line > line) {
            end = i;
            break;
        }
        // Stopping before the break keeps the caret on the line that was pressed, since the
        // position after it belongs to the next.
        if (chars_[static_cast<std::size_t>(i)] == U'\n') return i;
        // The nearer side wins: for a character at x 10, 8 wide, a press at 13 lands before it and
        // one at 15 goes on to the next.
        if (local.x < c.cursorPos.x + c.width * 0.5f) return i;
    }
    return end;
}

// A press places the caret only during an edit. On an unfocused field the click that follows
// activates it, with the caret at the end; on a focused one that click changes nothing.
void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!focused_) return;
    const bool shift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    const int at = CaretFromScreen(e);
    if (shift) {
        SetSelection(anchor_, at);
    } else {
        SetCaretPosition(at);
    }
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    // Return that just ended the edit must not open it again.
    if (!focused_ && Time::frameCount() != endedFrame_) ActivateInputField();
}

// The old text is restored before the edit ends, so onValueChanged is raised if it differs and
// onEndEdit receives the restored text.
void InputField::OnCancel(BaseEventData&) {
    if (!focused_) return;
    SetText(textBeforeEdit_);
    DeactivateInputField();
}

// Unlike cancel, losing the selection keeps what was typed.
void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

// Ends the edit first, so a disabled field leaves no caret or selection object behind in the
// label's hierarchy.
void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine::ui
