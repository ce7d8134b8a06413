/*
 * Resolves the names written in bag assets to shared tile shapes and tile values while the asset
 * is being read. Each shape goes through Lookup, which reports a missing catalogue and an unknown
 * shape as separate failures of the field.
 */
#include "tiles/bags/tile_catalogue_field.h"

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "tiles/track_tile_bank.h"

namespace sy {

std::shared_ptr<TrackTileBank> LoadTileCatalogue() {
    auto bank = engine::Resources::Load<TrackTileBank>(TrackTileBank::RESOURCE);
    if (!bank) engine::Log::Error("The tile catalogue {0} could not be loaded", TrackTileBank::RESOURCE);
    return bank;
}

namespace {

std::shared_ptr<const TrackTileDefinition> Lookup(const engine::FieldReader& r, std::string_view key,
                                                  const std::string& shape) {
    const auto bank = LoadTileCatalogue();
    // The code below relies on Fail not returning, since bank is dereferenced next.
    if (!bank) r.Fail(key, "the tile catalogue is missing");
    auto def = bank->FindByName(shape);
    if (!def) r.Fail(key, "no tile shape \"" + shape + "\" in the catalogue");
    return def;
}

}  // namespace

TileValue ReadTileValue(const engine::FieldReader& r, std::string_view key, TileValue fallback) {
    if (!r.Has(key)) return fallback;
    const std::string text = r.Get<std::string>(key);
    // Compares with the names the save uses for the enum, and case counts: "wood" does not match
    // "Wood". Only a missing field gets the fallback; an unknown name fails.
    for (const auto& [value, valueName] : SaveEnumNames<TileValue>::values)
        if (text == valueName) return value;
    r.Fail(key, "unknown tile value \"" + text + "\"");
}

std::shared_ptr<const TrackTileDefinition> ReadCatalogueShape(const engine::FieldReader& r,
                                                              std::string_view key) {
    return Lookup(r, key, r.Get<std::string>(key));
}

std::vector<std::shared_ptr<const TrackTileDefinition>> ReadCatalogueShapes(const engine::FieldReader& r,
                                                                            std::string_view key) {
    std::vector<std::shared_ptr<const TrackTileDefinition>> out;
    // Keeps the authored order and repeats, which matters to TrackTileBag because it records pulls
    // by position. A missing field gives an empty list.
    for (const std::string& shape : r.Get<std::vector<std::string>>(key, {}))
        out.push_back(Lookup(r, key, shape));
    return out;
}

}  // namespace sy
