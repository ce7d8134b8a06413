#pragma once
// TileSnapToTerrainHeight: on a tile's visual, lifts the visual above terrain that is higher than a
// reference terrain, in proportion to how much higher, so a tile on a raised cell sits on the raised
// ground; while the layout is edited every tile lies flat at its object's origin, so the grid reads evenly.
// The lift follows the tile's cell as it moves, and is taken up when the edit mode closes (with a short
// glide) or when Reset() is called.
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "playerdata/map_coord.h"
#include "worldmap/map_cell.h"

namespace sy {

class MapContext;

class CellObject;

class TileSnapToTerrainHeight : public engine::Behaviour {
  public:
    static constexpr float MOVE_SECONDS = 0.3f;

    /// The cell object it follows; the nearest one among its parents when unset at the first frame.
    engine::Ref<CellObject> cellObject;
    /// Terrain at or below this one does not lift the tile.
    MapCell::TerrainType minTerrainHeight = MapCell::TerrainType::DEEP_FOREST;
    /// The lift per world unit of terrain above the reference.
    engine::Vector3 upVector{0.0f, 0.2f, 0.0f};

    /// Puts the visual where the current mode wants it (flat while editing, lifted otherwise), at once.
    void Reset();
    /// The local position the visual takes outside the edit mode.
    engine::Vector3 LiftedPosition() const;
    float tileHeight() const { return tileHeight_; }
    bool IsMoving() const { return moveTime_ >= 0.0f; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void HandleChangedCoord(MapCoord coord);
    void MoveTo(engine::Vector3 localPosition);
    void StopMove() { moveTime_ = -1.0f; }

    engine::Vector3 defaultPos_{0.0f};
    float defaultHeight_ = 0.0f;
    float tileHeight_ = 0.0f;
    engine::Vector3 moveFrom_{0.0f};
    engine::Vector3 moveTo_{0.0f};
    float moveTime_ = -1.0f;  // below 0: no move running
    engine::SubscriptionSet subscriptions_;
    engine::Ref<MapContext> map_;  // the map this sits on; null without one
};

}  // namespace sy
