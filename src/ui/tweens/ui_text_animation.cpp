#include "ui/tweens/ui_text_animation.h"

#include "engine/ui/text/text.h"

namespace sy {

void UITextAnimation::Update(float deltaTime) {
    // The last message is where the animation ends: stepping past it would read beyond the list.
    if (finished()) return;
    frameTime += deltaTime;
    const Message& current = messages[static_cast<std::size_t>(currentFrame)];
    if (frameTime > current.time) {
        frameTime -= current.time;
        ++currentFrame;
        if (text) text->SetText(messages[static_cast<std::size_t>(currentFrame)].text);
    }
}

}  // namespace sy
