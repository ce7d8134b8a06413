/*
 * Keeps a list of highlights in use, keyed by the owner's object id, and a list of idle ones.
 * HighlightCell finds or spawns the owner's highlight and then places it; EndHighlightCell
 * switches it off and moves it to the idle list.
 */
#include "worldmap/highlights/hex_cell_highlights.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "worldmap/world_map.h"

namespace sy {

HexCellHighlight& HexCellHighlights::Spawn() {
    while (!idle_.empty()) {
        HexCellHighlight* h = idle_.back().Get();
        idle_.pop_back();
        // A pooled highlight may have been destroyed meanwhile; its empty reference is dropped and
        // the next one tried.
        if (!h) continue;
        h->gameObject().SetActive(true);
        // Forgets the last cell; otherwise a reused highlight sent to that same cell would return
        // early and keep its old colours.
        h->OnSpawned();
        return *h;
    }
    if (makeHighlight) {
        HexCellHighlight& h = makeHighlight();
        h.OnSpawned();
        return h;
    }
    return engine::GameObject::Create("HexCellHighlight", &transform()).AddComponent<HexCellHighlight>();
}

void HexCellHighlights::HighlightCell(const engine::GameObject& owner, MapCoord coord,
                                      const HexCellHighlight::CanBuildFunc& canBuild) {
    HexCellHighlight* h = HighlightOf(owner);
    if (!h) {
        h = &Spawn();
        activeCostHighlights_.emplace_back(owner.id(), h);
    }
    const WorldMap* map = WorldMap::instance();
    // Without a map instance the static lookup still gives a position, from the coordinate alone.
    const engine::Vector3 cell = map ? map->GetCellPosition3D(coord) : WorldMap::GetCellPosition(coord);
    h->HighlightCell(coord, cell + highlightOffset, canBuild);
}

void HexCellHighlights::EndHighlightCell(const engine::GameObject& owner) {
    auto it = std::find_if(activeCostHighlights_.begin(), activeCostHighlights_.end(),
                           [&](const auto& entry) { return entry.first == owner.id(); });
    if (it == activeCostHighlights_.end()) return;
    if (HexCellHighlight* h = it->second.Get()) {
        h->gameObject().SetActive(false);
        idle_.emplace_back(*h);
    }
    // The entry goes even when its highlight is already gone, so the owner starts afresh next
    // time.
    activeCostHighlights_.erase(it);
}

bool HexCellHighlights::DoesHighlightExist(const engine::GameObject& owner) const {
    return HighlightOf(owner) != nullptr;
}

HexCellHighlight* HexCellHighlights::HighlightOf(const engine::GameObject& owner) const {
    for (const auto& [id, highlight] : activeCostHighlights_)
        if (id == owner.id()) return highlight.Get();
    return nullptr;
}

}  // namespace sy
