#pragma once
// LocationColours: each location's own colour (its label plate, its base, the highlights of its
// shipments), picked from a fixed palette by its name so it stays the same across runs, and the shared
// materials the map's overlays draw with.
#include <memory>
#include <string>

#include "engine/render/assets/material.h"

namespace sy {

class LocationColours {
  public:
    static engine::Color Of(const std::string& locationName);
    /// Unlit, vertex colours times "_Color": highlight ribbons and labels' plates.
    static std::shared_ptr<engine::Material> HighlightMaterial();
    /// Lit, vertex colours: terrain, tiles and city models.
    static std::shared_ptr<engine::Material> LitMaterial();
};

}  // namespace sy
