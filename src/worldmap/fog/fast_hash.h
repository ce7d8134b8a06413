#pragma once
// FastHash: the set of visible cells as 64 rows of 64 bits (bit c of word r is cell (c, r)), so a test is a
// shift and a mask, clearing is a fill, and the renderer can read whole rows. A new set is full: everything
// counts as visible until the fog is first built.
#include <array>
#include <cstdint>

#include "playerdata/map_coord.h"

namespace sy {

class FastHash {
  public:
    FastHash() { _rows.fill(~std::uint64_t{0}); }
    void Clear() { _rows.fill(0); }
    /// Adds the cell; false when it was there already. Cells off the 64 × 64 grid are never added.
    bool Add(MapCoord c) {
        if (!OnGrid(c)) return false;
        const std::uint64_t bit = std::uint64_t{1} << c.c;
        std::uint64_t& row = _rows[static_cast<std::size_t>(c.r)];
        const bool added = (row & bit) == 0;
        row |= bit;
        return added;
    }
    /// Rows clamp into 0..63 and columns take their low six bits, as the renderer reads them.
    bool Contains(MapCoord c) const {
        const int r = c.r < 0 ? 0 : (c.r > 63 ? 63 : c.r);
        return (_rows[static_cast<std::size_t>(r)] >> (c.c & 63)) & 1u;
    }
    bool IsEmpty() const {
        for (std::uint64_t row : _rows)
            if (row) return false;
        return true;
    }
    const std::array<std::uint64_t, 64>& rows() const { return _rows; }

  private:
    static bool OnGrid(MapCoord c) { return c.c >= 0 && c.c < 64 && c.r >= 0 && c.r < 64; }
    std::array<std::uint64_t, 64> _rows;
};

}  // namespace sy
