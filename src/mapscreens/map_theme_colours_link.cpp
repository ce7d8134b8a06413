/*
 * Passes the active theme's name to LocationColours once on waking and again at each theme change,
 * until OnDestroy drops the subscription.
 */
#include "mapscreens/map_theme_colours_link.h"

#include "engine/assets/type_registry.h"
#include "ui/themes/theme.h"
#include "ui/themes/theme_manager.h"
#include "worldmap/drawing/location_colours.h"

namespace sy {

SY_REGISTER_COMPONENT(MapThemeColoursLink);

void MapThemeColoursLink::Awake() {
    // Needed besides the subscription, which reports changes and not the theme already active.
    Follow(ThemeManager::ActiveTheme());
    changed_ = ThemeManager::OnThemeChanged().Subscribe([](const Theme* theme) { Follow(theme); });
}

void MapThemeColoursLink::OnDestroy() {
    changed_ = {};
}

void MapThemeColoursLink::Follow(const Theme* theme) {
    // Without an active theme the map shows its day look.
    LocationColours::SetTheme(theme ? theme->themeName() : "Day");
}

}  // namespace sy
