#pragma once
// TypewriterText: types a message into a UI text a few characters at a time. Markup tags ("<b>", "</b>")
// are put in whole from the start, so the text stays balanced while only the visible characters appear.
// A tap finishes the message at once and lets the typing run out at the rushed rate.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "tutorials/data/tutorial_data_step.h"

namespace engine::ui {
class Text;
}

namespace sy {

struct TypewriterUtils {
    /// Characters per second of a speed (50 for a value outside the table).
    static float CharsPerSecond(TypeWriterSpeed speed);
};

class TypewriterText {
  public:
    static constexpr float IMMEDIATE_SPEED = 10000.0f;
    static constexpr float SLOW_SPEED = 20.0f;
    static constexpr float MEDIUM_SPEED = 50.0f;
    static constexpr float FAST_SPEED = 70.0f;
    static constexpr float RUSHED_SPEED = 180.0f;

    struct CharacterPosition {
        std::size_t positionIndex = 0;  // byte index in the message
        std::string character;          // one UTF-8 code point
    };

    engine::Ref<engine::ui::Text> text;
    float charsPerSecond = 10.0f;
    float typingDelay = 0.0f;
    /// Sound hooks (the bubble plays its cues through them); may be empty.
    std::function<void()> sfx_onBeginTyping;
    std::function<void()> sfx_onEndTyping;

    void SetText(const std::string& message) { SetText(message, MEDIUM_SPEED); }
    void SetText(const std::string& message, TypeWriterSpeed speed) {
        SetText(message, TypewriterUtils::CharsPerSecond(speed));
    }
    void SetText(const std::string& message, float rate);

    float percentComplete() const;
    bool Done() const { return timer_ >= duration_; }
    bool IsTyping() const { return currentMessage_.has_value(); }
    void Update(float dt);
    /// Shows the whole message now; the rest of the typing runs at the rushed rate.
    void Complete();

    /// What the UI text shows (kept here too, so tests and a text-less bubble can read it).
    const std::string& shown() const { return shown_; }
    const std::string& originalMessage() const { return originalMessage_; }

  private:
    void Show(const std::string& s);
    void UpdateText(float percent);

    std::vector<CharacterPosition> charactersToType_;
    std::optional<std::string> currentMessage_;
    std::string originalMessage_;
    std::string shown_;
    std::size_t currentIndex_ = 0;
    float timer_ = 0.0f;
    float duration_ = 0.0f;
};

}  // namespace sy
