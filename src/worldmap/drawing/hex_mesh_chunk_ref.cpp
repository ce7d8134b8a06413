/*
 * Lays a grid of chunk objects over the map, has each build its own mesh and, when merging is on,
 * combines blocks of them into group meshes. RebuildChunks must run first: it fills the chunk list
 * and the grid size used for indexing. The mesh updates hold a seed while the chunks draw their
 * variants and end in MergeGroups, since a group's mesh is combined from the chunks' geometry and
 * does not follow it by itself. A fog update switches chunks on or off and then merges again for
 * the same reason.
 */
#include "worldmap/drawing/hex_mesh_chunk_ref.h"

#include <string>

#include "core/seeded_random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/drawing/renderer.h"
#include "engine/time/time.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/square_grid_data.h"
#include "worldmap/world_map.h"

namespace sy {

std::vector<HexMeshChunk*> HexMeshChunkRef::GetChunks() const {
    std::vector<HexMeshChunk*> out;
    out.reserve(chunks_.size());
    for (const auto& ref : chunks_)
        if (HexMeshChunk* c = ref.Get()) out.push_back(c);
    return out;
}

HexMeshChunk* HexMeshChunkRef::GetChunk(MapCoord coord) const {
    // Negative values are turned away first, as -3 / 8 is 0 and would land in the first chunk.
    // With 8 by 8 chunks in 5 grid columns, cell (17, 9) is in column 2 of row 1, slot 2 + 1 * 5 =
    // 7.
    if (coord.c < 0 || coord.r < 0 || chunkSize.c <= 0 || chunkSize.r <= 0) return nullptr;
    const int gc = coord.c / chunkSize.c, gr = coord.r / chunkSize.r;
    if (gc >= gridCols_ || gr >= gridRows_) return nullptr;
    return chunks_[static_cast<std::size_t>(gc + gr * gridCols_)].Get();
}

std::vector<engine::GameObject*> HexMeshChunkRef::GetGroups() const {
    std::vector<engine::GameObject*> out;
    for (const auto& ref : groups_)
        if (engine::GameObject* g = ref.Get()) out.push_back(g);
    return out;
}

void HexMeshChunkRef::ApplyRenderer(HexMeshChunk& chunk) const {
    if (auto* r = chunk.GetComponent<engine::MeshRenderer>()) {
        r->SetSharedMaterial(material);
        r->shadowCastingMode = castShadows ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off;
        // While groups draw, the chunk's own renderer has to be off, or its cells would be drawn
        // twice.
        r->SetEnabled(mergeGroupChunks <= 0);
    }
}

void HexMeshChunkRef::MergeGroups() {
    const int per = mergeGroupChunks;
    for (HexMeshChunk* c : GetChunks())
        if (auto* r = c->GetComponent<engine::MeshRenderer>(); r && r->enabled() != (per <= 0))
            r->SetEnabled(per <= 0);
    if (per <= 0 || gridCols_ <= 0 || gridRows_ <= 0) {
        // Without merging the chunks draw themselves again, so groups left from before must go.
        for (engine::GameObject* g : GetGroups())
            engine::DestroyImmediate(g);
        groups_.clear();
        return;
    }
    // Rounded up: 5 chunk columns in groups of 2 make 3 group columns, the last one chunk wide.
    const int groupCols = (gridCols_ + per - 1) / per;
    const int groupRows = (gridRows_ + per - 1) / per;
    const auto groupCount = static_cast<std::size_t>(groupCols * groupRows);
    // Surplus objects are destroyed before the resize drops the references to them.
    for (std::size_t i = groupCount; i < groups_.size(); ++i)
        if (engine::GameObject* g = groups_[i].Get()) engine::DestroyImmediate(g);
    groups_.resize(groupCount);
    for (int gr = 0; gr < groupRows; ++gr) {
        for (int gc = 0; gc < groupCols; ++gc) {
            // The chunks' meshes at their places relative to the group's first chunk.
            std::vector<engine::CombineInstance> parts;
            engine::Vector3 origin(0.0f);
            bool first = true;
            for (int r = gr * per; r < std::min((gr + 1) * per, gridRows_); ++r) {
                for (int c = gc * per; c < std::min((gc + 1) * per, gridCols_); ++c) {
                    HexMeshChunk* chunk = chunks_[static_cast<std::size_t>(c + r * gridCols_)].Get();
                    // A chunk switched off by the fog is left out, because its own inactive state
                    // would not hide geometry already merged into the group.
                    if (!chunk || !chunk->gameObject().activeInHierarchy()) continue;
                    const auto* filter = chunk->GetComponent<engine::MeshFilter>();
                    if (!filter || !filter->mesh() || filter->mesh()->indexCount() == 0) continue;
                    const engine::Vector3 at = chunk->transform().localPosition;
                    if (first) origin = at;
                    first = false;
                    engine::Matrix4x4 m = chunk->transform().localMatrix();
                    // The chunk's rotation and scale stay, while its offset becomes relative to
                    // the group: chunks at x = 4 and x = 12 get 0 and 8, with the group object at
                    // 4.
                    m[3] = engine::Vector4(at - origin, 1.0f);
                    parts.push_back({&filter->mesh()->data(), m});
                }
            }
            engine::Ref<engine::GameObject>& slot = groups_[static_cast<std::size_t>(gc + gr * groupCols)];
            engine::GameObject* go = slot.Get();
            // A group keeps its object from merge to merge and gets a new mesh each time; a block
            // with nothing to draw gets one combined from no parts.
            if (!go) {
                go = &engine::GameObject::Create(
                    "Group(" + std::to_string(gc) + "," + std::to_string(gr) + ")", &transform());
                go->AddComponent<engine::MeshFilter>();
                go->AddComponent<engine::MeshRenderer>();
                slot = *go;
            }
            go->layer = gameObject().layer;
            go->transform().localPosition = origin;
            go->GetComponent<engine::MeshFilter>()->SetMesh(
                std::make_shared<engine::Mesh>(engine::Combine(parts), "ChunkGroup"));
            auto* renderer = go->GetComponent<engine::MeshRenderer>();
            renderer->SetSharedMaterial(material);
            renderer->shadowCastingMode =
                castShadows ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off;
        }
    }
}

void HexMeshChunkRef::RebuildChunks(const WorldMap& map) {
    if (chunkSize.c <= 0 || chunkSize.r <= 0) return;
    const int cols = (map.numCols() + chunkSize.c - 1) / chunkSize.c;
    const int rows = (map.numRows() + chunkSize.r - 1) / chunkSize.r;
    const HexMeshChunk* first = chunks_.empty() ? nullptr : chunks_.front().Get();
    // The first chunk's size stands for the rest, since the loop below makes them all with one
    // chunkSize. A matching grid keeps its objects and their meshes.
    if (cols == gridCols_ && rows == gridRows_ && first && first->cols() == chunkSize.c &&
        first->rows() == chunkSize.r) {
        for (HexMeshChunk* c : GetChunks())
            ApplyRenderer(*c);
        return;
    }
    for (HexMeshChunk* c : GetChunks())
        engine::DestroyImmediate(&c->gameObject());
    chunks_.assign(static_cast<std::size_t>(cols * rows), {});
    gridCols_ = cols;
    gridRows_ = rows;
    for (int gc = 0; gc < cols; ++gc) {
        for (int gr = 0; gr < rows; ++gr) {
            const MapCoord from{gc * chunkSize.c, gr * chunkSize.r};
            engine::GameObject& go = engine::GameObject::Create(
                "Chunk(" + std::to_string(from.c) + "," + std::to_string(from.r) + ")", &transform());
            go.AddComponent<engine::MeshFilter>();
            go.AddComponent<engine::MeshRenderer>();
            auto& chunk = go.AddComponent<HexMeshChunk>();
            chunk.from = from;
            // The end may lie past the map: 20 columns in chunks of 8 give a last chunk from 16 to
            // 24.
            chunk.to = {from.c + chunkSize.c, from.r + chunkSize.r};
            chunk.disableIfHidden = disableIfHidden;
            ApplyRenderer(chunk);
            // The chunk stands at its middle cell, so the one from (8, 0) is placed at cell (12,
            // 4). This has to be set before its mesh is built, as the pieces are laid out around
            // it.
            go.transform().localPosition =
                (SquareGridData::GetPosition(from.c + chunkSize.c / 2, from.r + chunkSize.r / 2));
            go.layer = gameObject().layer;
            chunks_[static_cast<std::size_t>(gc + gr * cols)] = chunk;
        }
    }
    if (disableIfHidden)
        fog_ = WorldMapFogOfWar::OnFogDidUpdate().Subscribe([this](WorldMapFogOfWar& fog) {
            // The chunks react before the merge, because MergeGroups looks at which of them are
            // active.
            for (HexMeshChunk* c : GetChunks())
                c->HandleOnFogDidUpdate(fog);
            if (mergeGroupChunks > 0) MergeGroups();
        });
}

void HexMeshChunkRef::UpdateChunkMeshes(const WorldMap& map,
                                        const HexMeshChunk::GetTerrainTypeFunc& terrainFunc) {
    UpdateChunkMeshesWithProgress(map, terrainFunc, nullptr);
}

void HexMeshChunkRef::UpdateChunkMeshes(const WorldMap& map,
                                        const HexMeshChunk::GetTerrainTypeFunc& terrainFunc,
                                        bool sewMeshSeams, MapPieceRepair& repair) {
    const RNGSeed seed(RNG_SEED);
    // The chunks draw from one seeded sequence, so the order of this loop is part of which
    // variants they get.
    for (HexMeshChunk* chunk : GetChunks())
        chunk->RebuildChunk(map, Data(), primaryTileType, terrainFunc, isFlat, &repair,
                            sewMeshSeams ? sewDistance : 0.0f);
    MergeGroups();
}

void HexMeshChunkRef::UpdateChunkMeshesWithProgress(const WorldMap& map,
                                                    const HexMeshChunk::GetTerrainTypeFunc& terrainFunc,
                                                    const std::function<bool(float)>& progress) {
    const RNGSeed seed(RNG_SEED);  // gives the generator back however the rebuild ends
    const std::vector<HexMeshChunk*> chunks = GetChunks();
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        chunks[i]->RebuildChunk(map, Data(), primaryTileType, terrainFunc, isFlat);
        // A true answer ends the loop: chunks not yet reached keep their previous mesh, and the
        // merge below still runs over old and new ones. With four chunks the first report is 0.25.
        if (progress && progress(static_cast<float>(i + 1) / static_cast<float>(chunks.size()))) break;
    }
    MergeGroups();
}

void HexMeshChunkRef::UpdateCell(const WorldMap& map, MapCoord globalCoord,
                                 const HexMeshChunk::GetTerrainTypeFunc& terrainFunc) {
    HexMeshChunk* chunk = GetChunk(globalCoord);
    // Nothing happens outside the grid or when the chunk's rebuildFrame is the current frame.
    // Otherwise the whole chunk is rebuilt, not just the cell, and the groups are all merged
    // again.
    if (!chunk || chunk->rebuildFrame == static_cast<std::int32_t>(engine::Time::frameCount())) return;
    const RNGSeed seed(RNG_SEED);
    chunk->RebuildChunk(map, Data(), primaryTileType, terrainFunc, isFlat);
    MergeGroups();
}

// Lets go of the fog subscription, whose handler works on this object.
void HexMeshChunkRef::OnDestroy() {
    fog_ = {};
}

}  // namespace sy
