/*
 * Picks a day's tiles by spending a total on random draws from the listed bags. The date becomes a
 * seed, which fixes the choice of bag as well as the tile drawn from it. Only the bags' pure draw
 * is used, so neither their shuffle progress nor the save changes.
 */
#include "tiles/bags/track_tile_special.h"

#include "core/seeded_random.h"
#include "economy/shop/asset_field.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "tiles/bags/tile_catalogue_field.h"
#include "tiles/track_tile_bank.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TrackTileSpecial);

void TrackTileSpecial::Read(const engine::FieldReader& r) {
    r.Read("totalValue", totalValue);
    pullFromBag.clear();
    for (const std::string& path : r.Get<std::vector<std::string>>("pullFromBag", {})) {
        // Checked before loading so that a missing path and an asset of the wrong type get
        // different messages.
        if (!engine::Resources::Exists(path)) r.Fail("pullFromBag", "no asset \"" + path + "\"");
        auto bag = engine::Resources::Load<TrackTileWeightings>(path);
        if (!bag) r.Fail("pullFromBag", "\"" + path + "\" is not a tile bag");
        pullFromBag.push_back(std::move(bag));
    }
}

int TrackTileSpecial::SeedForDate(const DateTime& date) {
    static constexpr int daysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int year = date.Year();
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The table holds the days before each month of a common year, and the leap day counts only
    // after February: 1 March is 59 + 1 = 60, or 61 in a leap year.
    const int dayOfYear = daysBefore[date.Month() - 1] + date.Day() + (leap && date.Month() > 2 ? 1 : 0);
    // The day is at most 366, well below 65536, so no two dates share a seed.
    return year * 65536 + dayOfYear;
}

std::vector<TileValueDefinition> TrackTileSpecial::RandomlySelectTiles(const DateTime& date) const {
    std::vector<TileValueDefinition> out;
    if (pullFromBag.empty()) {
        engine::Log::Error("TrackTileSpecial '{0}': no bags to draw from", name);
        return out;
    }
    const std::shared_ptr<const TrackTileBank> prices = catalogue ? catalogue : LoadTileCatalogue();
    if (!prices) return out;
    // Has to live until the function returns: every draw below depends on this seed, and its end
    // puts the generator back.
    const RNGSeed seed(SeedForDate(date));
    int remaining = totalValue;
    // Bounded: a draw that yields no tile or a tile without a price counts as an attempt too.
    const int maxAttempts = MAX_TILES * 4;
    for (int attempt = 0; remaining > 0 && attempt < maxAttempts && static_cast<int>(out.size()) < MAX_TILES;
         ++attempt) {
        const auto& bag =
            pullFromBag[static_cast<std::size_t>(SimpleRNG::Range(0, static_cast<int>(pullFromBag.size())))];
        if (!bag) continue;
        TileValueDefinition tile = bag->GetPureRandomTile();
        if (!tile.tile) continue;
        const int price = prices->GetTileValue(*tile.tile, tile.value);
        if (price <= 0) continue;
        out.push_back(tile);
        // With a total of 50 and prices 30, 15 and 20, remaining goes 20, 5, −15, and the draw
        // stops at three tiles.
        remaining -= price;
    }
    return out;
}

}  // namespace sy
