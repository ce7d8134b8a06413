#pragma once
// LocationColours: each location's own colour (its label plate, its base, the highlights of its
// shipments): the colour its data gives it for the map's current theme (LocationLook), else one picked
// from a fixed palette by its name so it stays the same across runs; and the shared materials the map's
// overlays draw with.
#include <memory>
#include <string>

#include "engine/render/assets/material.h"

namespace sy {

class LocationColours {
  public:
    /// The location's primary colour.
    static engine::Color Of(const std::string& locationName);
    /// Its secondary colour (the palette's colour, darkened, without a look of its own).
    static engine::Color SecondaryOf(const std::string& locationName);
    /// The theme the map's colours are read for (the interface's day or night theme by name).
    static void SetTheme(std::string themeName);
    static const std::string& theme();
    /// Unlit, vertex colours times "_Color": highlight ribbons and labels' plates.
    static std::shared_ptr<engine::Material> HighlightMaterial();
    /// Lit, vertex colours: terrain, tiles and city models.
    static std::shared_ptr<engine::Material> LitMaterial();
};

}  // namespace sy
