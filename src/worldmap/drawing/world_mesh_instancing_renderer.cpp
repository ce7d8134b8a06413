/*
 * Turns baked piece positions, grouped by mesh, into the frame's terrain draw calls. LoadMeshData
 * or SetBatches replaces the batches; after that CullFrame partitions their working copies by
 * visibility map and on-screen range, and DrawBatches submits the result, so the two run in that
 * order. The fog handler rewrites the visibility map and raises a version number, which CullFrame
 * compares, along with the range, group size and scale, to decide whether MergeSurvivors has to
 * run. Drawing is held back by culled_ until the current batches have been culled.
 */
#include "worldmap/drawing/world_mesh_instancing_renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "core/seeded_random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/drawing/scene_renderer.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/drawing/hex_mesh_chunk.h"
#include "worldmap/drawing/map_piece_repair.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/square_grid_data.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_data.h"

namespace sy {
namespace {

/// Nearest integer, halves to even (the default rounding mode).
int RoundHalfEven(float v) {
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

// Spreads each set column to its two neighbours: bit 10 becomes bits 9 to 11. Bits shifted past
// column 0 or 63 are lost instead of wrapping to the other edge.
std::uint64_t Widen(std::uint64_t row) {
    return row | (row << 1) | (row >> 1);
}

}  // namespace

void WorldMeshInstancingRenderer::Awake() {
    fog_ = WorldMapFogOfWar::OnFogDidUpdate().Subscribe(
        [this](WorldMapFogOfWar& fog) { WorldMapFogOfWarOnOnFogDidUpdate(fog); });
}

void WorldMeshInstancingRenderer::LoadMeshData(const WorldMap& map, const MapPieceMeshes& data,
                                               MapPieceRepair* repair) {
    const RNGSeed seeded(seed);
    std::vector<MeshInstanceData> batches;
    const WorldMapData* mapData = map.mapData();
    const HexMeshChunk::GetTerrainTypeFunc terrain = [mapData](MapCoord c) {
        return mapData ? mapData->Get(c) : MapCell::TerrainType::NONE;
    };
    for (const HexMeshChunk::Piece& piece : HexMeshChunk::GetAllMeshesInRange(map, data, from, to)) {
        const engine::Mesh* mesh = repair ? repair->FixMesh(piece, terrain) : piece.mesh;
        if (!mesh || mesh->indexCount() == 0) continue;
        // Looks for a batch of the same mesh with room left, so 2500 pieces of one mesh end up in
        // batches of 1000, 1000 and 500.
        auto open = std::find_if(batches.begin(), batches.end(), [&](const MeshInstanceData& b) {
            return b.mesh == mesh && b.positions.size() < MAX_INSTANCES_PER_BATCH;
        });
        if (open == batches.end()) {
            batches.push_back({mesh, {}, {}, {}, 0});
            // push_back may move the storage, so the iterator is taken afresh.
            open = batches.end() - 1;
        }
        open->positions.push_back(piece.position);
    }
    for (MeshInstanceData& b : batches)
        std::stable_sort(b.positions.begin(), b.positions.end(),
                         [](const engine::Vector3& a, const engine::Vector3& c) { return a.z < c.z; });
    cells = std::move(batches);
    // The new batches have no working copies or draw counts yet, so drawing waits for a cull.
    // Clearing made forces new merged meshes even when fog and range have not changed.
    culled_ = false;
    mergedFrom_.made = false;
}

void WorldMeshInstancingRenderer::SetBatches(std::vector<MeshInstanceData> batches) {
    cells = std::move(batches);
    culled_ = false;
    mergedFrom_.made = false;
}

std::span<const std::uint64_t> WorldMeshInstancingRenderer::GetVisibilityMap() {
    if (visibilityMap_.size() != static_cast<std::size_t>(WorldMap::maxRows)) {
        // Also runs after OnDisable has emptied the map. The version moves because meshes merged
        // from the earlier map may no longer fit.
        visibilityMap_.assign(static_cast<std::size_t>(WorldMap::maxRows), ~std::uint64_t{0});
        ++visibilityVersion_;
    }
    return visibilityMap_;
}

void WorldMeshInstancingRenderer::WorldMapFogOfWarOnOnFogDidUpdate(const WorldMapFogOfWar& fog) {
    UpdateVisibilityMap(fog.visibleCells());
}

void WorldMeshInstancingRenderer::UpdateVisibilityMap(const FastHash& visible) {
    // Called for its sizing: the loop below covers as many rows as the map holds, which is none
    // before the first use.
    GetVisibilityMap();
    const auto& f = visible.rows();
    const std::size_t n = visibilityMap_.size();
    for (std::size_t r = 0; r < n; ++r) {
        // A visible cell at column 10, row 5 sets columns 9 to 11 in rows 5, 6 and 7: in its own
        // row directly, in the next two through r - 1 and r - 2.
        std::uint64_t v = Widen(f[r]);
        if (r >= 2) v |= Widen(f[r - 2]) | Widen(f[r - 1]);
        visibilityMap_[r] = v;
    }
    ++visibilityVersion_;
}

void WorldMeshInstancingRenderer::GetVisibleRange(IntRange& colRange, IntRange& rowRange) {
    // The early returns below leave this whole-board answer in place, so culling then rests on the
    // visibility map.
    colRange = IntRange(0, 64);
    rowRange = IntRange(0, 64);
    const WorldPanning* panning = WorldPanning::instance();
    if (!panning || !panning->camera.IsAlive()) return;
    IntRange cols, rows;
    panning->GetVisualBounds(cols, rows);
    // A view that does not meet the ground everywhere (looking at the horizon) culls nothing by range.
    if (cols.from == MapCoord::Invalid().c || cols.to == MapCoord::Invalid().c ||
        rows.from == MapCoord::Invalid().r || rows.to == MapCoord::Invalid().r || cols.from > cols.to ||
        rows.from > rows.to)
        return;
    // A margin for the terrain's height and the pieces' size, widened to whole blocks so that panning
    // changes the range (and so the merged meshes) only every few cells.
    constexpr int MARGIN = 2, BLOCK = 4;
    // Rounds down to a multiple of BLOCK, also below zero, where integer division would round up.
    // Columns 9 to 21 on screen become 7 and 23 with the margin, then 4 and 20 + 4 = 24.
    const auto down = [](int v) {
        return static_cast<int>(std::floor(static_cast<float>(v) / BLOCK)) * BLOCK;
    };
    colRange = IntRange(std::max(0, down(cols.from - MARGIN)), std::min(64, down(cols.to + MARGIN) + BLOCK));
    rowRange = IntRange(std::max(0, down(rows.from - MARGIN)), std::min(64, down(rows.to + MARGIN) + BLOCK));
}

// Partitions the span in place. With b and d surviving out of a, b, c, d, the swaps give b, a, c,
// d and then b, d, c, a, and the answer is 2. Rejected positions stay behind the survivors, so a
// later cull can test them again.
int WorldMeshInstancingRenderer::CullingJob::Execute() const {
    int visible = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const engine::Vector3 p = positions[i];
        const int col = RoundHalfEven(p.x / SquareGridData::cellWidth);
        const int row = RoundHalfEven(p.z / SquareGridData::cellHeight);
        if (col < colRange.from || col > colRange.to || row < rowRange.from || row > rowRange.to) continue;
        // The range includes its upper bound, which can be 64, so the row is checked again before
        // it indexes the map.
        if (row < 0 || row >= static_cast<int>(visibleCells.size())) continue;
        if (!((visibleCells[static_cast<std::size_t>(row)] >> (static_cast<unsigned>(col) & 63u)) & 1u))
            continue;
        std::swap(positions[static_cast<std::size_t>(visible)], positions[i]);
        ++visible;
    }
    return visible;
}

void WorldMeshInstancingRenderer::CullFrame() {
    const std::span<const std::uint64_t> map = GetVisibilityMap();
    IntRange cols, rows;
    GetVisibleRange(cols, rows);
    for (MeshInstanceData& b : cells) {
        // Culling reorders the working copy but loses nothing, so it is reused from frame to frame
        // and copied again when its size differs, as it does after being emptied.
        if (b.working.size() != b.positions.size()) b.working = b.positions;
        b.drawCount = CullingJob{map, b.working, cols, rows}.Execute();
    }
    culled_ = true;
    if (mergeGroupCells <= 0) return;
    const engine::Vector3 scale = transform().localScale;
    // GetVisibilityMap may raise the version, so it has to run before this snapshot. Scale belongs
    // in it because the merged vertices have it baked in.
    const MergedFrom now{visibilityVersion_, cols, rows, mergeGroupCells, scale, true};
    const MergedFrom& was = mergedFrom_;
    if (was.made && was.visibility == now.visibility && was.cols.from == cols.from &&
        was.cols.to == cols.to && was.rows.from == rows.from && was.rows.to == rows.to &&
        was.groupCells == now.groupCells && was.scale == scale)
        return;
    mergedFrom_ = now;
    MergeSurvivors();
}

void WorldMeshInstancingRenderer::MergeSurvivors() {
    const engine::Vector3 scale = transform().localScale;
    // The instanced draw's arithmetic, done once here: each position scaled then moved, each normal by the
    // inverse transpose of the scale.
    const engine::Vector3 normalScale(scale.x != 0.0f ? 1.0f / scale.x : 0.0f,
                                      scale.y != 0.0f ? 1.0f / scale.y : 0.0f,
                                      scale.z != 0.0f ? 1.0f / scale.z : 0.0f);
    const int groupCells = mergeGroupCells;
    // Rounded up so that a partial group at the edge counts. With 64 columns and groups of 32 this
    // is 2, and a piece at column 40, row 33 lands in group 1 + 1 * 2 = 3.
    const int groupsPerRow = (std::max(64, to.c) + groupCells - 1) / groupCells;
    std::vector<engine::MeshData> groups;
    for (const MeshInstanceData& b : cells) {
        const engine::MeshData& src = b.mesh->data();
        for (int i = 0; i < b.drawCount; ++i) {
            const engine::Vector3 p = b.working[static_cast<std::size_t>(i)];
            // Clamped because a negative group index would become a huge std::size_t.
            const int col = std::max(0, RoundHalfEven(p.x / SquareGridData::cellWidth));
            const int row = std::max(0, RoundHalfEven(p.z / SquareGridData::cellHeight));
            const auto g = static_cast<std::size_t>(col / groupCells + (row / groupCells) * groupsPerRow);
            if (groups.size() <= g) groups.resize(g + 1);
            engine::MeshData& d = groups[g];
            // Read before the piece's vertices are added, since its indices count from its own
            // first vertex. With 20 vertices already in the group, index 3 is stored as 23.
            const auto base = static_cast<std::uint32_t>(d.positions.size());
            for (const engine::Vector3& v : src.positions)
                d.positions.push_back(scale * v + p);
            // Streams a piece lacks are filled as the instanced draw reads them: zero normals and uvs,
            // white colours.
            const std::size_t n = src.positions.size();
            // One entry per vertex goes into each stream, which keeps them aligned when pieces
            // with different streams share a group.
            for (std::size_t k = 0; k < n; ++k) {
                d.normals.push_back(k < src.normals.size() ? normalScale * src.normals[k]
                                                           : engine::Vector3(0.0f));
                d.colors.push_back(k < src.colors.size() ? src.colors[k] : engine::Color::White());
                d.uv0.push_back(k < src.uv0.size() ? src.uv0[k] : engine::Vector2(0.0f));
                d.uv1.push_back(k < src.uv1.size() ? src.uv1[k] : engine::Vector2(0.0f));
            }
            for (const std::uint32_t idx : src.indices)
                d.indices.push_back(base + idx);
        }
    }
    // Meshes of the last merge are reused, and surplus ones are destroyed when there are fewer
    // groups. A group index without pieces gets an empty mesh, which DrawBatches and MergedDraws
    // skip.
    merged_.resize(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (!merged_[g]) merged_[g] = std::make_unique<engine::Mesh>();
        merged_[g]->name = "TerrainGroup";
        merged_[g]->SetData(std::move(groups[g]));
    }
}

int WorldMeshInstancingRenderer::MergedDraws() const {
    if (mergeGroupCells <= 0) return 0;
    return static_cast<int>(std::count_if(merged_.begin(), merged_.end(),
                                          [](const auto& m) { return m && m->indexCount() > 0; }));
}

void WorldMeshInstancingRenderer::DrawBatches() {
    engine::SceneRenderer* renderer = engine::SceneRenderer::Current();
    if (!culled_ || !renderer || !material) return;
    const engine::Vector3 scale = transform().localScale;
    const int layer = gameObject().layer;
    if (mergeGroupCells > 0) {
        // The identity matrix suffices because scale and position are already in the vertices.
        for (const auto& m : merged_)
            if (m && m->indexCount() > 0) renderer->DrawMesh(*m, *material, engine::Matrix4x4(1.0f), layer);
        return;
    }
    for (MeshInstanceData& b : cells) {
        if (b.drawCount <= 0) continue;
        const auto n = static_cast<std::size_t>(b.drawCount);
        // Sized for the whole batch, so a changing number of survivors causes no reallocation; the
        // span below passes just the n matrices filled this frame.
        if (b.matrices.size() < b.working.size()) b.matrices.resize(b.working.size());
        for (std::size_t i = 0; i < n; ++i) {
            // The piece is scaled about its own origin and then moved, matching scale * v + p in
            // the merged path.
            engine::Matrix4x4 m = glm::translate(engine::Matrix4x4(1.0f), b.working[i]);
            b.matrices[i] = glm::scale(m, scale);
        }
        renderer->DrawMeshInstanced(*b.mesh, *material,
                                    std::span<const engine::Matrix4x4>(b.matrices.data(), n), nullptr, true,
                                    layer);
    }
}

int WorldMeshInstancingRenderer::VisibleInstances() const {
    int n = 0;
    for (const MeshInstanceData& b : cells)
        n += b.drawCount;
    return n;
}

void WorldMeshInstancingRenderer::LateUpdate() {
    if (cells.empty()) return;
    CullFrame();
    DrawBatches();
}

// Frees what can be made again and keeps the baked positions, from which CullFrame refills the
// working copies. The merged meshes go too, so made has to be cleared or an unchanged range would
// leave nothing to draw.
void WorldMeshInstancingRenderer::OnDisable() {
    for (MeshInstanceData& b : cells) {
        b.working.clear();
        b.working.shrink_to_fit();
        b.matrices.clear();
        b.matrices.shrink_to_fit();
        b.drawCount = 0;
    }
    visibilityMap_.clear();
    culled_ = false;
    merged_.clear();
    mergedFrom_.made = false;
}

}  // namespace sy
