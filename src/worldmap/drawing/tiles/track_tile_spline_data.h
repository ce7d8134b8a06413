#pragma once
// TrackTileSplineData: how route highlights lie on a tile's track (data/worldmap/TrackTileSplineData.json,
// "type": "TrackTileSplineData"): every highlight of a piece of track sits at `position` above the cell,
// lifted by `bias` once for each layer below `maxBiasLayers` it is, so the ribbons of several routes over
// one piece lie in distinct layers (layer 0 on top) and never fight over the same depth.
#include "engine/assets/data_asset.h"
#include "engine/math/types.h"

namespace sy {

class TrackTileSplineData : public engine::DataAsset {
  public:
    static constexpr const char* RESOURCE = "worldmap/TrackTileSplineData";

    engine::Vector3 position{0.0f, 0.0f, 0.0f};
    engine::Vector3 bias{0.0f, 0.001f, 0.0f};
    int maxBiasLayers = 10;

    /// The offset of a highlight of that layer from its cell (layers past the last share its height).
    engine::Vector3 LayerOffset(int layer) const;

    void Read(const engine::FieldReader& r) override;
    /// The shipped asset; the defaults above when it does not load.
    static const TrackTileSplineData& Shipped();
};

}  // namespace sy
