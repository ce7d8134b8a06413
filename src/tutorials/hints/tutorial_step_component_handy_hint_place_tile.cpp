/*
 * Supplies the two screen points of the hand's drag, from a drawer stack to a map cell, and reads
 * the tile and cell they depend on. DragPoints works both out afresh on each call, so the answer
 * follows the camera and drawer as they stand.
 */
#include "tutorials/hints/tutorial_step_component_handy_hint_place_tile.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"
#include "tiles/bags/tile_catalogue_field.h"
#include "tiles/drawer/track_tile_drawer.h"
#include "tiles/drawer/track_tile_drawer_slot.h"
#include "tiles/map_context.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentHandyHintPlaceTile);

void TutorialStepComponentHandyHintPlaceTile::Read(const engine::FieldReader& r) {
    ReadCommon(r);
    if (r.Has("tileToPlace")) tileToPlace = ReadCatalogueShape(r, "tileToPlace");
    tileValue = ReadTileValue(r, "tileValue", tileValue);
    if (r.Has("coordToPlaceTile")) {
        const engine::FieldReader cell = r.Child("coordToPlaceTile");
        cell.Read("c", coordToPlaceTile.c);
        cell.Read("r", coordToPlaceTile.r);
    }
}

bool TutorialStepComponentHandyHintPlaceTile::DragPoints(TrackTileDrawer& drawer, engine::Vector2& from,
                                                         engine::Vector2& to) {
    const MapContext* map = context().map.Get();
    const WorldMap* world = map ? map->worldMap() : nullptr;
    const engine::Camera* camera = engine::Camera::main();
    // Tested before the drawer is searched, since the cell has no screen point without both; false
    // leaves `from` and `to` untouched.
    if (!world || !camera) return false;
    TrackTileDrawerSlot* slot = tileToPlace ? drawer.GetDrawerSlotForTile(*tileToPlace, tileValue)
                                            : drawer.GetSlotWithNumerousMatchingTile(tileValue);
    const engine::Transform* attach = StackPoint(slot);
    // No stack means no drag at all, unlike the trade step, which still answers with the corner.
    if (!attach) return false;
    from = ScreenPointOf(*attach);
    // The projected point has a third component, which is dropped because the hand moves in 2D.
    const engine::Vector3 cell = camera->WorldToScreenPoint(world->GetCellPosition3D(coordToPlaceTile));
    to = {cell.x, cell.y};
    return true;
}

}  // namespace sy
