#pragma once
// VisualTileBridge: the look of one bridge: a deck piece per connection per cell, made from its style,
// and an abutment (end cap) wherever a deck ends on a side whose neighbour is no cell of the bridge. A
// bridge not yet built is drawn in the style's see-through ghost tint; a built one in its solid tint.
// Each piece has a box collider, off until the bridge may be tapped. Collapsing shrinks every piece to
// nothing and then removes them.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "tiles/bridges/bridge_connection_map.h"

namespace engine {
class BoxCollider;
class GameObject;
class Material;
}  // namespace engine

namespace sy {

class TrackTileBridgeStyleMeshData;

class VisualTileBridge : public engine::Behaviour {
  public:
    struct CellData {
        MapCoord coord;
        engine::Ref<engine::GameObject> go;
        engine::Ref<engine::BoxCollider> collider;
        SquareGridConnection connection;
    };
    struct MeshObject {
        engine::Ref<engine::GameObject> go;
        CompassDirection side = CompassDirection::NORTH;
        MapCoord coord;
    };

    /// Builds the pieces and caps of the cells, in the container's order, in ghost tint.
    void CreateBridgeForCells(const BridgeConnectionMap& cells,
                              std::shared_ptr<const TrackTileBridgeStyleMeshData> style);
    void SetBridgeSharedMaterial(std::shared_ptr<engine::Material> material);
    void Collapse(float deathTime);
    /// Creation particles at every deck piece.
    void PlayCreatePartcles() const;
    /// Destruction particles and the tile-destroyed sound at every piece, then the bridge-destroyed sound.
    void PlayDestructionPartcles() const;
    bool IsCollapsing() const { return collapseTime_ >= 0.0f; }
    void EnableColliders() { SetColliders(true); }
    void DisableColliders() { SetColliders(false); }
    bool AreCollidersEnabled() const;
    void AddPiecesToConnectionList(BridgeConnectionMap& out) const;
    /// "[TileBridge [[4,7], [5,7]]]".
    std::string ToString() const;

    const std::vector<CellData>& cells() const { return cells_; }
    const std::vector<MeshObject>& endCaps() const { return endCaps_; }
    const std::shared_ptr<const TrackTileBridgeStyleMeshData>& style() const { return style_; }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void DestroyPieces();
    void SetColliders(bool enabled);

    std::shared_ptr<const TrackTileBridgeStyleMeshData> style_;
    std::vector<CellData> cells_;
    std::vector<MeshObject> endCaps_;
    float collapseTime_ = -1.0f;  // below 0: not collapsing
    float collapseDuration_ = 0.0f;
};

}  // namespace sy
