/*
 * Keeps the daily sets of tiles the trader offers, one each for iron, alloy and platinum, in the
 * player's save. CheckToGenerateNewTiles redraws them when the saved day differs from today, and
 * ReplaceTileInDailySet swaps out a shape that has been won. GetTiles turns the saved connection
 * lists back into catalogue definitions, repairing entries it cannot match. The sets hold only
 * connections, so the catalogue and the weighted bags are needed to make sense of them.
 */
#include "tiles/trader/tile_trader_data.h"

#include "core/seeded_random.h"
#include "core/time/date_utils.h"
#include "core/time/zintu_time.h"
#include "economy/shop/asset_field.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"
#include "tiles/bags/tile_catalogue_field.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/square_grid_connection_utils.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TileTraderData);

namespace {

// The catalogue's authored shape for the connections (without attachment), or null.
std::shared_ptr<const TrackTileDefinition> Authored(const TrackTileBank& bank,
                                                    const std::vector<SquareGridConnection>& cx) {
    if (cx.empty()) return nullptr;
    for (const auto& def : bank.tiles())
        if (def->IsEquivalent(cx, "")) return def;
    return nullptr;
}

}  // namespace

void TileTraderData::Read(const engine::FieldReader& r) {
    ironTiles = economy::ReadAssetField<TrackTileWeightings>(r, "ironTiles");
    alloyTiles = economy::ReadAssetField<TrackTileWeightings>(r, "alloyTiles");
    platinumTiles = economy::ReadAssetField<TrackTileWeightings>(r, "platinumTiles");
    const int when = r.Get<int>("whenToShowDailyTiles", 2);
    if (when < 0 || when > 3) r.Fail("whenToShowDailyTiles", "expected 0 to 3");
    whenToShowDailyTiles = static_cast<WhenToShowDailyTiles>(when);
}

std::shared_ptr<const TrackTileBank> TileTraderData::Catalogue() const {
    return catalogue ? catalogue : LoadTileCatalogue();
}

int TileTraderData::Today() {
    return DateUtils::GetYYYYMMDD(ZintuTime::Now());
}

TileTraderSaveData& TileTraderData::playerSaveData() {
    // Without an active save, callers share one static object: changes last for the run of the
    // program but reach no save.
    if (PlayerDataStore* save = ActiveSave()) return save->GetTileTraderSaveData();
    static TileTraderSaveData unsaved;
    return unsaved;
}

void TileTraderData::SaveLow() {
    if (PlayerProgression::IsLoaded()) PlayerProgression::instance()->DoSave(SavePriority::PRIORITY_LOW);
}

bool TileTraderData::HasSeenTodayTiles() const {
    switch (whenToShowDailyTiles) {
        case WhenToShowDailyTiles::EachSession:
            return seenThisSession;
        case WhenToShowDailyTiles::OncePerMap:
            return seenThisMapVisit;
        case WhenToShowDailyTiles::Always:
            return false;
        case WhenToShowDailyTiles::Daily:
            break;
    }
    return playerSaveData().lastSeenDay == Today();
}

void TileTraderData::MarkAsSeen() const {
    // All three marks are set whatever the display mode, so HasSeenTodayTiles has the right one to
    // hand in each mode.
    playerSaveData().lastSeenDay = Today();
    seenThisMapVisit = seenThisSession = true;
    SaveLow();
}

void TileTraderData::CheckToGenerateNewTiles() const {
    // Tests for a different day, not a later one, so a clock set back also causes a new draw.
    if (playerSaveData().generatedData != Today()) GenerateNewTiles();
}

void TileTraderData::GenerateNewTiles() const {
    TileTraderSaveData& data = playerSaveData();
    const int today = Today();
    data.generatedData = today;
    {
        // The day alone decides the sets: the same date draws the same tiles on every device and run.
        const RNGSeed seed(today);
        // All three sets are drawn under one seed, so the order of these calls is part of the
        // result. Generating again on the same day overwrites any tile that ReplaceTileInDailySet
        // had changed.
        FillFromBag(data.ironTiles, ironTiles.get());
        FillFromBag(data.alloyTiles, alloyTiles.get());
        FillFromBag(data.platinumTiles, platinumTiles.get());
    }
    SaveLow();
}

void TileTraderData::FillFromBag(TileSet& set, const TrackTileWeightings* bag) {
    // A missing set or one of the wrong size is rebuilt at full length. If the bag is missing or
    // yields nothing, the entry keeps an empty connection list, which GetTiles treats as a shape
    // to be replaced.
    if (!set || static_cast<int>(set->size()) != TILES_PER_SET) set.emplace(TILES_PER_SET);
    for (SimpleTileDefinition& entry : *set) {
        auto def = bag ? bag->GetPureRandomTileDefinition() : nullptr;
        entry.cx = def ? def->connections : std::vector<SquareGridConnection>{};
    }
}

void TileTraderData::ReplaceTileInDailySet(const TrackTilePiece& wonTile) const {
    TileTraderSaveData& data = playerSaveData();
    switch (wonTile.tileValue()) {
        case TileValue::Platinum:
            RerollTileInBag(data.platinumTiles, wonTile.GetConnections(), platinumTiles.get());
            break;
        case TileValue::Alloy:
            RerollTileInBag(data.alloyTiles, wonTile.GetConnections(), alloyTiles.get());
            break;
        case TileValue::Iron:
            RerollTileInBag(data.ironTiles, wonTile.GetConnections(), ironTiles.get());
            break;
        default:
            break;
    }
    SaveLow();
}

void TileTraderData::RerollTileInBag(TileSet& set, const std::vector<SquareGridConnection>& won,
                                     const TrackTileWeightings* bag) {
    if (!set || !bag) return;
    for (SimpleTileDefinition& entry : *set) {
        if (!SquareGridConnectionUtils::MatchesOtherList(entry.cx, won)) continue;
        // Only the first match is changed: in a set A, B, A, winning A redraws the first entry and
        // keeps the last. If the draw yields nothing, the old shape stays.
        if (auto def = bag->GetPureRandomTileDefinition()) entry.cx = def->connections;
        return;
    }
}

// Other values fall back to iron. GetTiles picks its set by the same rule, and the two must agree
// or repairs would draw from the wrong bag.
const TrackTileWeightings* TileTraderData::BagFor(TileValue value) const {
    switch (value) {
        case TileValue::Alloy:
            return alloyTiles.get();
        case TileValue::Platinum:
            return platinumTiles.get();
        default:
            return ironTiles.get();
    }
}

std::vector<std::shared_ptr<const TrackTileDefinition>> TileTraderData::GetTiles(TileValue value) const {
    TileTraderSaveData& data = playerSaveData();
    // Covers a save whose sets were never generated; whether they belong to today is left to
    // CheckToGenerateNewTiles.
    if (!data.ironTiles || data.ironTiles->empty() || !data.alloyTiles || !data.platinumTiles)
        GenerateNewTiles();
    TileSet& set = value == TileValue::Alloy      ? data.alloyTiles
                   : value == TileValue::Platinum ? data.platinumTiles
                                                  : data.ironTiles;
    std::vector<std::shared_ptr<const TrackTileDefinition>> out;
    const auto bank = Catalogue();
    if (!bank || !set) return out;
    const TrackTileWeightings* bag = BagFor(value);
    bool changed = false;
    for (SimpleTileDefinition& entry : *set) {
        auto def = Authored(*bank, entry.cx);
        // A shape the catalogue lacks (an old or damaged save) is drawn again from the set's bag.
        for (int attempt = 0; !def && bag && attempt < 8; ++attempt) {
            auto drawn = bag->GetPureRandomTileDefinition();
            if (drawn && (def = Authored(*bank, drawn->connections))) {
                // Logged before the entry is overwritten, so the message can still name the old
                // shape.
                engine::Log::Warning(
                    "Save: tileTraderSaveData: the shape \"{0}\" is not in the catalogue; "
                    "drawn again as \"{1}\"",
                    SquareGridConnection::GetCompressedStringFromList(entry.cx), def->name);
                entry.cx = def->connections;
                changed = true;
            }
        }
        // Last resort after the draws fail, or when there is no bag: the first catalogue tile
        // stands in, so the result keeps one tile per entry unless the catalogue is empty. It is
        // not written to the entry, so the next call tries the bag again.
        if (!def && !bank->tiles().empty()) def = bank->tiles().front();
        if (def) out.push_back(def);
    }
    // One save after the loop covers however many entries were repaired.
    if (changed) SaveLow();
    return out;
}

}  // namespace sy
