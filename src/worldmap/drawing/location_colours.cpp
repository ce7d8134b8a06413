/*
 * Turns a location's name into its colours: a look that has its own colours is read for the
 * current theme, and otherwise a hash of the name picks a palette entry. The theme is one string
 * for the whole program, so SetTheme affects only later calls; colours already handed out are
 * plain values and stay as they were.
 */
#include "worldmap/drawing/location_colours.h"

#include <array>
#include <cstdint>
#include <utility>

#include "worldmap/locations/location_look.h"

namespace sy {

namespace {

std::string& ThemeName() {
    static std::string theme = "Day";
    return theme;
}

engine::Color PaletteColour(const std::string& locationName) {
    static constexpr std::array<engine::Color, 8> palette = {
        engine::Color(0.87f, 0.24f, 0.22f), engine::Color(0.20f, 0.45f, 0.90f),
        engine::Color(0.96f, 0.68f, 0.12f), engine::Color(0.58f, 0.30f, 0.80f),
        engine::Color(0.10f, 0.65f, 0.60f), engine::Color(0.92f, 0.42f, 0.65f),
        engine::Color(0.45f, 0.70f, 0.18f), engine::Color(0.95f, 0.50f, 0.15f)};
    // FNV-1a: stable across runs and platforms.
    std::uint32_t h = 2166136261u;
    // Each byte is read unsigned, so characters above 127 hash alike whether or not plain char is
    // signed. An empty name keeps the start value, and 2166136261 % 8 = 5 picks the pink.
    for (unsigned char ch : locationName) {
        h ^= ch;
        h *= 16777619u;
    }
    return palette[h % palette.size()];
}

}  // namespace

void LocationColours::SetTheme(std::string themeName) {
    ThemeName() = std::move(themeName);
}

const std::string& LocationColours::theme() {
    return ThemeName();
}

engine::Color LocationColours::Of(const std::string& locationName) {
    if (const auto look = LocationLook::Find(locationName); look && look->HasOwnColours())
        return look->GetPrimaryColour(ThemeName());
    return PaletteColour(locationName);
}

engine::Color LocationColours::SecondaryOf(const std::string& locationName) {
    if (const auto look = LocationLook::Find(locationName); look && look->HasOwnColours())
        return look->GetSecondaryColour(ThemeName());
    const engine::Color c = PaletteColour(locationName);
    return engine::Color(c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1.0f);
}

std::shared_ptr<engine::Material> LocationColours::HighlightMaterial() {
    // Built on the first call and shared from then on: a property changed on it shows on
    // everything drawn with it.
    static const std::shared_ptr<engine::Material> m = [] {
        auto mat = std::make_shared<engine::Material>("Custom/VertexColour");
        mat->name = "MapHighlight";
        return mat;
    }();
    return m;
}

std::shared_ptr<engine::Material> LocationColours::LitMaterial() {
    static const std::shared_ptr<engine::Material> m = [] {
        auto mat = std::make_shared<engine::Material>("Standard");
        mat->name = "MapLit";
        return mat;
    }();
    return m;
}

}  // namespace sy
