#pragma once
// TrackTileRecipes: the trades whose set of handed-in tiles earns a special offer on the wheel. Recipes are
// tried in order and the first that yields a reward fills the wheel of the value traded: one shape at the
// next value up when every handed-in tile has the same connections, or five tiles from a bag when every
// tile is a two-way (branch) or three-way (triangle) piece. All checks are plain functions of the slots.
//
// Fields: "recipies": [{"minTileValue", "maxTileValue" (value names), "recipe" (0 MatchingConnections,
// 1 AllBranches, 2 AllTriangles), "rewardType" (0 TileBag, 1 MatchFirstTile), "rewardBag" (a
// TrackTileWeightings path, needed by the bag recipes)}].
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "tiles/bags/track_tile_weightings.h"

namespace sy {

class TileMachineTileCog;
class TrackTileBank;
class TrackTilePiece;

/// The tiles in the trader's slots, in slot order; null for an empty slot.
using TradeSlotTiles = std::vector<const TrackTilePiece*>;

class TrackTileRecipes : public engine::DataAsset {
  public:
    enum class Recipe : int { MatchingConnections = 0, AllBranches = 1, AllTriangles = 2 };
    enum class RewardType : int { TileBag = 0, MatchFirstTile = 1 };

    struct Reward {
        std::shared_ptr<TrackTileWeightings> tileBag;
        TileValue tileValue = TileValue::Wood;
        std::optional<std::vector<SquareGridConnection>> specifcConnections;

        /// A bag reward: the bag's ordinary draw (rigging off); a shape reward: the catalogue's shape of
        /// those connections without attachment. Either at tileValue.
        TileValueDefinition GetTileReward(const TrackTileBank& catalogue) const;
        std::string ToString() const;
    };

    struct RecipeDefinition {
        TileValue minTileValue = TileValue::Wood;
        TileValue maxTileValue = TileValue::Platinum;
        Recipe recipe = Recipe::MatchingConnections;
        RewardType rewardType = RewardType::TileBag;
        std::shared_ptr<TrackTileWeightings> rewardBag;

        bool MatchesValue(TileValue value) const { return minTileValue <= value && value <= maxTileValue; }
        /// The reward these slots earn; none when they do not fit (or when a slot is empty).
        std::optional<Reward> CheckForReward(const TradeSlotTiles& slots) const;
        std::string ToString() const;
    };

    std::vector<RecipeDefinition> recipies;
    /// The shapes; the catalogue at data/worldmap/TrackTileBank when not set.
    std::shared_ptr<const TrackTileBank> catalogue;

    void Read(const engine::FieldReader& r) override;

    /// Every slot holds a tile with exactly `branchCount` connections (true for no slots).
    static bool IsAllBranches(const TradeSlotTiles& slots, int branchCount);
    /// The first slotted tile's connections when every slotted tile has the same set (order ignored).
    static std::optional<std::vector<SquareGridConnection>> GetMatchingConnections(
        const TradeSlotTiles& slots);
    static bool HasAllMatchingConnections(const TradeSlotTiles& slots) {
        return GetMatchingConnections(slots).has_value();
    }
    std::optional<Reward> GetRewardForSlots(const TradeSlotTiles& slots) const;
    /// Fills the wheel with the reward these slots earn; false (wheel untouched) when none.
    bool PopulateWheelWithRecipe(const TradeSlotTiles& slots, TileMachineTileCog& wheel) const;
    /// A bag reward: five stateless draws at the bag's own value; a shape reward: that one tile.
    void ApplyReward(TileMachineTileCog& wheel, const Reward& reward) const;

    static constexpr int BAG_REWARD_TILES = 5;

  private:
    std::shared_ptr<const TrackTileBank> Catalogue() const;
};

}  // namespace sy
