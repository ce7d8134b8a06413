#pragma once
// UITextAnimation: steps a UI text through timed messages; the owning component calls Update with its frame
// time. Once the last message's time has passed, the animation is over and the text keeps the last message.
#include <string>
#include <vector>

#include "engine/object/ref.h"

namespace engine::ui {
class Text;
}

namespace sy {

struct UITextAnimation {
    struct Message {
        std::string text;
        float time = 0.0f;
    };

    engine::Ref<engine::ui::Text> text;
    std::vector<Message> messages;
    float frameTime = 0.0f;
    int currentFrame = 0;

    void Reset() {
        frameTime = 0.0f;
        currentFrame = 0;
    }
    void Update(float deltaTime);
    bool finished() const { return currentFrame + 1 >= static_cast<int>(messages.size()); }
};

}  // namespace sy
