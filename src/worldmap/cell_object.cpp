#include "worldmap/cell_object.h"

#include "worldmap/map_cell.h"
#include "worldmap/world_map.h"

namespace sy {

WorldMap* CellObject::map() const {
    return WorldMap::instance();
}

MapCell* CellObject::Cell() const {
    WorldMap* m = map();
    return m ? m->GetCell(_coordinate) : nullptr;
}

bool CellObject::IsOnBoard() const {
    const MapCell* cell = Cell();
    return cell && cell->Contains(*this);
}

void CellObject::SetNewCoordinate(MapCoord value) {
    if (value == _coordinate) return;
    WorldMap* m = map();
    if (!(_coordinate == MapCoord::Invalid()) && m) {
        if (MapCell* old = m->GetCell(_coordinate)) old->RemoveCellObject(*this);
    }
    _coordinate = value;
    if (!(value == MapCoord::Invalid()) && m) {
        if (MapCell* cell = m->GetCell(value)) cell->AddCellObject(*this);
    }
    if (OnChangedMapCoord.HasSubscribers()) OnChangedMapCoord.Invoke(value);
}

void CellObject::BlockInteraction(InteractionBlockReason reason) {
    blockFlags_ |= static_cast<std::int32_t>(reason);
}

void CellObject::UnblockInteraction(InteractionBlockReason reason) {
    blockFlags_ &= ~static_cast<std::int32_t>(reason);
}

bool CellObject::IsInteractionBlocked(InteractionBlockReason reason) const {
    const std::int32_t bits = static_cast<std::int32_t>(reason);
    return (blockFlags_ & bits) == bits;
}

void CellObject::Start() {
    if (_coordinate == MapCoord::Invalid()) return;
    if (MapCell* cell = Cell()) cell->AddCellObject(*this);
}

void CellObject::OnDestroy() {
    if (IsOnBoard()) Cell()->RemoveCellObject(*this);
}

}  // namespace sy
