/*
 * Keeps a list of tile stacks and routes a tile to the stack of its kind, making one from AddTile
 * when none matches. Lookups fall back to openSlot, so callers compare their result with it before
 * treating it as a real stack. The grid is fitted again after an addition, from the row table set
 * beforehand.
 */
#include "tiles/drawer/track_tile_container_ui.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/track_tile_bank.h"
#include "tiles/track_tile_piece.h"

namespace sy {

void TrackTileContainerUI::Start() {
    if (TrackTileDrawerSlot* open = openSlot.Get()) open->gameObject().SetActive(false);
}

// A copy without the dead refs, so callers may destroy or remove slots while looping over it.
std::vector<TrackTileDrawerSlot*> TrackTileContainerUI::slots() const {
    std::vector<TrackTileDrawerSlot*> out;
    for (const auto& ref : filledSlots_)
        if (TrackTileDrawerSlot* slot = ref.Get()) out.push_back(slot);
    return out;
}

TrackTileDrawerSlot* TrackTileContainerUI::GetDrawerSlotForTile(const TrackTileDefinition& definition,
                                                                TileValue value) const {
    for (TrackTileDrawerSlot* slot : slots())
        if (slot->MatchesTile(definition, value)) return slot;
    return openSlot.Get();
}

TrackTileDrawerSlot* TrackTileContainerUI::GetDrawerSlotForTile(const TrackTilePiece& tile) const {
    for (TrackTileDrawerSlot* slot : slots())
        if (slot->MatchesTile(tile)) return slot;
    return openSlot.Get();
}

void TrackTileContainerUI::AddTile(TrackTilePiece& tile) {
    TrackTileDrawerSlot* slot = GetDrawerSlotForTile(tile);
    TrackTileDrawerSlot* open = openSlot.Get();
    // No match comes back as the template or null; both mean a new stack, as does forcing one per
    // tile.
    if (!slot || slot == open || forceNewTileSlotPerTile) {
        // Hiding the template does not stop its parent from being used here.
        engine::Transform* parent = open ? open->transform().parent() : &transform();
        slot = &TrackTileDrawerSlot::Create(parent ? *parent : transform(), "TileSlot");
        slot->gameObject().SetActive(true);
        filledSlots_.emplace_back(slot);
    }
    slot->AddTiles(tile, 1);
    ChooseRowLayout();
}

void TrackTileContainerUI::ChooseRowLayout() {
    engine::ui::GridLayoutGroup* grid = gridLayout.Get();
    if (!grid) return;
    const int n = static_cast<int>(slots().size());
    for (const GridLayoutRows& rows : gridLayoutRows) {
        // The first range that holds n wins: with ranges 1-3, 4-6 and 7-12, five stacks take the
        // second. Outside the ranges the grid keeps its last layout.
        if (n < rows.numTiles.from || n > rows.numTiles.to) continue;
        grid->cellSize = rows.cellSize;
        grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = rows.numRows;
        return;
    }
}

// Takes the shown tile of the first matching stack, which may be a different object from the one
// passed in.
void TrackTileContainerUI::RemoveTile(const TrackTilePiece& tile) {
    for (TrackTileDrawerSlot* slot : slots()) {
        TrackTilePiece* shown = slot->FirstTile();
        if (!shown || !slot->MatchesTile(tile)) continue;
        // The stack shows a fresh copy while tiles remain; the look that was shown goes.
        slot->RemoveTile(*shown);
        // When the caller's own tile was the one shown, it is left for the caller to deal with.
        if (shown != &tile) TrackTileBank::DestroyTile(*shown);
        return;
    }
    engine::Log::Warning("Did not find slot to match tile {0}", tile.gameObject().name);
}

void TrackTileContainerUI::RemoveAllTilesFromContainer() {
    for (TrackTileDrawerSlot* slot : slots())
        slot->Destroy();
    filledSlots_.clear();
}

void TrackTileContainerUI::RemoveRow(TrackTileDrawerSlot& slot) {
    // The entry goes before the object, so no lookup finds a slot that is being destroyed.
    std::erase_if(filledSlots_, [&](const auto& ref) { return ref.Get() == &slot; });
    engine::Destroy(&slot.gameObject());
}

void TrackTileContainerUI::PopTiles() {
    const std::vector<TrackTileDrawerSlot*> all = slots();
    // With a delay of 0.02 the first stack bounces at 0, the third at 0.04.
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i]->TileAddedBounce(focusTilePopDelay * static_cast<float>(i));
}

void TrackTileContainerUI::PopTiles(const std::vector<TileValueDefinition>& tiles) {
    for (const TileValueDefinition& t : tiles) {
        if (!t.tile) continue;
        TrackTileDrawerSlot* slot = GetDrawerSlotForTile(*t.tile, t.value);
        // A kind without a stack resolves to the template, which must not bounce.
        if (slot && slot != openSlot.Get()) slot->TileAddedBounce(0.0f);
    }
}

int TrackTileContainerUI::GetTileCount() const {
    int n = 0;
    for (const TrackTileDrawerSlot* slot : slots())
        n += slot->tileCount();
    return n;
}

// A tile of a new kind gets the template's transform; null means there is no template either.
engine::Transform* TrackTileContainerUI::GetTargetPositionForTile(const TrackTilePiece& tile) const {
    TrackTileDrawerSlot* slot = GetDrawerSlotForTile(tile);
    return slot ? &slot->transform() : nullptr;
}

}  // namespace sy
