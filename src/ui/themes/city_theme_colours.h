#pragma once
// CityThemeColours: the colours each city lends to the interface while its round is played (data asset
// "ui/themes/CityColours"): a plain primary, secondary, tertiary and highlight colour, and per theme
// (by name) the colours to use instead.
#include <map>
#include <optional>
#include <string>

#include "core/singletons/singleton_scriptable_object.h"
#include "engine/assets/field_reader.h"
#include "engine/math/types.h"

namespace sy {

struct CityColourSet {
    std::optional<engine::Color> primary, secondary, tertiary, highlight;
    /// The colour of one of the four special keys, when set.
    std::optional<engine::Color> ForKey(const std::string& key) const;
};

struct CityColours {
    CityColourSet plain;
    std::map<std::string, CityColourSet> perTheme;
};

class CityThemeColours : public SingletonScriptableObject<CityThemeColours> {
  public:
    static constexpr const char* kResourceName = "ui/themes/CityColours";

    std::map<std::string, CityColours> cities;

    /// The city's colour of a special key for the named theme: its per-theme colour, else its plain one
    /// (never for the highlight); transparent black when it has neither.
    engine::Color Colour(const std::string& city, const std::string& theme, const std::string& key) const;

    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
