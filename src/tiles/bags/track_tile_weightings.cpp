/*
 * Draws tiles in two steps, first a sub-bag and then a shape inside it. The ordinary draw goes
 * through shuffle bags built lazily from the asset and the saved counts, and stores the sub-bag's
 * new counts after each tile. The pure draw ignores those bags and walks the authored weights
 * instead, so it can be repeated from a seed. GiveItemFromBag ties the ordinary draw to the tile
 * bank, the save, the reveal and the tutorial, in that order.
 */
#include "tiles/bags/track_tile_weightings.h"

#include "core/seeded_random.h"
#include "economy/shop/asset_field.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "playerdata/player_progression.h"
#include "playerdata/player_random.h"
#include "playerdata/save/active_save.h"
#include "tiles/bags/gacha_result_model.h"
#include "tiles/bags/shuffle_bag_utils.h"
#include "tiles/bags/tile_catalogue_field.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TrackTileWeightings);

namespace {

// The save-backed tile generator, shared by every bag without being owned by any.
std::shared_ptr<RandomGenerator> TileGenerator() {
    // The empty deleter keeps the shared pointer from freeing a generator that PlayerRandom owns,
    // so that generator must outlive the bags using it.
    return std::shared_ptr<RandomGenerator>(&PlayerRandom::GachaTileGenerator(), [](RandomGenerator*) {});
}

}  // namespace

int TrackTileWeightings::TileBag::TotalWeight() const {
    int total = 0;
    // Entries without a shape or a positive weight are left out: weights 3 and 0 plus a shapeless
    // entry of 2 total 3. The pure draw applies the same test when it walks the list.
    for (const TileWeight& w : tiles)
        if (w.First() && w.Second() > 0) total += w.Second();
    return total;
}

void TrackTileWeightings::Read(const engine::FieldReader& r) {
    ReadBag(r);
    r.Read("tutorialToRunOnBagGiven", tutorialToRunOnBagGiven);
    valueOfTiles = ReadTileValue(r, "valueOfTiles", TileValue::Wood);
    riggedFirstTiles = economy::ReadOptionalAssetField<TrackTileBag>(r, "riggedFirstTiles");
    conditionToEnable = economy::ReadFlagsField(r, "conditionToEnable");
    tileBags.clear();
    for (const engine::FieldReader& b : r.Array("tileBags")) {
        TileBag bag;
        bag.bagName = b.Get<std::string>("bagName");
        bag.bagWeight = b.Get<int>("bagWeight", 1);
        // Names must differ because bagName is the key of the saved progress; two sub-bags sharing
        // one would overwrite each other's counts.
        for (const TileBag& other : tileBags)
            if (other.bagName == bag.bagName) b.Fail("bagName", "\"" + bag.bagName + "\" is used twice");
        for (const engine::FieldReader& t : b.Array("tiles")) {
            const int weight = t.Get<int>("weight", 1);
            if (weight < 0) t.Fail("weight", "a weight cannot be negative");
            bag.tiles.emplace_back(ReadCatalogueShape(t, "tile"), weight);
        }
        tileBags.push_back(std::move(bag));
    }
    if (tileBags.empty()) r.Fail("tileBags", "a tile bag needs at least one sub-bag");
}

// This name is the key for the drawn counts, so a shape whose unique name changes loses its saved
// count.
std::string TrackTileWeightings::NameOf(const Shape& s) {
    return s ? s->GetUniqueTileName() : std::string();
}

void TrackTileWeightings::ResetShuffleBags() {
    shufflebag_.reset();
    for (TileBag& bag : tileBags)
        bag.ResetShuffleBag();
}

void TrackTileWeightings::BuildBags() {
    shufflebag_.emplace(TileGenerator());
    PlayerDataStore* save = ActiveSave();
    // Stands in when there is no save. A local is enough, because loading only reads the counts
    // and returns a separate bag.
    TileBagSavedData unsaved;
    TileBagSavedData& state = save ? save->GetShuffleBagSavedData(name) : unsaved;
    for (int i = 0; i < static_cast<int>(tileBags.size()); ++i) {
        TileBag& bag = tileBags[static_cast<std::size_t>(i)];
        std::vector<TileWeight> weights;
        for (const TileWeight& w : bag.tiles)
            if (w.First()) weights.push_back(w);
        // A shape of weight 3 with a saved count of 1 comes back with two copies to come and one
        // already drawn.
        bag.shufflebag.emplace(ShuffleBagUtils::LoadShuffleBag(weights, state.bagmap[bag.bagName], NameOf));
        bag.shufflebag->SetGenerator(TileGenerator());
        // The outer bag holds positions in tileBags, so the list must keep its order while the bag
        // is in use. A sub-bag without a positive weight is built but cannot be picked.
        if (bag.bagWeight > 0) shufflebag_->Add(i, bag.bagWeight);
    }
}

ShuffleBagCollection<int>& TrackTileWeightings::shufflebag() {
    if (!shufflebag_) BuildBags();
    return *shufflebag_;
}

TrackTileWeightings::Shape TrackTileWeightings::GetRandomTileDefinition(bool rigTilesForPlayer) {
    // A rigged tile returns before either shuffle bag is touched, so it uses up no weighted copy.
    if (rigTilesForPlayer && riggedFirstTiles && !riggedFirstTiles->HaveAllTilesBeenPulled())
        if (Shape rigged = riggedFirstTiles->GetTileAndRecordRemoval()) return rigged;

    ShuffleBagCollection<int>& outer = shufflebag();
    // Every copy of the outer bag at most once: a sub-bag without tiles is passed over, and a bag with
    // nothing to give ends the search instead of looping.
    for (int attempt = 0; attempt < outer.Count(); ++attempt) {
        TileBag& bag = tileBags[static_cast<std::size_t>(outer.Next())];
        if (!bag.shufflebag || bag.shufflebag->Count() == 0) continue;
        Shape tile = bag.shufflebag->Next();
        // The sub-bag's whole set of counts replaces the old one, so a refilled bag also clears
        // its saved progress. Only the save model changes here; writing it out is left to the
        // caller.
        if (PlayerDataStore* save = ActiveSave())
            save->GetShuffleBagSavedData(name).bagmap[bag.bagName] =
                ShuffleBagUtils::SaveShuffleBag(*bag.shufflebag, NameOf);
        return tile;
    }
    engine::Log::Error("TrackTileWeightings '{0}': no sub-bag holds a tile to give", name);
    return nullptr;
}

TileValueDefinition TrackTileWeightings::GetRandomTile(bool rigTilesForPlayer) {
    // The value is set even when no tile was found, so callers test the tile, not the value.
    return {GetRandomTileDefinition(rigTilesForPlayer), GetTileValueToSpawn()};
}

TrackTileWeightings::Shape TrackTileWeightings::GetPureRandomTileDefinition() const {
    int outerTotal = 0;
    // Must accept the same sub-bags as the loop below; otherwise pick could run past the last one
    // or leave some out of reach.
    for (const TileBag& bag : tileBags)
        if (bag.bagWeight > 0 && bag.TotalWeight() > 0) outerTotal += bag.bagWeight;
    if (outerTotal <= 0) {
        engine::Log::Error("TrackTileWeightings '{0}': no sub-bag holds a tile to give", name);
        return nullptr;
    }
    int pick = SimpleRNG::Range(0, outerTotal);
    for (const TileBag& bag : tileBags) {
        if (bag.bagWeight <= 0 || bag.TotalWeight() <= 0) continue;
        // With bag weights 2 and 3, a pick of 3 passes the first bag, becomes 1 and lands in the
        // second. Picks 0 and 1 stay in the first.
        if (pick >= bag.bagWeight) {
            pick -= bag.bagWeight;
            continue;
        }
        // The total is above zero here, and inner is below it, so the loop always returns a shape
        // from this sub-bag.
        int inner = SimpleRNG::Range(0, bag.TotalWeight());
        for (const TileWeight& w : bag.tiles) {
            if (!w.First() || w.Second() <= 0) continue;
            if (inner < w.Second()) return w.First();
            inner -= w.Second();
        }
    }
    return nullptr;
}

TileValueDefinition TrackTileWeightings::GetPureRandomTile() const {
    return {GetPureRandomTileDefinition(), GetTileValueToSpawn()};
}

TileValue TrackTileWeightings::GetTileValueToSpawn() const {
    return valueOfTiles == TileValue::Platinum ? TileValue::Alloy : valueOfTiles;
}

bool TrackTileWeightings::IsAvailable() const {
    // Platinum bags are refused whatever the flags say, and without an active save no bag is
    // available.
    if (valueOfTiles == TileValue::Platinum) return false;
    const PlayerDataStore* save = ActiveSave();
    return save && save->tutorialProgress.IsSet(conditionToEnable);
}

void TrackTileWeightings::GiveItemFromBag(engine::Transform* owner) {
    lastGiven_ = GetRandomTile(true);
    // With no tile there is nothing to save or show, and the tutorial is not queued.
    if (!lastGiven_.tile) return;
    {
        // The reveal below shows the tile and claims it into the drawer.
        const PlayerTileBank::GiverPresents shown(PlayerTileBank::GivenTilesPresenter::Giver);
        // The guard above must be alive during this call, and the braces end it before the save
        // and the reveal.
        PlayerTileBank::GiveNewTilesToPlayer({lastGiven_});
    }
    // Saving comes before the reveal, so quitting while it plays loses neither the tile nor the
    // bag's progress.
    if (PlayerProgression::IsLoaded()) PlayerProgression::instance()->SaveImmediately();
    // The reveal: a model under the giver's object holding the tile won.
    engine::GameObject& reveal = engine::GameObject::Create("GachaResult", owner);
    auto& model = reveal.AddComponent<GachaResultModel>();
    // The tile is attached first so that the model has something to show when ShowReward runs.
    model.AttachTile(lastGiven_.tile, lastGiven_.value);
    model.ShowReward();
    lastResult_ = &model;
    AttemptToPlayTutorial();
}

}  // namespace sy
