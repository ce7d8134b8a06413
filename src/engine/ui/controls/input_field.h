#pragma once
// InputField: a line (or block) of text the player types into. A tap or submit focuses it; while focused
// it takes the keyboard's typed text (Input::inputString) at the caret, Backspace deletes before the caret,
// Left and Right move it and a tap places it. Shift with Left, Right or a tap selects from where the caret
// was, Ctrl+A selects everything; typing, Backspace and paste replace the selection. Ctrl+C copies it and
// Ctrl+X cuts it through the engine's clipboard (never from a password field), Ctrl+V pastes what fits
// the content type and the limit. Return ends a single line (and a submitting multi-line field)
// and raises onEndEdit; so does a tap elsewhere (the field loses the selection). Back restores the text it
// had when focused, then ends. Typed characters are checked against the content type and the character
// limit; the shown text is `textComponent` (rich text off, stars for a password), `placeholder` shows while
// the text is empty.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/event/event.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/selectable.h"

namespace engine::ui {

class Graphic;
class Image;
class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public ICancelHandler {
  public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    InputField() = default;
    InputField(const InputField& other);
    ~InputField() override;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    /// At most this many characters (0: no limit).
    int characterLimit = 0;
    bool readOnly = false;
    float caretBlinkRate = 0.85f;  // blinks per second; 0 keeps it on
    float caretWidth = 1.0f;
    Color caretColor{0.2f, 0.2f, 0.2f, 1.0f};
    Color selectionColor{0.66f, 0.81f, 1.0f, 0.75f};
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// Replaces the text (checked and limited like typed text); raises onValueChanged when it changes.
    void SetText(std::string t);
    void SetTextWithoutNotify(std::string t);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    /// Ends editing: raises onEndEdit with the text.
    void DeactivateInputField();
    /// In characters (code points) from the start.
    int caretPosition() const { return caret_; }
    /// Places the caret and drops the selection.
    void SetCaretPosition(int p);
    /// Where the selection started (the caret's position when nothing is selected).
    int selectionAnchorPosition() const { return anchor_; }
    /// Selects from `anchor` to `caret` (in characters), the caret at `caret`.
    void SetSelection(int anchor, int caret);
    void SelectAll() { SetSelection(0, static_cast<int>(chars_.size())); }
    bool hasSelection() const { return anchor_ != caret_; }
    /// The selected characters, as UTF-8.
    std::string selectedText() const;
    /// Clipboard work, as Ctrl+C, Ctrl+X and Ctrl+V do it.
    void Copy() const;
    void Cut();
    void Paste();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnCancel(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  protected:
    /// Whether `c` may go in at `pos` of `text` (the content type's rule).
    virtual bool IsValidChar(const std::u32string& text, int pos, char32_t c) const;

  private:
    /// `t` with what the content type and the limit do not allow left out.
    std::u32string Checked(std::string_view t) const;
    void Replace(std::u32string chars, bool notify);
    /// Applies this frame's typed text; false when it ended the edit.
    bool TakeTyping(const std::string& typed);
    /// Replaces the selection (or inserts at the caret) with what of `typed` the field allows.
    void InsertText(std::u32string_view typed);
    void Backspace();
    /// The selection as [first, last) characters.
    int selectionStart() const { return std::min(anchor_, caret_); }
    int selectionEnd() const { return std::max(anchor_, caret_); }
    void TakeKeys();
    void UpdateSelection();
    void UpdateLabel();
    void UpdateCaret();
    int CaretFromScreen(const PointerEventData& e);

    std::u32string chars_;
    std::string text_;
    std::string textBeforeEdit_;
    int caret_ = 0;
    int anchor_ = 0;
    bool focused_ = false;
    std::int64_t endedFrame_ = -1;
    float blinkStart_ = 0.0f;
    Ref<GameObject> caretObject_;
    Ref<GameObject> selectionObject_;
};

}  // namespace engine::ui
