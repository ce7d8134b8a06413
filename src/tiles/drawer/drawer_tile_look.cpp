/*
 * Builds one vertex-coloured mesh for a tile, a plate plus a rail box for either end of each
 * connection, and hangs it on a child object named "TileLook". On the first call that child, the
 * hover, the terrain snap and the pointer's box are created; later calls find the child by its
 * name and swap only its mesh. Renaming the child therefore breaks the reuse.
 */
#include "tiles/drawer/drawer_tile_look.h"

#include <array>
#include <memory>

#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "tiles/dragdrop/hex_hover_on_selected.h"
#include "tiles/tile_snap_to_terrain_height.h"
#include "tiles/track_tile_piece.h"
#include "worldmap/square_grid_data.h"

namespace sy {

namespace {

using engine::Color;
using engine::Vector3;

void AddBox(engine::MeshData& m, Vector3 min, Vector3 max, Color c) {
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    // Top face and four sides are enough for a plate seen from above or the front.
    const std::array<Vector3, 8> p = {Vector3{min.x, min.y, min.z}, Vector3{max.x, min.y, min.z},
                                      Vector3{max.x, min.y, max.z}, Vector3{min.x, min.y, max.z},
                                      Vector3{min.x, max.y, min.z}, Vector3{max.x, max.y, min.z},
                                      Vector3{max.x, max.y, max.z}, Vector3{min.x, max.y, max.z}};
    // Indices into p, where 0 to 3 are the bottom corners and 4 to 7 the ones above them. Each
    // face runs clockwise seen from outside; for the top that is from above with x right and z up.
    // The order must match the normals below.
    const std::array<std::array<int, 4>, 5> faces = {
        {{4, 7, 6, 5}, {0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}}};
    const std::array<Vector3, 5> normals = {Vector3{0, 1, 0}, Vector3{0, 0, -1}, Vector3{1, 0, 0},
                                            Vector3{0, 0, 1}, Vector3{-1, 0, 0}};
    for (std::size_t f = 0; f < faces.size(); ++f) {
        // Every face gets its own four vertices, because corners shared between faces could not
        // carry different normals. The second face of an empty mesh starts at 4 and adds the
        // triangles 4, 5, 6 and 4, 6, 7.
        const auto at = static_cast<std::uint32_t>(m.positions.size());
        for (int i : faces[f]) {
            m.positions.push_back(p[i]);
            m.normals.push_back(normals[f]);
            m.colors.push_back(c);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            m.indices.push_back(at + i);
    }
    (void)base;
}

Color ValueColour(TileValue v) {
    switch (v) {
        case TileValue::Wood:
            return {0.70f, 0.50f, 0.30f, 1.0f};
        case TileValue::Iron:
            return {0.55f, 0.60f, 0.66f, 1.0f};
        case TileValue::Alloy:
            return {0.35f, 0.70f, 0.75f, 1.0f};
        case TileValue::Platinum:
            return {0.88f, 0.88f, 0.95f, 1.0f};
    }
    // Reached only by a value outside the listed ones, which gets the same colour as Wood.
    return {0.7f, 0.5f, 0.3f, 1.0f};
}

// North is +z and east is +x, measured from the tile's centre; the default case takes west and
// anything unlisted.
Vector3 SideMiddle(CompassDirection d, float hw, float hh) {
    switch (d) {
        case CompassDirection::NORTH:
            return {0.0f, 0.0f, hh};
        case CompassDirection::EAST:
            return {hw, 0.0f, 0.0f};
        case CompassDirection::SOUTH:
            return {0.0f, 0.0f, -hh};
        default:
            return {-hw, 0.0f, 0.0f};
    }
}

}  // namespace

void DrawerTileLook::Apply(TrackTilePiece& tile) {
    engine::GameObject& go = tile.gameObject();
    // Half extents of 0.45 cell make the plate 90% of a cell, leaving a gap of a tenth of a cell
    // between neighbours.
    const float hw = SquareGridData::cellWidth * 0.45f, hh = SquareGridData::cellHeight * 0.45f;
    engine::MeshData m;
    AddBox(m, {-hw, 0.0f, -hh}, {hw, 0.18f, hh}, ValueColour(tile.tileValue()));
    const Color rail{0.18f, 0.14f, 0.12f, 1.0f};
    const float r = 0.16f;
    for (const SquareGridConnection& c : tile.GetConnections()) {
        for (CompassDirection d : {c.from, c.to}) {
            const Vector3 end = SideMiddle(d, hw, hh);
            // The box runs from the side's middle to the centre, widened by r in x and z. For east
            // with hw = 2 it spans x from -0.16 to 2.16 and z from -0.16 to 0.16. The part beyond
            // the centre fills the corner where two rails meet at a right angle.
            const Vector3 lo = glm::min(end, Vector3(0.0f)) - Vector3(r, 0.0f, r);
            const Vector3 hi = glm::max(end, Vector3(0.0f)) + Vector3(r, 0.0f, r);
            AddBox(m, {lo.x, 0.18f, lo.z}, {hi.x, 0.26f, hi.z}, rail);
        }
    }
    auto mesh = std::make_shared<engine::Mesh>(std::move(m), "DrawerTile");
    // A tile back from the pool keeps its look object; only its plate's value may have changed.
    if (engine::Transform* old = go.transform().Find("TileLook")) {
        if (auto* filter = old->gameObject().GetComponent<engine::MeshFilter>())
            filter->SetMesh(std::move(mesh));
        return;
    }
    // This test must come after the search for "TileLook": that child has a renderer too, so a
    // reused tile would stop here and keep its old plate.
    if (go.GetComponentInChildren<engine::Renderer>(true)) return;
    engine::GameObject& look = engine::GameObject::Create("TileLook", &go.transform());
    look.layer = go.layer;
    look.AddComponent<engine::MeshFilter>().SetMesh(std::move(mesh));
    auto& renderer = look.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<engine::Material>("Custom/VertexColour"));
    // The hover is given the child, while the box below sits on the tile itself, so moving the
    // look leaves the box where it is.
    go.AddComponent<HexHoverOnSelected>().meshTransform = &look.transform();
    // On raised ground the look sits on the rise, except while the layout is edited.
    look.AddComponent<TileSnapToTerrainHeight>().cellObject = &tile;
    // The box is 0.6 high around 0.15, so it reaches from -0.15 to 0.45 and encloses the plate and
    // the rails, whose top is at 0.26.
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.size = {hw * 2.0f, 0.6f, hh * 2.0f};
    box.center = {0.0f, 0.15f, 0.0f};
}

}  // namespace sy
