#pragma once
// Whether the shown texts under an object fit their boxes, for the picture tests of translated screens: a
// text that wraps must be no taller than its box and have no word wider than it (the word would break
// mid-word); a text that does not wrap must be no wider than its box. Texts that shrink to fit (best fit)
// and boxes without a size (sized by a layout) are left out.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"

namespace testing_support {

/// One line per text that does not fit: its object's name, the text, what it needs and the box.
inline std::vector<std::string> OverflowingTexts(const engine::GameObject& root) {
    constexpr float SLACK = 0.5f;
    std::vector<std::string> out;
    for (engine::ui::Text* t : root.GetComponentsInChildren<engine::ui::Text>()) {
        if (!t->enabled() || t->text().empty() || t->resizeTextForBestFit()) continue;
        const engine::Vector2 box = t->rectTransform().size();
        if (box.x <= 0.0f || box.y <= 0.0f) continue;
        const std::string text = t->text();
        float width = t->preferredWidth();
        const float height = t->preferredHeight();
        if (t->horizontalOverflow() == engine::ui::HorizontalWrapMode::Wrap) {
            // The widest word decides: anything narrower wraps.
            width = 0.0f;
            std::istringstream words(text);
            for (std::string word; words >> word;) {
                t->SetText(word);
                width = std::max(width, t->preferredWidth());
            }
            t->SetText(text);
        }
        if (width > box.x + SLACK || height > box.y + SLACK) {
            std::ostringstream line;
            line << t->gameObject().name << " \"" << text << "\" needs " << width << " x " << height
                 << " in a box of " << box.x << " x " << box.y;
            out.push_back(line.str());
        }
    }
    return out;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += "  " + l + "\n";
    return out;
}

}  // namespace testing_support
