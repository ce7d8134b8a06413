/*
 * Collects the map's tiles anew each frame into batches keyed by mesh and material, then queues
 * one instanced draw per batch that has matrices. LateUpdate calls Gather, which walks the cells
 * and adds a plate and track pieces for each object it accepts. Pieces come from the object's
 * TrackTileMesh if it has one, otherwise from its connection masks. The batches stay filled until
 * the next Gather, and PiecesDrawnWith counts from them.
 */
#include "worldmap/drawing/tiles/map_tile_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/assets/material.h"
#include "engine/render/drawing/scene_renderer.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/tiles/track_piece_connection.h"
#include "worldmap/drawing/tiles/track_tile_mesh.h"
#include "worldmap/drawing/tiles/track_tile_mesh_data.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/network/world_map_locations.h"
#include "worldmap/world_map.h"

namespace sy {

void MapTileView::LateUpdate() {
    if (WorldMap* map = WorldMap::instance()) Gather(*map);
}

void MapTileView::Gather(WorldMap& map) {
    // Only the matrices go; the keys stay, so the vectors can reuse their memory next frame. The
    // keys are raw pointers, and the materials must outlive them, since PiecesDrawnWith reads the
    // name behind every key, even one with an empty batch.
    for (auto& [mesh, matrices] : batches_)
        matrices.clear();
    tilesDrawn_ = 0;
    const TrackTileMeshData& looks = TrackTileMeshData::Shared();
    const WorldMapLocations* registry = WorldMapLocations::instance();
    const engine::Material* plate = LocationColours::LitMaterial().get();
    const bool edit = editLook;
    const auto materialFor = [edit](TrackTileMeshData::State state) {
        return TrackTileMeshData::GetMaterial(state, edit, true).get();
    };
    for (MapCell* cell : map.GetCells()) {
        if (!cell->MayHoldObjects()) continue;
        cell->ForEachObject([&](CellObject& object) {
            if (dynamic_cast<MapTileLocation*>(&object)) return;
            const MapCoord at = cell->coord;
            engine::Vector3 position = map.GetCellPosition3D(at);
            // A built bridge's tiles lie on its deck, at the height the bridge gave them, without their
            // plate: the deck is their base.
            const bool onBridge = object.IsInteractionBlocked(InteractionBlockReason::IS_BRIDGE);
            if (onBridge) position.y = object.transform().position().y;
            // The matrix only moves the mesh, so the meshes must already be turned the right way
            // for their pair of sides.
            const engine::Matrix4x4 m = glm::translate(engine::Matrix4x4(1.0f), position);
            if (!onBridge)
                batches_[{looks.GetTileMesh(object.GetCellTileValue().GetMinTileValue()), plate}].push_back(
                    m);
            // A tile with track pieces shows the look the network gave each piece.
            if (const TrackTileMesh* track = object.GetComponent<TrackTileMesh>()) {
                for (const TrackPieceConnection* piece : track->pieces())
                    if (piece->mesh()) batches_[{piece->mesh(), materialFor(piece->GetState())}].push_back(m);
                // Returning here keeps the mask loop below from drawing the same track a second
                // time.
                ++tilesDrawn_;
                return;
            }
            std::uint8_t exits[4] = {0, 0, 0, 0};
            object.AddConnectionMasks(exits);
            const UsedConnections* used = registry ? registry->GetConnectedCells().Find(at) : nullptr;
            for (int a = 0; a < 4; ++a)
                for (int b = a + 1; b < 4; ++b) {
                    // Bit b of exits[a] joins side a to side b, and a bit set from either end is
                    // enough. As b starts above a, each of the six pairs is tried once: exits[0] =
                    // 0b0100 gives one piece, for sides 0 and 2, even if exits[2] has bit 0 set
                    // too.
                    if (!((exits[a] >> b) & 1u) && !((exits[b] >> a) & 1u)) continue;
                    const auto da = static_cast<CompassDirection>(a), db = static_cast<CompassDirection>(b);
                    const TrackTileMeshData::State state = TrackTileMeshData::StateFor(used, da, db);
                    if (const engine::Mesh* piece = looks.GetMesh(da, db, state))
                        batches_[{piece, materialFor(state)}].push_back(m);
                }
            ++tilesDrawn_;
        });
    }
    // Without a renderer the gathering is already done, so tilesDrawn and PiecesDrawnWith still
    // answer for this frame.
    engine::SceneRenderer* renderer = engine::SceneRenderer::Current();
    if (!renderer) return;
    for (const auto& [look, matrices] : batches_)
        if (!matrices.empty())
            renderer->DrawMeshInstanced(*look.first, *look.second, matrices, nullptr, true,
                                        gameObject().layer);
}

// Adds up instances over all meshes with that material name, so base plates count too when their
// material is the one asked for.
int MapTileView::PiecesDrawnWith(const std::string& materialName) const {
    int n = 0;
    for (const auto& [look, matrices] : batches_)
        if (look.second && look.second->name == materialName) n += static_cast<int>(matrices.size());
    return n;
}

}  // namespace sy
