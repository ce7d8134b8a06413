#pragma once
// FixProgression: repairs saves made by older builds. Builds before 1.14.0 used an older map and tile
// flow, and build 18.0 shipped with a fault in the tile-trader tutorials; the repair runs on the save
// loaded at start and on a merged or server save from a build before 1.14.0 when it becomes active.
//
// The object subscribes to the save owner's events when it is created, so it belongs among the objects
// made at boot, before the save owner loads. Made later, it repairs the already loaded save at its Start.
// Its lists of tutorials, locations and objectives come with the object (Read).
#include <cstdint>
#include <string>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/routine/routine.h"
#include "playerdata/records/tile_save_records.h"
#include "playerdata/save/save_repair_services.h"

namespace engine {
class FieldReader;
}

namespace sy {

class PlayerDataStore;
class PlayerProgression;

class FixProgression : public SingletonBehaviour<FixProgression> {
  public:
    static constexpr const char* VERSION_1_14_STRING = "1.14.0";
    static constexpr const char* VERSION_18_STRING = "18.0";
    static constexpr std::int32_t TILES_COUNT_TO_SWAP = 6;
    static constexpr std::int32_t HAS_COMPLETED_TILE_TRADE_FLAG = 512;

    /// Tutorials to complete once a location is connected.
    struct LocationFixup {
        std::string location;
        std::vector<std::string> tutorialsToComplete;
    };

    // Set on the object.
    std::vector<std::int32_t> monsTutorialObjectivesToSkipIfHaveBeenAwardedTile;
    std::vector<TileDefinition> tilesToAmsterdam;  // what the tile loader gives while placing to Amsterdam
    std::vector<std::string> tutorialsThatShouldBeCompletedByAmsterdam;
    std::vector<std::string> citiesThatAreConnectedInAmsterdamUpgrade;
    std::vector<std::string> citiesThatShouldHaveObjectivesOpenOnAmsterdamUpgrade;
    std::vector<std::string> ironTutorials;
    std::vector<std::string> traderTutorials;
    std::vector<std::string> newTutorialsIn_1_14_x;
    std::vector<LocationFixup> completeTutorialIfConnected;
    std::string oldTileTradeTutorial = "Tute_TileTraderIntro";

    /// Authored: the fields above by their names; "tilesToAmsterdam" as compressed tile texts,
    /// "completeTutorialIfConnected" as objects with "location" and "tutorialsToComplete".
    void Read(const engine::FieldReader& r);

    /// The subsystems the repair works through; it repairs nothing (logged) without them.
    void SetServices(ISaveRepairServices* services) { services_ = services; }
    /// The tile loader's finished event and the remote updater's merged-save event, which live in
    /// subsystems above this one; each call replaces the earlier subscription.
    void ListenForFinishedTileLoads(engine::Event<>& onFinishLoadingTiles);
    void ListenForMergedSaves(engine::Event<PlayerDataStore&>& onPlayerDataMerged);

    // State.
    bool saveDataLoaded() const { return saveDataLoaded_; }
    bool attemptUpgradeOnDataChange() const { return attemptUpgradeOnDataChange_; }
    std::int32_t tilesToGiveWhenLoaded() const { return tilesToGiveWhenLoaded_; }
    bool placeTileToAmsterdamOnMap() const { return placeTileToAmsterdamOnMap_; }

    // Event handlers (public for the wiring above and for tests).
    void HandleOnPlayerProgressionLoaded(PlayerProgression& owner);
    void HandleOnDataWillSave(PlayerProgression& owner);
    void HandleOnFinishLoadingTiles();
    void HandleOnPlayerDataMerged(PlayerDataStore& merged);

    /// The version number a save's last-played build is judged by; a save without one is judged by the
    /// build it was first installed with.
    static std::int64_t LastPlayedVersionNumber(const PlayerDataStore& save);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void UpgradeTo_1_14_Map(PlayerDataStore& save);
    void DoAmsterdamResetFor1_14_upgade(PlayerDataStore& save);
    void CompleteTutorialsOfConnectedLocations(const PlayerDataStore& save);
    void FixupIronTut_v18(const PlayerDataStore& save);
    void FixupTraderTutorials_v18(const PlayerDataStore& save);
    void FixVersion18TraderTutorialBug(const PlayerDataStore& save);
    bool AllTutorialsComplete(const std::vector<std::string>& tutorials);
    /// Finishes each listed tutorial that is not complete yet (finishing twice would run its success
    /// actions, and so its rewards, again).
    void FinishTutorials(const std::vector<std::string>& tutorials);
    bool IsOldTradeTutorialComplete(const PlayerDataStore& save) const;
    engine::Routine FixProgressionWhenPartsAreReady();
    engine::Routine UnlockObjectivesAfterUpgrade();
    bool HasServices(const char* step) const;

    ISaveRepairServices* services_ = nullptr;
    bool saveDataLoaded_ = false;
    bool attemptUpgradeOnDataChange_ = false;
    std::int32_t tilesToGiveWhenLoaded_ = 0;
    bool placeTileToAmsterdamOnMap_ = false;
    engine::Subscription loaded_;
    engine::Subscription willSave_;
    engine::Subscription tilesLoaded_;
    engine::Subscription merged_;
};

}  // namespace sy
