/*
 * Resolves a colour key for a theme in up to three steps: the city of the current round for
 * special keys, then the theme's own map, then opaque black. Apply hands the theme to
 * ThemeManager.
 */
#include "ui/themes/theme.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "round/assembly/round_context.h"
#include "round/level/round_level.h"
#include "ui/themes/city_theme_colours.h"
#include "ui/themes/theme_manager.h"

namespace sy {

SY_REGISTER_DATA_ASSET(Theme);

const std::vector<std::string>& Theme::specialKeys() {
    static const std::vector<std::string> keys{LevelData_Primary, LevelData_Secondary, LevelData_Tertiary,
                                               LevelData_Highlight};
    return keys;
}

void Theme::Read(const engine::FieldReader& r) {
    colourMap = r.Get<std::map<std::string, engine::Color>>("colourMap", {});
}

std::string Theme::themeName() const {
    const auto slash = resourcePath.find_last_of('/');
    // "ui/themes/Night" gives "Night", and a path without a slash is used whole. CityThemeColours
    // finds its per-theme sets by this name, so renaming the asset breaks that match.
    return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

bool Theme::GetSpecialColour(const std::string& key, const RoundContext* round, engine::Color& out) const {
    out = engine::Color(0, 0, 0, 0);
    const auto& keys = specialKeys();
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) return false;
    const RoundLevelController* level = round ? round->level() : nullptr;
    const RoundCity* city = level ? level->cityLocation() : nullptr;
    if (city == nullptr) return false;
    const CityThemeColours* colours = CityThemeColours::instance();
    out = colours ? colours->Colour(city->name(), themeName(), key) : engine::Color(0, 0, 0, 0);
    // True means that a city was found, not that it has the colour: transparent black is then the
    // answer, and Colour doesn't go on to the map.
    return true;
}

engine::Color Theme::Colour(const std::string& key, const RoundContext* round) const {
    engine::Color c(0, 0, 0, 1);
    if (GetSpecialColour(key, round, c)) return c;
    if (auto it = colourMap.find(key); it != colourMap.end()) return it->second;
    // Opaque black is spelled out because a failed GetSpecialColour has already set c to
    // transparent.
    return engine::Color(0, 0, 0, 1);
}

void Theme::Apply() {
    ThemeManager::Apply(this);
}

}  // namespace sy
