/*
 * Ties moments in the game to sound group names, so that callers name the moment and not the
 * sound. The cues go through Play, which tests the sound-effect switch, or Stop, which does not.
 * Most of them stand alone, but the tile trader cues form a sequence in which a later cue stops a
 * group that an earlier one started.
 */
#pragma once
// SFXEvents: the named sound cues other parts of the game call. Every cue plays its sound group only while
// sound effects are on; its stops act whatever the switch says.
#include <optional>
#include <string>

#include "playerdata/records/tile_save_records.h"

namespace sy {

/// The world-map cell's terrain, as the track cues read it.
enum class MapTerrain {
    // NONE, PLAIN, HIGH_PLAIN and CLOUDS get an empty suffix from TerrainSuffix, so the track cues
    // play the group name without an ending.
    NONE,
    PLAIN,
    HIGH_PLAIN,
    // Forest, water and mountain each come in two kinds that share a suffix: FOREST and
    // DEEP_FOREST both give "_Forest".
    FOREST,
    DEEP_FOREST,
    WATER,
    DEEP_WATER,
    MOUNTAIN,
    HIGH_MOUNTAIN,
    CLOUDS
};

// All members are static, so the cues need no instance and HasPlayed is one flag for the whole
// program.
class SFXEvents {
  public:
    /// One "Music_Objective" per factory clearing run; the factory location clears it.
    static inline bool HasPlayed = false;

    // With the switch off or no audio manager the request is dropped, not kept for later.
    static void Play(const std::string& group, float volume = 1.0f, std::optional<float> pitch = {},
                     float delay = 0.0f);
    // Works by group name, so the caller needs nothing kept from the Play that started the sound.
    static void Stop(const std::string& group);
    static std::string TerrainSuffix(MapTerrain terrain);

    // World map and tiles.
    static void TileBeginDropToDrawer() { Play("UI_Tile_Drop"); }
    static void TileLandedInDrawer() { Play("UI_Tile_Spawn"); }
    static void MapStarDifficultySelected() { Play("FV_SFX_UI_Map_Pop"); }
    static void PlayNewCityChime() { Play("FV_SFX_UI_Map_SelectBell"); }
    // WATER gives "Map_Track_Dropped_Water" and PLAIN "Map_Track_Dropped". A new suffix in
    // TerrainSuffix also changes the names that OnNetworkPathGrow asks for, so both sets of groups
    // must have it.
    static void OnTilePlacedOnMapNoNetworkChange(MapTerrain t) {
        Play("Map_Track_Dropped" + TerrainSuffix(t));
    }
    static void OnNetworkPathGrow(MapTerrain t) { Play("Map_Track_Grow" + TerrainSuffix(t)); }
    static void TileBridgeCreated() { Play("Map_Bridge_Commit"); }
    // Half volume, with a random delay from 0 to 0.1, so that several tiles made at once do not
    // all sound at the same instant.
    static void SingleTileInBridgeCreated();
    static void TileBridgeDestroyed() { Play("Map_Bridge_Destroy"); }
    // Full volume and a wider random delay, up to 0.3, which spreads the parts of one bridge
    // further apart.
    static void SingleTileInBridgeDestroyed();
    static void NotificationCirclePop() {}

    // Objectives.
    static void ObjectiveAppear(bool singleAttempt) {
        Play(singleAttempt ? "Objective_In_Single" : "Objective_In");
    }
    static void ObjectiveCompleteAnim() { Play("Objective_Complete"); }
    static void ObjectiveFailAnim() { Play("Objective_Fail"); }

    // Shop and cosmetics.
    static void TileShopPanelOpen() { Play("UI_Cosmetic_Open"); }
    static void TileShopPanelSwipe() { Play("UI_Cosmetic_Swipe"); }
    static void TileShopPurchaseStart() { Play("UI_Cosmetic_PurchaseStart"); }
    static void TileShopPurchaseContainersSuccess() { Play("UI_Cosmetic_Purchase"); }
    // Purchases of Alloy and Platinum play nothing here.
    static void TileShopPurchaseTilesSuccess(TileValue v) {
        if (v == TileValue::Wood || v == TileValue::Iron) Play("UI_Cosmetic_Purchase");
    }
    static void TileShopPurchaseFailed() { Play("UI_Cosmetic_Purchase_Fail"); }
    // This cue and the four after it use the same groups as the tile shop cues above, so a change
    // to one of those groups is heard in both places.
    static void CosmeticPanelOpen() { Play("UI_Cosmetic_Open"); }
    static void CosmeticPanelSwipe() { Play("UI_Cosmetic_Swipe"); }
    static void CosmeticPurchaseStart() { Play("UI_Cosmetic_PurchaseStart"); }
    static void CosmeticPurchaseSuccess() { Play("UI_Cosmetic_Purchase"); }
    static void CosmeticPurchaseFailed() { Play("UI_Cosmetic_Purchase_Fail"); }
    static void CosmeticSelected() { Play("UI_Cosmetic_Select"); }

    // Cargo, containers and rewards.
    static void Port_StackCollapse_BeginPort();
    static void Port_StackCollapse_BeginSingle() { Play("UI_CargoStack_Start"); }
    static void Port_StackCollapse_Tick() { Play("UI_CargoStack_Tick"); }
    static void Port_StackCollapse_End() { Play("UI_CargoStack_End"); }
    static void XBBarFullNewContainer() { Play("UI_HUD_Cargo"); }
    static void XPBarFillTick() { Play("UI_HUD_Tick"); }
    static void ContainerRewardStarted() {}
    static void OnContainerMoveToCenterOfScreen() { Play("UI_CargoBonus_New_Start"); }
    // Each of the four tile values has its own group; any other value plays nothing.
    static void ContainerRewardOpened(TileValue v);
    static void ContainerRewardCleared() { Play("UI_CargoBonus_New_Away"); }
    static void ContainerRewardFinished() { Play("UI_HUD_Stop"); }

    // Score screen and round.
    static void ScoreScreenScoreTick() { Play("UI_Star_Tick"); }
    // Shares its group with ScoreScreenScoreTick.
    static void StarScreenPercentageTick() { Play("UI_Star_Tick"); }
    static void StarScreenHit100Percent() { Play("UI_Star_Complete"); }
    static void StarScreenNewDifficultyUnlocked() { Play("UI_Star_New"); }
    static void StarScreenViewAllUnlocked() { Play("UI_Star_Unlocked"); }
    static void TrainAboutToBeCrankyWarning() { Play("Train_Cranky"); }
    static void TrainBecameCrankyAndFiredRedRing() { Play("Train_Cranky_Resume"); }
    static void TrainCaughtCrankyFromRedCircle() { Play("Train_Cranky_Circle"); }

    // Tile trader.
    static void TileTrader_Opened() {
        Play("TileMachine_Open");
        // Ended by TileTrader_Closed or TileTrader_BeginTradeProcess, whichever comes first.
        Play("TileMachine_Rotate_Lp");
    }
    static void TileTrader_Closed() { Stop("TileMachine_Rotate_Lp"); }
    static void TileTrader_TileDroppedInPlace() {}
    static void TileTrader_TileSettleIntoPlace() { Play("TileMachine_TilePlace"); }
    static void TileTrader_BeginTradeProcess() {
        // Without this stop the rotate sound would go on under the speed-up sounds.
        Stop("TileMachine_Rotate_Lp");
        Play("TileMachine_SpeedUp");
        // Ended by TileTrader_BeginFinishAnim and not by TileTrader_Closed, so a trade once begun
        // needs its finish cue.
        Play("TileMachine_SpeedUp_Lp");
    }
    static void TileTrader_TradingSnapToFinalTile() {}
    static void TileTrader_BeginFinishAnim() {
        Play("TileMachine_SlowDown");
        Stop("TileMachine_SpeedUp_Lp");
    }
    static void TileMachine_DoorOpened() {}
    static void TileMachine_DoorClosed() {}
    static void TileMachine_DoorPeekOpen() {}
};

}  // namespace sy
