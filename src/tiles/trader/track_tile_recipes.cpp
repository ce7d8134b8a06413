/*
 * Decides what a set of handed-in tiles earns and loads it onto the wheel. Read fills the recipe
 * list from data and checks its numbers; PopulateWheelWithRecipe then asks GetRewardForSlots,
 * which tries each recipe through CheckForReward, and passes the result to ApplyReward. A Reward
 * carries either a bag or a list of connections, and the presence of the bag is what tells the two
 * kinds apart. The checks change nothing, so the wheel is first touched in ApplyReward.
 */
#include "tiles/trader/track_tile_recipes.h"

#include "economy/shop/asset_field.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "tiles/bags/tile_catalogue_field.h"
#include "tiles/tile_value_utilities.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "tiles/trader/tile_machine_tile_cog.h"
#include "worldmap/square_grid_connection_utils.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TrackTileRecipes);

namespace {

// Used for the ToString texts; a value missing from the save names gives "?".
const char* ValueName(TileValue v) {
    for (const auto& [value, name] : SaveEnumNames<TileValue>::values)
        if (value == v) return name;
    return "?";
}

const char* RecipeName(TrackTileRecipes::Recipe r) {
    switch (r) {
        case TrackTileRecipes::Recipe::MatchingConnections:
            return "MatchingConnections";
        case TrackTileRecipes::Recipe::AllBranches:
            return "AllBranches";
        case TrackTileRecipes::Recipe::AllTriangles:
            return "AllTriangles";
    }
    return "?";
}

}  // namespace

void TrackTileRecipes::Read(const engine::FieldReader& r) {
    // Reading again replaces the list instead of adding to it.
    recipies.clear();
    for (const engine::FieldReader& e : r.Array("recipies")) {
        RecipeDefinition def;
        def.minTileValue = ReadTileValue(e, "minTileValue", TileValue::Wood);
        def.maxTileValue = ReadTileValue(e, "maxTileValue", TileValue::Platinum);
        const int recipe = e.Get<int>("recipe", 0);
        // Checked before the cast, because a number such as 3 would convert without complaint into
        // a Recipe that no switch here handles.
        if (recipe < 0 || recipe > 2) e.Fail("recipe", "expected 0, 1 or 2");
        def.recipe = static_cast<Recipe>(recipe);
        const int reward = e.Get<int>("rewardType", 0);
        if (reward < 0 || reward > 1) e.Fail("rewardType", "expected 0 or 1");
        def.rewardType = static_cast<RewardType>(reward);
        def.rewardBag = economy::ReadOptionalAssetField<TrackTileWeightings>(e, "rewardBag");
        // A matching recipe builds its reward from the tiles themselves and can do without a bag.
        if (def.recipe != Recipe::MatchingConnections && !def.rewardBag)
            e.Fail("rewardBag", "a branch or triangle recipe needs a bag");
        recipies.push_back(std::move(def));
    }
}

std::shared_ptr<const TrackTileBank> TrackTileRecipes::Catalogue() const {
    return catalogue ? catalogue : LoadTileCatalogue();
}

// An empty slot fails the test, as there is no tile to count. With a branchCount of 2, tiles with
// 2, 2 and 3 connections fail as well.
bool TrackTileRecipes::IsAllBranches(const TradeSlotTiles& slots, int branchCount) {
    for (const TrackTilePiece* tile : slots)
        if (!tile || static_cast<int>(tile->GetConnections().size()) != branchCount) return false;
    return true;
}

// Empty slots are skipped, and each further tile is compared with the first one found, which is
// enough to show that all are alike. A lone tile matches itself; slots without a single tile give
// none. The list returned keeps the first tile's order.
std::optional<std::vector<SquareGridConnection>> TrackTileRecipes::GetMatchingConnections(
    const TradeSlotTiles& slots) {
    const TrackTilePiece* reference = nullptr;
    for (const TrackTilePiece* tile : slots) {
        if (!tile) continue;
        if (!reference) {
            reference = tile;
            continue;
        }
        if (!SquareGridConnectionUtils::MatchesOtherList(reference->GetConnections(), tile->GetConnections()))
            return std::nullopt;
    }
    if (!reference) return std::nullopt;
    return reference->GetConnections();
}

std::optional<TrackTileRecipes::Reward> TrackTileRecipes::RecipeDefinition::CheckForReward(
    const TradeSlotTiles& slots) const {
    if (slots.empty() || !slots.front()) return std::nullopt;
    // The first slot stands for the value of the whole trade: it decides whether the recipe
    // applies and which value comes next. The other tiles' values are not compared here.
    const TileValue v = slots.front()->tileValue();
    if (!MatchesValue(v)) return std::nullopt;
    const TileValue next = TileValueUtilities::NextHighestValue(v);
    switch (recipe) {
        case Recipe::MatchingConnections:
            // The null bag marks this as a shape reward for ApplyReward and GetTileReward.
            if (auto cx = GetMatchingConnections(slots)) return Reward{nullptr, next, std::move(cx)};
            return std::nullopt;
        case Recipe::AllBranches:
            // A recipe without its bag earns nothing, which lets the recipes after it have their
            // turn.
            if (rewardBag && IsAllBranches(slots, 2)) return Reward{rewardBag, next, std::nullopt};
            return std::nullopt;
        case Recipe::AllTriangles:
            if (rewardBag && IsAllBranches(slots, 3)) return Reward{rewardBag, next, std::nullopt};
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<TrackTileRecipes::Reward> TrackTileRecipes::GetRewardForSlots(
    const TradeSlotTiles& slots) const {
    // The order in the data is the priority. Identical tiles with two connections each fit both a
    // matching and a branch recipe, and the one listed first wins.
    for (const RecipeDefinition& recipe : recipies)
        if (auto reward = recipe.CheckForReward(slots)) return reward;
    return std::nullopt;
}

bool TrackTileRecipes::PopulateWheelWithRecipe(const TradeSlotTiles& slots, TileMachineTileCog& wheel) const {
    const auto reward = GetRewardForSlots(slots);
    if (!reward) return false;
    ApplyReward(wheel, *reward);
    return true;
}

void TrackTileRecipes::ApplyReward(TileMachineTileCog& wheel, const Reward& reward) const {
    if (reward.tileBag) {
        std::vector<TileValueDefinition> tiles;
        for (int i = 0; i < BAG_REWARD_TILES; ++i) {
            TileValueDefinition tile = reward.tileBag->GetPureRandomTile();
            // Draws that give no tile are left out, so the wheel may receive fewer than five: two
            // empty draws leave three tiles.
            if (tile.tile) tiles.push_back(tile);
        }
        // With nothing drawn the wheel keeps its present content.
        if (tiles.empty()) {
            engine::Log::Error("Recipe reward bag '{0}' gave no tiles", reward.tileBag->name);
            return;
        }
        // At the bag's own value: a bag reward may offer more than the next value up.
        for (TileValueDefinition& tile : tiles)
            tile.value = reward.tileBag->valueOfTiles;
        wheel.PopulateWithTiles(tiles, true);
        return;
    }
    const auto bank = Catalogue();
    // Without a catalogue the connections cannot be turned into a tile, so the wheel stays as it
    // is.
    if (!bank) return;
    wheel.PopulateWithSpecificTile(reward.GetTileReward(*bank), true);
}

TileValueDefinition TrackTileRecipes::Reward::GetTileReward(const TrackTileBank& bank) const {
    // A bag tile gets the reward's own value here, whereas ApplyReward offers bag tiles at the
    // value of the bag.
    if (tileBag) return {tileBag->GetRandomTileDefinition(false), tileValue};
    // A reward with neither bag nor connections still answers, with a null tile at the reward's
    // value.
    if (!specifcConnections) return {nullptr, tileValue};
    return {bank.GetMatchingTilePrefab(*specifcConnections, ""), tileValue};
}

std::string TrackTileRecipes::Reward::ToString() const {
    std::string what;
    if (tileBag) {
        what = tileBag->name;
    } else {
        // Connections are listed as "[a, b]"; a reward without them prints "[]".
        what = "[";
        if (specifcConnections)
            for (std::size_t i = 0; i < specifcConnections->size(); ++i)
                what += (i ? ", " : "") + (*specifcConnections)[i].ToCompressedString();
        what += "]";
    }
    return std::string("Reward(") + ValueName(tileValue) + ", " + what + ")";
}

std::string TrackTileRecipes::RecipeDefinition::ToString() const {
    return std::string("[") + RecipeName(recipe) + ".[" + ValueName(minTileValue) + "-" +
           ValueName(maxTileValue) + "]." +
           (rewardType == RewardType::TileBag ? "TileBag" : "MatchFirstTile") + "]";
}

}  // namespace sy
