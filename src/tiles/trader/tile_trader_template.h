#pragma once
// TileTraderTemplate: how the trader the window makes is laid out: the number of trade-in slots, of
// positions on each wheel, and the wheels' radius. MapTileTraderReference is the window's link to it by
// resource path (data/tiles/TileTrader.json by default). A value out of range is logged with the file and
// field and the nearest allowed one is used.
//
// Fields: "slots" (1 to 8, default 5), "wheelPositions" (5 to 24, default 10), "wheelRadius" (2 to 8 units,
// default 4.4).
#include "core/data/resource_reference.h"
#include "engine/assets/data_asset.h"
#include "tiles/trader/tile_trader_builder.h"

namespace sy {

class TileTraderTemplate : public engine::DataAsset {
  public:
    static constexpr const char* RESOURCE = "tiles/TileTrader";

    TileTraderBuilder::Options options;

    void Read(const engine::FieldReader& r) override;
};

using MapTileTraderReference = ResourceReference<TileTraderTemplate>;

}  // namespace sy
