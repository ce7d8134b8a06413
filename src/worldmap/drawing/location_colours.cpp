#include "worldmap/drawing/location_colours.h"

#include <array>
#include <cstdint>

namespace sy {

engine::Color LocationColours::Of(const std::string& locationName) {
    static constexpr std::array<engine::Color, 8> palette = {
        engine::Color(0.87f, 0.24f, 0.22f), engine::Color(0.20f, 0.45f, 0.90f),
        engine::Color(0.96f, 0.68f, 0.12f), engine::Color(0.58f, 0.30f, 0.80f),
        engine::Color(0.10f, 0.65f, 0.60f), engine::Color(0.92f, 0.42f, 0.65f),
        engine::Color(0.45f, 0.70f, 0.18f), engine::Color(0.95f, 0.50f, 0.15f)};
    // FNV-1a: stable across runs and platforms.
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : locationName) {
        h ^= ch;
        h *= 16777619u;
    }
    return palette[h % palette.size()];
}

std::shared_ptr<engine::Material> LocationColours::HighlightMaterial() {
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
