#pragma once
// WorldMeshInstancingRenderer: draws the terrain pieces of the map with one instanced draw per mesh (at most
// 1000 instances a batch) instead of combined chunk meshes. The bake walks the same pieces as the terrain
// chunks and groups their positions by mesh; every frame a culling pass keeps, per batch, the positions
// whose cell is near a visible cell and lies in the range of cells on screen, and only those are drawn.
//
// The survivors are drawn merged by chunk group: every surviving piece of a square of `mergeGroupCells`
// cells goes into one mesh of the group (the same triangles at the same places), so the whole board takes a
// few draw calls. The merged meshes are made again only when the culling's inputs change (the fog, the range
// on screen, the batches). With `mergeGroupCells` at 0 each batch is one instanced draw instead.
//
// The visibility map (one 64-bit word per map row) is rebuilt from the fog of war whenever it changes: a
// cell may be drawn when a visible cell lies one column either side of it, in its own row or up to two rows
// south (tall pieces stand in front of the cell behind them). It is always sized by the world map's row
// limit, so the frame step and the fog handler share one map that is made once.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "worldmap/fog/fast_hash.h"
#include "worldmap/map_cell.h"

namespace sy {

class MapPieceMeshes;
class MapPieceRepair;
class WorldMap;
class WorldMapFogOfWar;

class WorldMeshInstancingRenderer : public engine::Behaviour {
  public:
    static constexpr std::size_t MAX_INSTANCES_PER_BATCH = 1000;
    static constexpr int BAKE_SEED = 1103515245;

    struct MeshInstanceData {
        const engine::Mesh* mesh = nullptr;
        /// Baked positions, sorted by z.
        std::vector<engine::Vector3> positions;
        /// The culling pass's working copy: survivors first, in their order.
        std::vector<engine::Vector3> working;
        std::vector<engine::Matrix4x4> matrices;
        int drawCount = 0;
    };

    /// The culling of one batch: moves the positions that may be drawn to the front and answers how many.
    struct CullingJob {
        std::span<const std::uint64_t> visibleCells;
        std::span<engine::Vector3> positions;
        IntRange colRange;
        IntRange rowRange;
        int Execute() const;
    };

    static constexpr int MERGE_GROUP_CELLS = 32;

    MapCoord from{0, 0};
    MapCoord to{64, 64};
    /// Cells per side of a merged chunk group; 0 draws every batch instanced.
    int mergeGroupCells = MERGE_GROUP_CELLS;
    int seed = BAKE_SEED;
    std::shared_ptr<engine::Material> material;
    std::vector<MeshInstanceData> cells;

    /// Bakes `cells` from the map's pieces, each repaired by `repair` when given; the shared generator is
    /// seeded for the bake and given back.
    void LoadMeshData(const WorldMap& map, const MapPieceMeshes& data, MapPieceRepair* repair = nullptr);
    /// Takes baked batches (each at most 1000 positions).
    void SetBatches(std::vector<MeshInstanceData> batches);
    /// Keeps whatever owns the batches' meshes alive as long as the renderer.
    std::shared_ptr<const void> meshOwner;
    /// The visibility map, every bit set until the first fog update.
    std::span<const std::uint64_t> GetVisibilityMap();
    void WorldMapFogOfWarOnOnFogDidUpdate(const WorldMapFogOfWar& fog);
    /// Rebuilds the visibility map from a set of visible cells.
    void UpdateVisibilityMap(const FastHash& visible);
    /// The cells on screen: the whole 64 x 64 board (bounds included) while there is no camera controller.
    static void GetVisibleRange(IntRange& colRange, IntRange& rowRange);

    /// Culls every batch for this frame.
    void CullFrame();
    /// Queues the surviving instances of every batch with the scene renderer.
    void DrawBatches();
    /// Instances that survived the last culling, over all batches.
    int VisibleInstances() const;
    /// The merged meshes of the chunk groups drawn last frame (empty when drawing instanced).
    int MergedDraws() const;

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    /// Makes the chunk groups' meshes from this frame's survivors.
    void MergeSurvivors();

    std::vector<std::uint64_t> visibilityMap_;
    std::uint64_t visibilityVersion_ = 1;  // moves with every change of the visibility map
    // What the merged meshes were made from; they are made again when any of it differs.
    struct MergedFrom {
        std::uint64_t visibility = 0;
        IntRange cols, rows;
        int groupCells = 0;
        engine::Vector3 scale{0.0f};
        bool made = false;
    };
    MergedFrom mergedFrom_;
    std::vector<std::unique_ptr<engine::Mesh>> merged_;
    engine::Subscription fog_;
    bool culled_ = false;
};

}  // namespace sy
