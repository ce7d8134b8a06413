#pragma once
// HexCellHighlightLook: the map's plain look of a cell highlight: a 5 x 5 patch of thin cell plates,
// greener or redder by buildability and fading with distance, and a light outline around the centre.
namespace sy {

class HexCellHighlight;

class HexCellHighlightLook {
  public:
    static HexCellHighlight& Create();
};

}  // namespace sy
