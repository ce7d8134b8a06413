#pragma once
// Reading tile shapes in authored bags: a shape is named by its name in the tile catalogue
// (data/worldmap/TrackTileBank.json); an unknown name fails the asset with its file and field named.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/field_reader.h"
#include "tiles/tile_value_utilities.h"
#include "tiles/track_tile_definition.h"

namespace sy {

class TrackTileBank;

/// The loaded tile catalogue, or null (logged) when it cannot be read.
std::shared_ptr<TrackTileBank> LoadTileCatalogue();
std::shared_ptr<const TrackTileDefinition> ReadCatalogueShape(const engine::FieldReader& r,
                                                              std::string_view key);
/// A tile value by its name ("Wood" … "Platinum"); `fallback` when the field is missing.
TileValue ReadTileValue(const engine::FieldReader& r, std::string_view key, TileValue fallback);
std::vector<std::shared_ptr<const TrackTileDefinition>> ReadCatalogueShapes(const engine::FieldReader& r,
                                                                            std::string_view key);

}  // namespace sy
