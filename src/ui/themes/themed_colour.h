#pragma once
// ThemedColour: a colour key resolved against the active theme at every read (opaque black without a
// theme or an entry).
#include <string>

#include "engine/math/types.h"
#include "ui/themes/theme_manager.h"

namespace sy {

struct ThemedColour {
    std::string colourKey;

    bool IsValid() const { return !colourKey.empty(); }
    engine::Color value() const {
        const Theme* theme = ThemeManager::ActiveTheme();
        return theme ? (*theme)[colourKey] : engine::Color(0, 0, 0, 1);
    }
    engine::Color colour() const { return value(); }
    operator engine::Color() const { return value(); }  // NOLINT: reads as the colour it names
};

}  // namespace sy
