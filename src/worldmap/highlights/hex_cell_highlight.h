#pragma once
// HexCellHighlight: marks the cell under a dragged or selected tile: an outline shown when the tile can be
// built there, and a 5 x 5 patch of cell markers coloured by each cell's buildability and its distance from
// the centre. Moving on to another cell raises OnHexHighlightMoved.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "worldmap/map_coord_utils.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace sy {

class HexCellHighlight : public engine::Behaviour {
  public:
    static constexpr int PATCH = 5;
    using CanBuildFunc = std::function<bool(MapCoord)>;

    /// Patch renderers by [col][row]: column 0 is the westernmost, row 0 the northernmost; may be empty.
    std::array<std::array<engine::Ref<engine::Renderer>, PATCH>, PATCH> cellRenderer;
    engine::Ref<engine::Renderer> gridRenderer;
    std::vector<std::shared_ptr<engine::Material>> goodForDistance;
    std::vector<std::shared_ptr<engine::Material>> badForDistance;

    static inline engine::Event<HexCellHighlight&> OnHexHighlightMoved;

    MapCoord previousCoord() const { return previousCoord_; }
    void HighlightCell(MapCoord cellCoord, engine::Vector3 highlightPos, const CanBuildFunc& canBuild);
    void HighlightCellsAround(MapCoord cell, const CanBuildFunc& canBuild);
    /// Taken from the pool again: no cell yet.
    void OnSpawned() { previousCoord_ = MapCoord::Invalid(); }

  private:
    MapCoord previousCoord_ = MapCoord::Invalid();
};

}  // namespace sy
