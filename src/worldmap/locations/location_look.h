#pragma once
// LocationLook: how a location shows on the world map, from its data asset: its three colours (used when
// no theme entry matches), its colours per day/night theme, the texture coordinate of its colour in the
// map pieces' shared texture and the noun key of its abbreviated name. The looks of the loaded locations
// are kept by location name, so the map's pieces (bases, plates, ribbons, trains) colour a location
// without holding its asset; a location without a look of its own takes a fixed colour of its name.
//
// Fields (in a city's or factory's data): "primaryColour", "secondaryColour", "tertiaryColour" ([r,g,b,a]),
// "themeColours": [{"theme": name, "primaryColour", "secondaryColour", "tertiaryColour", "highlight"}],
// "mapPiecesUV": [u, v], "abbrvLocationName" (a noun key).
#include <optional>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {
class FieldReader;
}

namespace sy {

struct LocationTheme {
    std::string theme;
    engine::Color primaryColour{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color secondaryColour{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color tertiaryColour{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color highlight{0.0f, 0.0f, 0.0f, 0.0f};
};

struct LocationLook {
    engine::Color primaryColour{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color secondaryColour{0.85f, 0.85f, 0.85f, 1.0f};
    engine::Color tertiaryColour{0.15f, 0.15f, 0.15f, 1.0f};
    std::vector<LocationTheme> themeColours;
    engine::Vector2 mapPiecesUV{0.0f, 0.0f};
    std::string abbrvLocationName;

    /// The first entry of that theme's colours, else the look's own.
    engine::Color GetPrimaryColour(const std::string& theme) const;
    engine::Color GetSecondaryColour(const std::string& theme) const;
    engine::Color GetTertiaryColour(const std::string& theme) const;
    /// The first matching entry's highlight; transparent without one.
    engine::Color GetHighlightColour(const std::string& theme) const;
    /// The first matching entry; an empty one (no theme, every colour 0) without one.
    LocationTheme GetTheme(const std::string& theme) const;
    /// The data gave the location a colour of its own (a primary colour that shows, or theme entries).
    bool HasOwnColours() const { return primaryColour.a > 0.0f || !themeColours.empty(); }

    /// Reads the look's fields of a location's data; missing fields keep their defaults.
    void Read(const engine::FieldReader& r);

    /// The look kept for the location of that name; none for a location without one.
    static std::optional<LocationLook> Find(const std::string& locationName);
    /// Keeps `look` as the look of the location of that name (a location's data does as it loads).
    static void Keep(const std::string& locationName, const LocationLook& look);
};

}  // namespace sy
