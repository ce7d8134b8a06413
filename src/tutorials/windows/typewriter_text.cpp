#include "tutorials/windows/typewriter_text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/text.h"

namespace sy {

float TypewriterUtils::CharsPerSecond(TypeWriterSpeed speed) {
    switch (speed) {
        case TypeWriterSpeed::IMMEDIATE:
            return TypewriterText::IMMEDIATE_SPEED;
        case TypeWriterSpeed::SLOW:
            return TypewriterText::SLOW_SPEED;
        case TypeWriterSpeed::MEDIUM:
            return TypewriterText::MEDIUM_SPEED;
        case TypeWriterSpeed::FAST:
            return TypewriterText::FAST_SPEED;
        case TypeWriterSpeed::RUSHED:
            return TypewriterText::RUSHED_SPEED;
    }
    return TypewriterText::MEDIUM_SPEED;
}

namespace {

/// Bytes of the UTF-8 sequence that starts with `lead`.
std::size_t TypewriterCodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

}  // namespace

void TypewriterText::Show(const std::string& s) {
    shown_ = s;
    if (engine::ui::Text* t = text.Get()) t->SetText(s);
}

void TypewriterText::SetText(const std::string& message, float rate) {
    charsPerSecond = rate;
    charactersToType_.clear();
    currentIndex_ = 0;
    if (rate >= IMMEDIATE_SPEED || message.empty()) {
        originalMessage_ = message;
        timer_ = duration_;
        Show(message);
        currentMessage_.reset();
        return;
    }
    originalMessage_ = message;
    std::string tags;
    bool inTag = false;
    std::size_t tagStart = 0;
    for (std::size_t i = 0; i < message.size();) {
        const std::size_t len =
            std::min(TypewriterCodePointLength(static_cast<unsigned char>(message[i])), message.size() - i);
        if (!inTag) {
            if (message[i] == '<') {
                inTag = true;
                tagStart = i;
            } else {
                charactersToType_.push_back({i, message.substr(i, len)});
            }
        } else if (message[i] == '>') {
            inTag = false;
            tags += message.substr(tagStart, i - tagStart + 1);
        }
        i += len;
    }
    // An unclosed "<" hides the rest of the text: nothing after it is typed.
    if (inTag) {
        charactersToType_.erase(
            std::remove_if(charactersToType_.begin(), charactersToType_.end(),
                           [&](const CharacterPosition& c) { return c.positionIndex > tagStart; }),
            charactersToType_.end());
    }
    currentMessage_ = tags;
    Show("");
    timer_ = 0.0f;
    duration_ = static_cast<float>(charactersToType_.size()) / charsPerSecond;
    if (sfx_onBeginTyping) sfx_onBeginTyping();
}

float TypewriterText::percentComplete() const {
    if (duration_ <= 0.0f) return 1.0f;
    return std::clamp((timer_ - typingDelay) / duration_, 0.0f, 1.0f);
}

void TypewriterText::Update(float dt) {
    timer_ += dt;
    if (currentMessage_) UpdateText(percentComplete());
}

void TypewriterText::UpdateText(float percent) {
    if (!currentMessage_) return;
    const std::size_t count = charactersToType_.size();
    const std::size_t end =
        std::min(count, static_cast<std::size_t>(std::nearbyint(percent * static_cast<float>(count))));
    if (end > currentIndex_) {
        // The recorded byte index counts the tags before the character; tags are all in place already, so
        // the insertion point is the index less the bytes of characters not yet typed before it: since
        // characters go in in order, every earlier character is typed and the index is exact.
        for (std::size_t i = currentIndex_; i < end; ++i) {
            const CharacterPosition& c = charactersToType_[i];
            const std::size_t at = std::min(c.positionIndex, currentMessage_->size());
            currentMessage_->insert(at, c.character);
        }
        currentIndex_ = end;
        Show(*currentMessage_);
    }
    if (end >= count) {
        currentMessage_.reset();
        if (sfx_onEndTyping) sfx_onEndTyping();
    }
}

void TypewriterText::Complete() {
    Show(originalMessage_);
    if (percentComplete() < 1.0f) {
        // The typing goes on at the rushed rate from the same timer: the part left is worked out with the
        // new duration, so a tap late in a long text finishes it at once.
        duration_ = static_cast<float>(charactersToType_.size()) / RUSHED_SPEED;
        timer_ = typingDelay + percentComplete() * duration_;
    }
}

}  // namespace sy
