/*
 * Registers an object with the map cell at its coordinate when it starts, moves that registration
 * when the coordinate changes and withdraws it on destruction. The map is looked up afresh on each
 * use, and without one the cell work is skipped.
 */
#include "worldmap/cell_object.h"

#include "engine/object/game_object.h"
#include "worldmap/clickable_cell_object.h"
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

// The old cell is found through the old coordinate, so it must be left before the field changes.
// The event comes last, so subscribers already read the new coordinate; it fires even without a
// map.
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

// Bits are only ever added to `exits`, so a caller wanting this object's answer alone passes
// zeroed entries. For sides 0 and 2 joined both ways, exits[0] gains 4 and exits[2] gains 1;
// connecting from both returns 5.
std::uint8_t CellObject::AddConnectionMasks(std::uint8_t (&exits)[4]) const {
    std::uint8_t fromMask = 0;
    for (CompassDirection from : CompassDirectionUtils::All) {
        const int f = static_cast<int>(from);
        if (ConnectsFrom(from)) fromMask = static_cast<std::uint8_t>(fromMask | (1u << f));
        for (CompassDirection to : CompassDirectionUtils::All)
            if (to != from && ConnectsNeighbours(from, to))
                exits[f] = static_cast<std::uint8_t>(exits[f] | (1u << static_cast<int>(to)));
    }
    return fromMask;
}

ClickableCellObject* CellObject::clickableObject() const {
    return GetComponent<ClickableCellObject>();
}

void CellObject::BlockInteraction(InteractionBlockReason reason) {
    ClickableCellObject* clickable = clickableObject();
    // Only blocking creates the component; unblocking an object without one has nothing to lift.
    if (!clickable) clickable = &gameObject().AddComponent<ClickableCellObject>();
    clickable->DisableInput(reason);
}

void CellObject::UnblockInteraction(InteractionBlockReason reason) {
    if (ClickableCellObject* clickable = clickableObject()) clickable->EnableInput(reason);
}

bool CellObject::IsInteractionBlocked(InteractionBlockReason reason) const {
    const ClickableCellObject* clickable = clickableObject();
    return clickable && clickable->IsInteractionBlocked(reason);
}

bool CellObject::IsInteractionBlocked() const {
    const ClickableCellObject* clickable = clickableObject();
    return clickable && clickable->IsInteractionBlocked();
}

void CellObject::Start() {
    // SetInitialCoordinate leaves the cell untouched, so an object set up that way joins its cell
    // here.
    if (_coordinate == MapCoord::Invalid()) return;
    if (MapCell* cell = Cell()) cell->AddCellObject(*this);
}

void CellObject::OnDestroy() {
    // IsOnBoard() is true only when Cell() is not null, which makes the dereference valid.
    if (IsOnBoard()) Cell()->RemoveCellObject(*this);
}

}  // namespace sy
