/*
 * Resolves the key on each call and stores no colour, so a reader must ask again after a change.
 */
#include "ui/themes/themed_colour.h"

#include "round/assembly/round_context.h"

namespace sy {

engine::Color ThemedColour::value(const engine::Component& reader) const {
    const Theme* theme = ThemeManager::ActiveTheme();
    return theme ? theme->Colour(colourKey, RoundContext::Of(reader)) : engine::Color(0, 0, 0, 1);
}

}  // namespace sy
