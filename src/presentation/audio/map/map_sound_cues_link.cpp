/*
 * Routes static events of the map, tiles, trader, cargo stacks, XP bar and reward boxes to the
 * matching sound cues. Install fills the object's own subscription set, whose handlers hold no
 * pointer to the object and mostly forward straight to a cue. JoinMap is separate: it hangs its
 * handlers on one map's links and resets the shared HasPlayed flag when a clearing run ends.
 * Terrain cues pass through TerrainOf, which translates cell terrain to the cue's own enumeration.
 */
#include "presentation/audio/map/map_sound_cues_link.h"

#include "economy/purchase/auto_purchase_xp_bar.h"
#include "objectives/rewards/objective_reward_selector.h"
#include "objectives/rewards/reward_box.h"
#include "objectives/rewards/reward_box_opener.h"
#include "presentation/audio/cues/sfx_events.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map/waiting_cargo_stacks.h"
#include "shipments/map_location_factory.h"
#include "tiles/map_context.h"
#include "tiles/tile_sounds.h"
#include "tiles/trader/tile_trading_machine.h"
#include "worldmap/cell_object.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {
namespace {

// Returning from each case without a default lets the compiler warn when a new cue has no sound.
void PlayTileCue(TileSounds::Cue cue) {
    using C = TileSounds::Cue;
    switch (cue) {
        case C::DrawerTileBeginDrop:
            return SFXEvents::TileBeginDropToDrawer();
        case C::DrawerTileLanded:
            return SFXEvents::TileLandedInDrawer();
        case C::TraderOpened:
            return SFXEvents::TileTrader_Opened();
        case C::TraderClosed:
            return SFXEvents::TileTrader_Closed();
        case C::TraderTileDroppedInPlace:
            return SFXEvents::TileTrader_TileDroppedInPlace();
        case C::TraderTileSettleIntoPlace:
            return SFXEvents::TileTrader_TileSettleIntoPlace();
        case C::TraderBeginTradeProcess:
            return SFXEvents::TileTrader_BeginTradeProcess();
        case C::TraderBeginFinishAnim:
            return SFXEvents::TileTrader_BeginFinishAnim();
    }
}

// The terrain under the tile whose drop made a path grow; plain when that tile is not known.
MapTerrain TerrainOfLastPlacedTile() {
    const WorldMapLocations* registry = WorldMapLocations::instance();
    // Either singleton may be absent, so the registry is checked before it is asked and the map
    // before its terrain is read.
    const CellObject* tile = registry ? registry->lastPlacedTile() : nullptr;
    const WorldMap* map = WorldMap::instance();
    if (!tile || !map) return MapTerrain::PLAIN;
    return MapSoundCuesLink::TerrainOf(map->GetCellTerrain(tile->coordinate()));
}

}  // namespace

// Maps by name rather than by casting, so the two enumerations may differ in order or values. A
// new terrain needs a case here, or it falls through to NONE.
MapTerrain MapSoundCuesLink::TerrainOf(MapCell::TerrainType terrain) {
    using T = MapCell::TerrainType;
    switch (terrain) {
        case T::NONE:
            return MapTerrain::NONE;
        case T::PLAIN:
            return MapTerrain::PLAIN;
        case T::HIGH_PLAIN:
            return MapTerrain::HIGH_PLAIN;
        case T::FOREST:
            return MapTerrain::FOREST;
        case T::DEEP_FOREST:
            return MapTerrain::DEEP_FOREST;
        case T::WATER:
            return MapTerrain::WATER;
        case T::DEEP_WATER:
            return MapTerrain::DEEP_WATER;
        case T::MOUNTAIN:
            return MapTerrain::MOUNTAIN;
        case T::HIGH_MOUNTAIN:
            return MapTerrain::HIGH_MOUNTAIN;
        case T::CLOUDS:
            return MapTerrain::CLOUDS;
    }
    return MapTerrain::NONE;
}

void MapSoundCuesLink::Install() {
    // The set doubles as the installed marker: while it holds a subscription a second call returns
    // early, so no cue is doubled.
    if (!listeners_.Empty()) return;
    listeners_ += TileSounds::OnCue.Subscribe(PlayTileCue);
    // A tile won at the trader shares its cue with a tile revealed from a reward box below; both
    // pass the tile's value.
    listeners_ += TileTradingMachine::OnTradedTileValue.Subscribe(
        [](TileValue value) { SFXEvents::ContainerRewardOpened(value); });
    listeners_ +=
        WorldMapLocations::OnTilePlacedOnMapNoNetworkChange().Subscribe([](MapCell::TerrainType terrain) {
            SFXEvents::OnTilePlacedOnMapNoNetworkChange(TerrainOf(terrain));
        });
    // The event's coordinates are ignored. The terrain comes from the last placed tile instead, so
    // that tile must already be recorded when the event fires.
    listeners_ += WorldMapLocations::OnPathExtended().Subscribe(
        [](const std::vector<MapCoord>&) { SFXEvents::OnNetworkPathGrow(TerrainOfLastPlacedTile()); });

    // A factory's waiting cargo clearing: the port's music once per clearing run, then each stack.
    using Shake = WaitingCargoStacks::ShakeType;
    listeners_ +=
        WaitingCargoStacks::OnClearingBegan().Subscribe([] { SFXEvents::Port_StackCollapse_BeginPort(); });
    listeners_ += WaitingCargoStacks::OnStackClearBegan().Subscribe(
        [] { SFXEvents::Port_StackCollapse_BeginSingle(); });
    listeners_ +=
        WaitingCargoStacks::OnStackBoxCleared().Subscribe([] { SFXEvents::Port_StackCollapse_Tick(); });
    // The shake type plays no part in the choice of sound.
    listeners_ +=
        WaitingCargoStacks::OnStackEmptied().Subscribe([](Shake) { SFXEvents::Port_StackCollapse_End(); });

    // The XP bar and the reward boxes it and the objectives hand out.
    using economy::AutoPurchaseXPBar;
    using objectives::ObjectiveRewardSelector;
    using objectives::RewardBoxOpener;
    listeners_ += AutoPurchaseXPBar::OnXPBarCountTicked.Subscribe([] { SFXEvents::XPBarFillTick(); });
    listeners_ +=
        AutoPurchaseXPBar::OnXPBarBoughtContainer.Subscribe([] { SFXEvents::XBBarFullNewContainer(); });
    listeners_ += ObjectiveRewardSelector::OnContainerRewardWindowStartedShowing.Subscribe(
        [] { SFXEvents::ContainerRewardStarted(); });
    listeners_ += ObjectiveRewardSelector::OnMovingContainerToCentre.Subscribe(
        [] { SFXEvents::OnContainerMoveToCenterOfScreen(); });
    listeners_ += RewardBoxOpener::OnRewardBoxOpenedTileType.Subscribe(
        [](TileValue value) { SFXEvents::ContainerRewardOpened(value); });
    listeners_ += RewardBoxOpener::OnRewardBoxCompleted.Subscribe(
        [](RewardBoxOpener&) { SFXEvents::ContainerRewardCleared(); });
    listeners_ += ObjectiveRewardSelector::OnContainerRewardWindowStartedHiding.Subscribe(
        [] { SFXEvents::ContainerRewardFinished(); });
}

void MapSoundCuesLink::JoinMap(MapContext& map) {
    // A clearing run is one factory cleared by hand, or every factory of an automatic clearing.
    map.links += WaitingCargoStacks::OnAllStacksCleared().Subscribe(
        [context = engine::Ref<MapContext>(map)](WaitingCargoStacks::ShakeType) {
            // During an automatic clearing one factory finishing does not end the run, so the flag
            // stays set. With three factories reporting in turn, none of the three reports resets
            // it; autoClearFinished below does so once. A factory cleared by hand resets it here
            // at once.
            if (!FactoryMapServices(context.Get()).IsAutoClearing()) SFXEvents::HasPlayed = false;
        });
    map.links += map.factoryHooks.autoClearFinished.Subscribe([] { SFXEvents::HasPlayed = false; });
}

// Empties the set, which also lets Install subscribe afresh. Subscriptions made by JoinMap belong
// to the map's links and are not touched.
void MapSoundCuesLink::Uninstall() {
    listeners_.Clear();
}
}  // namespace sy
