#pragma once
// Theme: a data asset that maps colour keys to colours (the day look, the night look). Four keys take the
// colours of the city whose round the reader is in; outside a round they read the theme's own entries.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/assets/field_reader.h"
#include "engine/math/types.h"

namespace sy {

class RoundContext;

class Theme : public engine::DataAsset {
  public:
    static constexpr const char* LevelData_Primary = "LevelData_Primary";
    static constexpr const char* LevelData_Secondary = "LevelData_Secondary";
    static constexpr const char* LevelData_Tertiary = "LevelData_Tertiary";
    static constexpr const char* LevelData_Highlight = "LevelData_Highlight";
    static const std::vector<std::string>& specialKeys();

    std::map<std::string, engine::Color> colourMap;

    /// The colour of a key: a special key's city colour in `round` (null: outside a round), else the
    /// map's entry, else opaque black.
    engine::Color Colour(const std::string& key, const RoundContext* round) const;
    /// A special key in `round` of a city: that city's colour for this theme.
    bool GetSpecialColour(const std::string& key, const RoundContext* round, engine::Color& out) const;
    /// Makes this theme the active one.
    void Apply();
    /// The theme's name: the last part of its resource path.
    std::string themeName() const;

    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
