/*
 * Brings a loaded save up to date in steps chosen by the build that last played it. The loaded
 * event runs the version checks at once and then sets saveDataLoaded_, which releases the routines
 * that must also wait for the objective system. A merged save only raises a flag, and the map
 * upgrade follows when the owner is about to save. Replacement tiles are handed out later still,
 * when the tile loader reports that it has finished. Work on tutorials, tiles and objectives goes
 * through services_, which must be set before the events arrive for the repair to take effect.
 */
#include "playerdata/save/save_repair.h"

#include <algorithm>

#include "core/utils/string_utils.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/player_progression.h"

namespace sy {

SY_REGISTER_COMPONENT(FixProgression);

namespace {

// Versions are compared as numbers because text order misleads: as text, "1.9.0" sorts after
// "1.14.0".
std::int64_t VersionNumber(std::string_view version) {
    return StringUtils::GetVersionNumberFromString(version);
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void FixProgression::Read(const engine::FieldReader& r) {
    r.Read("monsTutorialObjectivesToSkipIfHaveBeenAwardedTile",
           monsTutorialObjectivesToSkipIfHaveBeenAwardedTile);
    // Cleared before reading, so an absent key leaves this list empty. An unreadable tile is
    // logged and dropped while the rest are kept.
    tilesToAmsterdam.clear();
    for (const std::string& text : r.Get<std::vector<std::string>>("tilesToAmsterdam", {})) {
        if (std::optional<TileDefinition> tile = TileDefinition::FromCompressedString(text)) {
            tilesToAmsterdam.push_back(*tile);
        } else {
            engine::Log::Error("{0}: tilesToAmsterdam: \"{1}\" is not a tile; skipped", r.file(), text);
        }
    }
    r.Read("tutorialsThatShouldBeCompletedByAmsterdam", tutorialsThatShouldBeCompletedByAmsterdam);
    r.Read("citiesThatAreConnectedInAmsterdamUpgrade", citiesThatAreConnectedInAmsterdamUpgrade);
    r.Read("citiesThatShouldHaveObjectivesOpenOnAmsterdamUpgrade",
           citiesThatShouldHaveObjectivesOpenOnAmsterdamUpgrade);
    r.Read("ironTutorials", ironTutorials);
    r.Read("traderTutorials", traderTutorials);
    r.Read("newTutorialsIn_1_14_x", newTutorialsIn_1_14_x);
    // Without the key the current list stays; with it the list is replaced as a whole, so reading
    // twice does not add the entries twice.
    if (r.Has("completeTutorialIfConnected")) {
        completeTutorialIfConnected.clear();
        for (const engine::FieldReader& entry : r.Array("completeTutorialIfConnected")) {
            LocationFixup fixup;
            entry.Read("location", fixup.location);
            entry.Read("tutorialsToComplete", fixup.tutorialsToComplete);
            completeTutorialIfConnected.push_back(std::move(fixup));
        }
    }
    r.Read("oldTileTradeTutorial", oldTileTradeTutorial);
}

void FixProgression::Awake() {
    SingletonBehaviour::Awake();
    loaded_ = PlayerProgression::OnPlayerProgressionLoaded.Subscribe(
        [this](PlayerProgression& owner) { HandleOnPlayerProgressionLoaded(owner); });
    willSave_ = PlayerProgression::OnDataWillSave.Subscribe(
        [this](PlayerProgression& owner) { HandleOnDataWillSave(owner); });
}

void FixProgression::Start() {
    // Routines run only once the object is enabled, which it is not yet while it wakes.
    engine::StartRoutine(*this, FixProgressionWhenPartsAreReady());
    // Made after the save owner had loaded: its loaded event has passed, so repair what it loaded now.
    if (instance() == this && !saveDataLoaded_ && PlayerProgression::IsLoaded()) {
        engine::Log::Warning("FixProgression was created after the save was loaded; repairing it now");
        HandleOnPlayerProgressionLoaded(*PlayerProgression::instance());
    }
}

// The handlers capture this, so their subscriptions are dropped before the object goes away.
void FixProgression::OnDestroy() {
    loaded_ = engine::Subscription();
    willSave_ = engine::Subscription();
    tilesLoaded_ = engine::Subscription();
    merged_ = engine::Subscription();
    SingletonBehaviour::OnDestroy();
}

void FixProgression::ListenForFinishedTileLoads(engine::Event<>& onFinishLoadingTiles) {
    tilesLoaded_ = onFinishLoadingTiles.Subscribe([this] { HandleOnFinishLoadingTiles(); });
}

void FixProgression::ListenForMergedSaves(engine::Event<PlayerDataStore&>& onPlayerDataMerged) {
    merged_ = onPlayerDataMerged.Subscribe([this](PlayerDataStore& save) { HandleOnPlayerDataMerged(save); });
}

// Event handlers ask this before they start. The private repair steps below use services_ without
// a check, so a new caller of them must ask first.
bool FixProgression::HasServices(const char* step) const {
    if (services_) return true;
    engine::Log::Error("FixProgression: no game services to {0}; the save is left as it is", step);
    return false;
}

std::int64_t FixProgression::LastPlayedVersionNumber(const PlayerDataStore& save) {
    if (!save.lastPlayedBuildVersion.empty()) return VersionNumber(save.lastPlayedBuildVersion);
    // A save that never stored its last build would otherwise count as the oldest of all and lose its
    // tiles; the last build that played it is at least the one it was installed with.
    engine::Log::Warning("The save has no last played build version; judging it by its first install ({0})",
                         save.buildVersionOfFirstInstall);
    return VersionNumber(save.buildVersionOfFirstInstall);
}

void FixProgression::HandleOnPlayerProgressionLoaded(PlayerProgression& owner) {
    PlayerDataStore* save = owner.activePlayerData();
    if (save && HasServices("repair the loaded save")) {
        // The number is taken once and used for both version tests. They are independent: a save
        // older than both versions gets the map upgrade and then the tutorial fixes as well.
        const std::int64_t v = LastPlayedVersionNumber(*save);
        if (v < VersionNumber(VERSION_1_14_STRING)) {
            UpgradeTo_1_14_Map(*save);
        } else {
            CompleteTutorialsOfConnectedLocations(*save);
        }
        const std::int64_t v18 = VersionNumber(VERSION_18_STRING);
        if (v < v18) {
            FixupIronTut_v18(*save);
            FixupTraderTutorials_v18(*save);
        } else if (v == v18) {
            FixVersion18TraderTutorialBug(*save);
        }
    }
    // Set even when there was no save or no services, since it means that the loaded event has
    // been handled, not that something was repaired. It comes last, so waiting routines see the
    // save after the repairs.
    saveDataLoaded_ = true;
}

void FixProgression::CompleteTutorialsOfConnectedLocations(const PlayerDataStore& save) {
    const std::vector<std::string> connected = save.GetAllConnectedLocationNames();
    for (const LocationFixup& fixup : completeTutorialIfConnected) {
        // Needs a location that is set and connected; tutorials that are already complete are
        // passed over, so running this on each load changes nothing once they are finished.
        if (fixup.location.empty() || !Contains(connected, fixup.location)) continue;
        for (const std::string& tutorial : fixup.tutorialsToComplete) {
            if (tutorial.empty() || services_->HasTutorialBeenCompleted(tutorial)) continue;
            engine::Log::Warning(
                "Fixing up broken tutorial progression!  [{0}] not complete but {1} is connected", tutorial,
                fixup.location);
            services_->MarkTutorialAsFinished(tutorial);
        }
    }
}

// Chooses between three outcomes. With connected locations, 4 tiles bought and each location in
// the Amsterdam list, the save is reset to the Amsterdam start. With 7 bought, or one location
// outside that list, the map is kept and just the new tutorials are finished. With nothing
// connected and 3 bought, the tiles are removed and 3 new ones are owed.
void FixProgression::UpgradeTo_1_14_Map(PlayerDataStore& save) {
    const int connected = save.CountConnectedLocations();
    const std::int32_t bought = services_->GetGachaNumPurchased();
    // The upgrade can run at load and again after a merge, so a debt left from an earlier run is
    // dropped first.
    tilesToGiveWhenLoaded_ = 0;
    if (connected > 0) {
        const std::vector<std::string> names = save.GetAllConnectedLocationNames();
        const bool allInUpgrade = std::all_of(names.begin(), names.end(), [this](const std::string& name) {
            return Contains(citiesThatAreConnectedInAmsterdamUpgrade, name);
        });
        if (bought <= TILES_COUNT_TO_SWAP && allInUpgrade) {
            DoAmsterdamResetFor1_14_upgade(save);
        } else {
            FinishTutorials(newTutorialsIn_1_14_x);
        }
    } else {
        // The tiles cannot be replaced here; HandleOnFinishLoadingTiles pays the debt. If none
        // were bought the debt is 0 and that handler does nothing.
        save.SetPlayerTiles({});
        tilesToGiveWhenLoaded_ = bought;
    }
}

// Replaces the player's progress with a fixed starting state. Existing tiles go, and the flag set
// here marks that the Amsterdam tiles are to be placed. The purchase count is forced to
// TILES_COUNT_TO_SWAP whatever it was, so a player who had bought 2 also ends up with 6, and the
// rigged draws are marked as pulled up to the same number.
void FixProgression::DoAmsterdamResetFor1_14_upgade(PlayerDataStore& save) {
    save.SetPlayerTiles({});
    placeTileToAmsterdamOnMap_ = true;
    for (const std::string& id : save.GetIAPTransactionIds())
        save.GetIAPTransactionCounter(id).ClearDebits();
    services_->ClearGachaRiggedData();
    services_->ForceGachaNumPurchased(TILES_COUNT_TO_SWAP);
    services_->MarkGachaRiggedDataAsPulled(TILES_COUNT_TO_SWAP);
    for (const std::string& tutorial : tutorialsThatShouldBeCompletedByAmsterdam) {
        if (tutorial.empty()) continue;
        // Flags and the completed list are written directly instead of through
        // MarkTutorialAsFinished, which would run the success actions. The lookup keeps a name
        // from being listed twice.
        services_->SetTutorialFlags(tutorial);
        std::vector<std::string>& completed = save.tutorialProgress.tutorialsCompleted();
        if (!Contains(completed, tutorial)) completed.push_back(tutorial);
    }
    for (const std::string& city : citiesThatAreConnectedInAmsterdamUpgrade) {
        if (!city.empty() && !services_->IsConnectedToNetwork(city))
            services_->SetConnectedToNetwork(city, true);
    }
    // Objectives have to wait: during loading this code runs before saveDataLoaded_ is set, and
    // the objective system may not be ready.
    engine::StartRoutine(*this, UnlockObjectivesAfterUpgrade());
}

engine::Routine FixProgression::UnlockObjectivesAfterUpgrade() {
    co_await engine::WaitUntil{[this] { return saveDataLoaded_; }};
    // Testing services_ first lets the routine wait through a null pointer instead of calling
    // through it.
    co_await engine::WaitUntil{[this] { return services_ && services_->IsObjectiveSystemInitialised(); }};
    for (const std::string& city : citiesThatShouldHaveObjectivesOpenOnAmsterdamUpgrade) {
        if (!city.empty()) services_->OpenObjectiveInLocation(city);
    }
}

void FixProgression::HandleOnFinishLoadingTiles() {
    // If services are missing the debt is not cleared, so a later finished event can still pay it.
    if (tilesToGiveWhenLoaded_ <= 0 || !HasServices("hand out the upgrade's tiles")) return;
    const std::int32_t count = tilesToGiveWhenLoaded_;
    // Zeroed before the loop, so another finished event, even one raised while the tiles are
    // handed out, does not give them twice.
    tilesToGiveWhenLoaded_ = 0;
    services_->ClearGachaRiggedData();
    for (std::int32_t i = 0; i < count; ++i) {
        services_->GiveGachaRewardToPlayer(transform());
        // Each reward is claimed before the next is given, and the tiles are saved once after the
        // loop.
        services_->ClaimGachaResultUnder(transform());
    }
    services_->SaveTiles();
}

// Just notes that an upgrade is due. The change itself is made in HandleOnDataWillSave, on the
// data that is active by then; several merges before that save lead to one upgrade.
void FixProgression::HandleOnPlayerDataMerged(PlayerDataStore& merged) {
    if (LastPlayedVersionNumber(merged) < VersionNumber(VERSION_1_14_STRING))
        attemptUpgradeOnDataChange_ = true;
}

void FixProgression::HandleOnDataWillSave(PlayerProgression& owner) {
    if (!attemptUpgradeOnDataChange_) return;
    // Cleared before the work, so a save triggered during the upgrade does not start it again.
    attemptUpgradeOnDataChange_ = false;
    PlayerDataStore* save = owner.activePlayerData();
    if (save && HasServices("upgrade the merged save")) UpgradeTo_1_14_Map(*save);
}

// Blank names count as complete, and so does an empty list, in which case callers find nothing to
// fix.
bool FixProgression::AllTutorialsComplete(const std::vector<std::string>& tutorials) {
    return std::all_of(tutorials.begin(), tutorials.end(), [this](const std::string& tutorial) {
        return tutorial.empty() || services_->HasTutorialBeenCompleted(tutorial);
    });
}

void FixProgression::FinishTutorials(const std::vector<std::string>& tutorials) {
    for (const std::string& tutorial : tutorials) {
        if (!tutorial.empty() && !services_->HasTutorialBeenCompleted(tutorial))
            services_->MarkTutorialAsFinished(tutorial);
    }
}

bool FixProgression::IsOldTradeTutorialComplete(const PlayerDataStore& save) const {
    // The stored list can be absent, which counts as not completed; testing it first avoids
    // reading through a missing list.
    const auto& completed = save.tutorialProgress._tutorialsCompleted;
    return completed && Contains(*completed, oldTileTradeTutorial);
}

void FixProgression::FixupIronTut_v18(const PlayerDataStore& save) {
    if (AllTutorialsComplete(ironTutorials)) return;
    const bool hasIron = std::any_of(save.tiles.begin(), save.tiles.end(), [](const TileDefinition& tile) {
        // Relies on the order of TileValue: a tile of Iron or of a later value shows that the
        // player is past the iron tutorials.
        return tile.tileValue >= TileValue::Iron;
    });
    if (hasIron) FinishTutorials(ironTutorials);
}

// The older single trade tutorial stands for the newer trader tutorials, so a player who finished
// it does not have to go through them.
void FixProgression::FixupTraderTutorials_v18(const PlayerDataStore& save) {
    if (IsOldTradeTutorialComplete(save)) FinishTutorials(traderTutorials);
}

// For saves last played on exactly 18.0. A finished old trade tutorial completes the new ones, as
// for older saves. Otherwise a trade flag that is set while some trader tutorial is still open
// contradicts the progress, so the flag is cleared; if the trader tutorials are complete, it
// stays.
void FixProgression::FixVersion18TraderTutorialBug(const PlayerDataStore& save) {
    if (IsOldTradeTutorialComplete(save)) {
        FinishTutorials(traderTutorials);
    } else if (services_->IsTutorialFlagSet(HAS_COMPLETED_TILE_TRADE_FLAG) &&
               !AllTutorialsComplete(traderTutorials)) {
        services_->SetTutorialFlag(HAS_COMPLETED_TILE_TRADE_FLAG, false);
    }
}

// Started for each object whatever the save's version. Once a tile has been bought, the listed
// objectives are finalized and their tutorials marked as finished; with a count of 0 the routine
// ends without touching them.
engine::Routine FixProgression::FixProgressionWhenPartsAreReady() {
    co_await engine::WaitUntil{[this] { return saveDataLoaded_; }};
    co_await engine::WaitUntil{[this] { return services_ && services_->IsObjectiveSystemInitialised(); }};
    if (services_->GetGachaNumPurchased() < 1) co_return;
    for (const std::int32_t id : monsTutorialObjectivesToSkipIfHaveBeenAwardedTile) {
        std::optional<SaveRepairObjective> objective = services_->GetObjectiveByID(id);
        // An ID without an objective is skipped silently, so the remaining IDs are still handled.
        if (!objective) continue;
        if (objective->progress) {
            if (objective->progress->state != ObjectiveProgress::State::FINALIZED)
                objective->progress->state = ObjectiveProgress::State::FINALIZED;
        } else {
            engine::Log::Error("Objective had no progress");
        }
        // Independent of the progress above: an objective without progress is logged, yet its
        // level data tutorial is still finished.
        if (!objective->levelDataOverride.empty()) {
            services_->MarkLevelDataTutorialAsFinished(objective->levelDataOverride);
        } else {
            engine::Log::Error("Objective had no level data override");
        }
    }
}

}  // namespace sy
