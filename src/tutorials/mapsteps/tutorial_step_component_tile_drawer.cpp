/*
 * Docks, locks or scrolls the tile drawer for tutorial steps. The helpers in tutorial_tile_steps
 * find the drawer through the step's context, parse the authored dock names and connections, and
 * turn a slot into a scroll position. The components' Read methods fill their fields through these
 * helpers or the reader itself, and StepStarted applies the fields to the drawer. The two docking
 * components undo their work in StepEnded, while a scroll is left where it ended.
 */
#include "tutorials/mapsteps/tutorial_step_component_tile_drawer.h"

#include <algorithm>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "tiles/bags/tile_catalogue_field.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tutorials/runner/tutorial_runner_context.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentDockTileDrawer);
SY_REGISTER_DATA_ASSET(TutorialStepComponentPreventTileShopUndoExitCancel);
SY_REGISTER_DATA_ASSET(TutorialStepComponentScrollTileDrawer);
SY_REGISTER_DATA_ASSET(TutorialStepComponentScrollTileDrawerQuickTrade);

namespace tutorial_tile_steps {

// Gives null when the context has no live map or the map has no drawer; the callers then skip
// their drawer work.
TrackTileDrawer* DrawerOf(const TutorialStepContext& context) {
    const MapContext* map = context.map.Get();
    return map ? map->drawer() : nullptr;
}

TrackTileDrawer::DockType ReadDock(const engine::FieldReader& r, std::string_view key,
                                   TrackTileDrawer::DockType fallback) {
    // Callers pass the field's present value as the fallback, so a missing key leaves the default
    // standing.
    if (!r.Has(key)) return fallback;
    const std::string name = r.Get<std::string>(key);
    if (name == "Normal") return TrackTileDrawer::DockType::Normal;
    if (name == "Hidden") return TrackTileDrawer::DockType::Hidden;
    if (name == "Extended") return TrackTileDrawer::DockType::Extended;
    // Names match exactly, so "normal" ends up here. Fail must not return, as there is no value to
    // give back after it.
    r.Fail(key, "wants \"Normal\", \"Hidden\" or \"Extended\", got \"" + name + "\"");
}

std::vector<SquareGridConnection> ReadConnections(const engine::FieldReader& r, std::string_view key) {
    std::vector<SquareGridConnection> out;
    if (!r.Has(key)) return out;
    for (const std::string& text : r.Get<std::vector<std::string>>(key)) {
        // The length is tested before the two letters are read: "NS" is parsed as 'N' and 'S',
        // while "N" or "NSE" goes straight to the failure below.
        const auto c = text.size() == 2 ? SquareGridConnection::LoadFromCompressedString(text[0], text[1])
                                        : std::nullopt;
        if (!c) r.Fail(key, "\"" + text + "\" is no connection (two of N, E, S, W)");
        out.push_back(*c);
    }
    return out;
}

// The position is asked for by index among the filled slots: the third filled slot gives index 2.
// A slot that is not in that list causes no scroll.
void ScrollTo(TrackTileDrawer& drawer, const TrackTileDrawerSlot* slot, float seconds) {
    if (!slot) return;
    const std::vector<TrackTileDrawerSlot*> slots = drawer.filledSlots();
    const auto at = std::find(slots.begin(), slots.end(), slot);
    if (at == slots.end()) return;
    drawer.ScrollDrawToPosition(drawer.GetScrollPositionOfTile(static_cast<int>(at - slots.begin())),
                                seconds);
}

}  // namespace tutorial_tile_steps

void TutorialStepComponentDockTileDrawer::Read(const engine::FieldReader& r) {
    docking = tutorial_tile_steps::ReadDock(r, "docking", docking);
}

void TutorialStepComponentDockTileDrawer::StepStarted(const TutorialStepContext& context) {
    if (TrackTileDrawer* d = tutorial_tile_steps::DrawerOf(context)) d->DockTileDrawer(docking);
}

// The drawer goes to Normal whatever its docking was before the step; the earlier state is not
// kept.
void TutorialStepComponentDockTileDrawer::StepEnded(const TutorialStepContext& context) {
    if (TrackTileDrawer* d = tutorial_tile_steps::DrawerOf(context))
        d->DockTileDrawer(TrackTileDrawer::DockType::Normal);
}

void TutorialStepComponentPreventTileShopUndoExitCancel::Read(const engine::FieldReader& r) {
    dockTileDrawer = tutorial_tile_steps::ReadDock(r, "dockTileDrawer", dockTileDrawer);
}

void TutorialStepComponentPreventTileShopUndoExitCancel::StepStarted(const TutorialStepContext& context) {
    if (MapContext* map = context.map.Get())
        map->editSession.BlockExitingEditMode(MapEditSession::UndoIsBlockedReason::TUTORIAL);
    if (TrackTileDrawer* d = tutorial_tile_steps::DrawerOf(context)) d->DockTileDrawer(dockTileDrawer);
}

// Has to lift the block under the same reason that StepStarted used. The map and the drawer are
// checked separately, so a map without a drawer is still unblocked.
void TutorialStepComponentPreventTileShopUndoExitCancel::StepEnded(const TutorialStepContext& context) {
    if (MapContext* map = context.map.Get())
        map->editSession.UnblockExitingEditMode(MapEditSession::UndoIsBlockedReason::TUTORIAL);
    if (TrackTileDrawer* d = tutorial_tile_steps::DrawerOf(context))
        d->DockTileDrawer(TrackTileDrawer::DockType::Normal);
}

void TutorialStepComponentScrollTileDrawer::Read(const engine::FieldReader& r) {
    showTiles = ReadTileValue(r, "showTiles", showTiles);
    connections = tutorial_tile_steps::ReadConnections(r, "connections");
    // Despite its name this is a duration: it reaches ScrollTo as seconds, so a larger value
    // scrolls more slowly.
    r.Read("scrollSpeed", scrollSpeed);
}

void TutorialStepComponentScrollTileDrawer::StepStarted(const TutorialStepContext& context) {
    // A search that finds no slot needs no check here, because ScrollTo ignores null.
    if (TrackTileDrawer* d = tutorial_tile_steps::DrawerOf(context))
        tutorial_tile_steps::ScrollTo(*d, d->FindSimilarSlot(showTiles, connections), scrollSpeed);
}

void TutorialStepComponentScrollTileDrawerQuickTrade::Read(const engine::FieldReader& r) {
    r.Read("scrollSpeed", scrollSpeed);
}

void TutorialStepComponentScrollTileDrawerQuickTrade::StepStarted(const TutorialStepContext& context) {
    TrackTileDrawer* d = tutorial_tile_steps::DrawerOf(context);
    if (!d) return;
    for (const TrackTileDrawerSlot* slot : d->filledSlots()) {
        if (slot->CanDoQuickTrade()) {
            tutorial_tile_steps::ScrollTo(*d, slot, scrollSpeed);
            // Stops at the first match in slot order; going on would let a later stack redirect
            // the scroll.
            return;
        }
    }
}

}  // namespace sy
