#pragma once
// HexCellHighlights: the scene's one highlight manager. Each owner (a dragged or selected tile) has at most
// one highlight, taken from a pool of idle highlights and returned when its highlight ends.
#include <functional>
#include <utility>
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/math/types.h"
#include "engine/object/object_id.h"
#include "engine/object/ref.h"
#include "worldmap/highlights/hex_cell_highlight.h"

namespace engine {
class GameObject;
}

namespace sy {

class HexCellHighlights : public SingletonBehaviour<HexCellHighlights> {
  public:
    /// Makes a new highlight when the pool has none idle (the scene's look of a highlight).
    std::function<HexCellHighlight&()> makeHighlight;
    engine::Vector3 highlightOffset{0.0f, 0.11f, 0.0f};

    void HighlightCell(const engine::GameObject& owner, MapCoord coord,
                       const HexCellHighlight::CanBuildFunc& canBuild);
    void EndHighlightCell(const engine::GameObject& owner);
    bool DoesHighlightExist(const engine::GameObject& owner) const;
    /// The owner's highlight, or null.
    HexCellHighlight* HighlightOf(const engine::GameObject& owner) const;
    int IdleCount() const { return static_cast<int>(idle_.size()); }

  private:
    HexCellHighlight& Spawn();

    // The highlight in use by each owner.
    std::vector<std::pair<engine::ObjectId, engine::Ref<HexCellHighlight>>> activeCostHighlights_;
    std::vector<engine::Ref<HexCellHighlight>> idle_;
};

}  // namespace sy
