/*
 * Stateless helpers shared by the two-colour controls: they choose a colour for a selection state,
 * scale it, derive the flash phase from the game clock and fade graphics to the result.
 */
#include "ui/controls/two_tone_colours.h"

#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/graphics/graphic.h"

namespace sy::two_tone {

void CrossFade(engine::ui::Graphic* graphic, const engine::Color& colour, float duration) {
    if (graphic) graphic->CrossFadeColor(colour, duration, true, true);
}

void CrossFade(const std::vector<engine::Ref<engine::ui::Graphic>>& graphics, const engine::Color& colour,
               float duration) {
    for (const auto& g : graphics)
        CrossFade(g.Get(), colour, duration);
}

// At speed 2, time 3.3 gives 6.6, which leaves 0.6 and phase 0; time 3.7 gives 7.4, which leaves
// 1.4 and phase 1. A speed of 0 stays in phase 0.
int FlashPhase(float speed) {
    return static_cast<int>(std::fmod(static_cast<double>(engine::Time::time()) * speed, 2.0));
}

// Alpha is scaled too, and nothing is clamped here, so a multiplier above 1 can push channels past
// 1.
engine::Color Scaled(const engine::Color& c, float m) {
    return engine::Color(c.r * m, c.g * m, c.b * m, c.a * m);
}

engine::Color ColourOf(const engine::ui::ColorBlock& block, engine::ui::SelectionState state) {
    using S = engine::ui::SelectionState;
    switch (state) {
        case S::Normal:
            return block.normalColor;
        case S::Highlighted:
        case S::Selected:
            return block.highlightedColor;
        case S::Pressed:
            return block.pressedColor;
        case S::Disabled:
            return block.disabledColor;
    }
    // Reached only by a value outside the listed states.
    return block.normalColor;
}

}  // namespace sy::two_tone
