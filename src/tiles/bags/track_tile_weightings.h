#pragma once
// TrackTileWeightings: a bag of random tiles of one value. It holds named sub-bags, each a bag of tile
// shapes with weights; both levels are shuffle bags, so over a full cycle every entry comes out exactly as
// often as its weight says. Each sub-bag's progress through its cycle is kept in the save
// (tileBagSaveData[asset name].bagmap[bagName]), so quitting does not reset it; the outer bag starts a
// fresh cycle at every start. A rigged bag (TrackTileBag) may hand out fixed tiles first. Draws use the
// save-backed generator, so they also continue across restarts.
//
// Fields: "id", "forceGiveItemWhenFirstAvailable", "tutorialToRunOnBagGiven", "valueOfTiles" (value name),
// "riggedFirstTiles" (a TrackTileBag path), "conditionToEnable" (tutorial flag names), "tileBags":
// [{"bagName", "bagWeight", "tiles": [{"tile": shape name, "weight"}]}].
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/containers/pair.h"
#include "core/containers/shuffle_bag.h"
#include "engine/object/ref.h"
#include "playerdata/records/tutorial_complete_flags.h"
#include "tiles/bags/gacha_result_model.h"
#include "tiles/bags/track_tile_bag.h"
#include "tiles/bags/tutorial_enabled_gacha_bag.h"
#include "tiles/player_tile_bank.h"

namespace sy {

class TrackTileWeightings : public TutorialEnabledGachaBag {
  public:
    using Shape = std::shared_ptr<const TrackTileDefinition>;
    using TileWeight = Pair<Shape, int>;

    struct TileBag {
        std::string bagName;
        int bagWeight = 1;
        std::vector<TileWeight> tiles;
        /// The inner bag, built on first use.
        std::optional<ShuffleBagCollection<Shape>> shufflebag;
        void ResetShuffleBag() { shufflebag.reset(); }
        /// Copies drawable in a full cycle.
        int TotalWeight() const;
    };

    TileValue valueOfTiles = TileValue::Wood;
    std::shared_ptr<TrackTileBag> riggedFirstTiles;
    TutorialCompleteFlags conditionToEnable = TutorialCompleteFlags::NONE;
    std::vector<TileBag> tileBags;

    void Read(const engine::FieldReader& r) override;

    /// The next tile: a rigged one first (when asked), else the next sub-bag's next tile, its progress
    /// written to the save model. Sub-bags that hold nothing are passed over; null (logged) when no
    /// sub-bag can give a tile.
    Shape GetRandomTileDefinition(bool rigTilesForPlayer);
    TileValueDefinition GetRandomTile(bool rigTilesForPlayer);
    /// A weighted random tile that changes nothing: a random sub-bag by weight, then a random tile by
    /// weight, on the engine's generator. The lists are read in their authored order, so the same
    /// generator state gives the same tile however many tiles were drawn from the bag meanwhile.
    Shape GetPureRandomTileDefinition() const;
    TileValueDefinition GetPureRandomTile() const;
    /// The value of the tiles given: valueOfTiles, Alloy for a Platinum bag.
    TileValue GetTileValueToSpawn() const;

    bool IsAvailable() const override;
    /// Gives one tile (rigging on) to the player, saves at once, shows it in a reveal model under `owner`
    /// and queues the tutorial.
    void GiveItemFromBag(engine::Transform* owner) override;
    /// What the last GiveItemFromBag gave, and the reveal it made (none once destroyed).
    const TileValueDefinition& lastGiven() const { return lastGiven_; }
    GachaResultModel* lastResult() const { return lastResult_.Get(); }

    /// Forgets the built bags; the next draw builds them again from the save.
    void ResetShuffleBags();
    /// The outer bag of sub-bag indices (built on first use).
    ShuffleBagCollection<int>& shufflebag();

  private:
    void BuildBags();
    static std::string NameOf(const Shape& s);

    std::optional<ShuffleBagCollection<int>> shufflebag_;
    TileValueDefinition lastGiven_;
    engine::Ref<GachaResultModel> lastResult_;
};

}  // namespace sy
