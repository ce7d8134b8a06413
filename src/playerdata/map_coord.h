#pragma once
// MapCoord: a world-map cell, column `c` and row `r`, saved as {"c":column,"r":row}. The save nests it in
// several records; the world map builds its grid operations on it.
#include <cstdint>
#include <tuple>

#include "playerdata/save/save_codec.h"

namespace sy {

struct MapCoord {
    std::int32_t c = 0;
    std::int32_t r = 0;

    static constexpr MapCoord Invalid() { return {-999, -999}; }
    bool IsValid() const { return c >= 0 && r >= 0; }
    friend bool operator==(const MapCoord&, const MapCoord&) = default;

    static constexpr auto Fields() {
        return std::tuple{SavedField("c", &MapCoord::c), SavedField("r", &MapCoord::r)};
    }
};

}  // namespace sy
