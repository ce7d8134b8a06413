/*
 * Looks up interface colours by city, theme and key. Read fills a map of cities, each with a plain
 * set and sets per theme, and Colour searches the theme's set first and the plain one after it.
 * Unset colours stay empty optionals, which is what lets the search move on.
 */
#include "ui/themes/city_theme_colours.h"

#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "ui/themes/theme.h"

namespace sy {

SY_REGISTER_DATA_ASSET(CityThemeColours);

namespace {
CityColourSet ReadSet(const engine::FieldReader& r) {
    // Fields that are absent stay unset, unlike a colour given as black.
    CityColourSet s;
    if (r.Has("primary")) s.primary = r.Get<engine::Color>("primary");
    if (r.Has("secondary")) s.secondary = r.Get<engine::Color>("secondary");
    if (r.Has("tertiary")) s.tertiary = r.Get<engine::Color>("tertiary");
    if (r.Has("highlight")) s.highlight = r.Get<engine::Color>("highlight");
    return s;
}
}  // namespace

std::optional<engine::Color> CityColourSet::ForKey(const std::string& key) const {
    if (key == Theme::LevelData_Primary) return primary;
    if (key == Theme::LevelData_Secondary) return secondary;
    if (key == Theme::LevelData_Tertiary) return tertiary;
    if (key == Theme::LevelData_Highlight) return highlight;
    return std::nullopt;
}

void CityThemeColours::Read(const engine::FieldReader& r) {
    for (const engine::FieldReader& city : r.Array("cities")) {
        CityColours c;
        c.plain = ReadSet(city);
        for (const engine::FieldReader& t : city.Array("perTheme"))
            c.perTheme[t.Get<std::string>("theme")] = ReadSet(t);
        // A city listed twice keeps only its last entry, per-theme sets included.
        cities[city.Get<std::string>("city")] = std::move(c);
    }
}

engine::Color CityThemeColours::Colour(const std::string& city, const std::string& theme,
                                       const std::string& key) const {
    const auto it = cities.find(city);
    if (it == cities.end()) return engine::Color(0, 0, 0, 0);
    // The fallback works per colour, not per set: a theme that sets only primary still gets the
    // plain secondary, while its highlight comes out transparent black.
    if (auto t = it->second.perTheme.find(theme); t != it->second.perTheme.end()) {
        if (auto c = t->second.ForKey(key)) return *c;
    }
    // Without a colour for the theme the city's plain one serves; the highlight has none.
    if (auto c = it->second.plain.ForKey(key); c && key != Theme::LevelData_Highlight) return *c;
    return engine::Color(0, 0, 0, 0);
}

}  // namespace sy
