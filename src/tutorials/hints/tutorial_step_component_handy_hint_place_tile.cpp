#include "tutorials/hints/tutorial_step_component_handy_hint_place_tile.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/transform.h"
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

bool TutorialStepComponentHandyHintPlaceTile::DragPoints(TrackTileDrawer& drawer, engine::Vector3& from,
                                                         engine::Vector3& to) {
    const MapContext* map = context().map.Get();
    const WorldMap* world = map ? map->worldMap() : nullptr;
    if (!world) return false;
    TrackTileDrawerSlot* slot = tileToPlace ? drawer.GetDrawerSlotForTile(*tileToPlace, tileValue)
                                            : drawer.GetSlotWithNumerousMatchingTile(tileValue);
    const engine::Transform* attach = slot ? slot->attachPoint.Get() : nullptr;
    if (!attach) return false;
    from = attach->position();
    to = world->GetCellPosition3D(coordToPlaceTile);
    return true;
}

}  // namespace sy
