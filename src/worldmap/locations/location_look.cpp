/*
 * Reads a location's colours from its data and answers colour queries by theme name. The colour
 * getters look for a theme entry first and then fall back to a default. Finished looks are stored
 * by location name in one table shared by the whole program, through Keep and Find.
 */
#include "worldmap/locations/location_look.h"

#include <map>

#include "engine/assets/field_reader.h"
#include "engine/math/json.h"

namespace sy {

namespace {

std::map<std::string, LocationLook>& Kept() {
    static std::map<std::string, LocationLook> looks;
    return looks;
}

// Names are compared exactly, and the first entry wins when a theme is listed twice. The pointer
// is into the caller's vector, so it holds only while that vector is unchanged.
const LocationTheme* Match(const std::vector<LocationTheme>& themes, const std::string& theme) {
    for (const LocationTheme& t : themes)
        if (t.theme == theme) return &t;
    return nullptr;
}

}  // namespace

engine::Color LocationLook::GetPrimaryColour(const std::string& theme) const {
    const LocationTheme* t = Match(themeColours, theme);
    // A matching entry wins even if it left this colour out; the result is then the entry's
    // transparent default, not the look's own colour.
    return t ? t->primaryColour : primaryColour;
}

engine::Color LocationLook::GetSecondaryColour(const std::string& theme) const {
    const LocationTheme* t = Match(themeColours, theme);
    return t ? t->secondaryColour : secondaryColour;
}

engine::Color LocationLook::GetTertiaryColour(const std::string& theme) const {
    const LocationTheme* t = Match(themeColours, theme);
    return t ? t->tertiaryColour : tertiaryColour;
}

engine::Color LocationLook::GetHighlightColour(const std::string& theme) const {
    const LocationTheme* t = Match(themeColours, theme);
    return t ? t->highlight : engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

LocationTheme LocationLook::GetTheme(const std::string& theme) const {
    const LocationTheme* t = Match(themeColours, theme);
    return t ? *t : LocationTheme{};
}

void LocationLook::Read(const engine::FieldReader& r) {
    r.Read("primaryColour", primaryColour);
    r.Read("secondaryColour", secondaryColour);
    r.Read("tertiaryColour", tertiaryColour);
    r.Read("mapPiecesUV", mapPiecesUV);
    r.Read("abbrvLocationName", abbrvLocationName);
    // Cleared before the check, so reading again replaces the themes instead of adding to them,
    // and data without the field leaves none.
    themeColours.clear();
    if (!r.Has("themeColours")) return;
    for (const engine::FieldReader& t : r.Array("themeColours")) {
        LocationTheme theme;
        theme.theme = t.Get<std::string>("theme");
        if (theme.theme.empty()) t.Fail("theme", "a theme's name was expected");
        t.Read("primaryColour", theme.primaryColour);
        t.Read("secondaryColour", theme.secondaryColour);
        t.Read("tertiaryColour", theme.tertiaryColour);
        t.Read("highlight", theme.highlight);
        themeColours.push_back(std::move(theme));
    }
}

std::optional<LocationLook> LocationLook::Find(const std::string& locationName) {
    const auto it = Kept().find(locationName);
    if (it == Kept().end()) return std::nullopt;
    // Hands out a copy, so a later Keep under the same name does not change a look already
    // fetched.
    return it->second;
}

void LocationLook::Keep(const std::string& locationName, const LocationLook& look) {
    // Keeping a second look under a name overwrites the first.
    Kept()[locationName] = look;
}

}  // namespace sy
