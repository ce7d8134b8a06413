/*
 * Assembles the whole trader in code, from generated box meshes and empty transforms, and links
 * its components to each other. Build makes the root, then the machine with its housing and
 * wheels, then the row of slots, and calls Wire once those links are set. BuildWheel lays attach
 * points on a ring in the order the wheel counts them when it picks a winner, so layout and winner
 * arithmetic depend on each other. Every visible part comes from Plate, which colours the mesh's
 * vertices instead of using textures.
 */
#include "tiles/trader/tile_trader_builder.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "tiles/trader/map_tile_trader.h"
#include "tiles/trader/tile_trading_machine.h"

namespace sy {

namespace {

using engine::Color;
using engine::Vector3;

// The six faces of an axis-aligned box, each a quad with its own normal.
engine::MeshData BoxMesh(Vector3 half, Color colour) {
    // Corners are not shared between faces, since each needs its face's own normal for flat
    // shading; a box therefore has 24 vertices and 36 indices.
    engine::MeshData m;
    const std::array<Vector3, 6> normals = {Vector3{0, 0, 1},  Vector3{0, 0, -1}, Vector3{1, 0, 0},
                                            Vector3{-1, 0, 0}, Vector3{0, 1, 0},  Vector3{0, -1, 0}};
    for (const Vector3& n : normals) {
        // Two axes across the face, chosen so the quad winds outwards.
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3{1, 0, 0} : glm::cross(Vector3{0, 1, 0}, n);
        // With u, v and n right-handed, the corner order below runs anticlockwise seen from
        // outside. For n = +z, u is +x and v is +y. The y faces need a fixed u because their cross
        // product with the y axis would be zero.
        const Vector3 v = glm::cross(n, u);
        const auto at = static_cast<std::uint32_t>(m.positions.size());
        for (const auto& [a, b] :
             std::array<std::pair<float, float>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
            // Scaled per axis: a half size of (1.6, 1.4, 0.2) puts the first corner of the +z face
            // at (-1.6, -1.4, 0.2).
            m.positions.push_back((n + u * a + v * b) * half);
            m.normals.push_back(n);
            m.colors.push_back(colour);
        }
        // Two triangles per quad, offset by the face's first vertex: the second face starts at 4
        // and uses 4, 5, 6 and 4, 6, 7.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            m.indices.push_back(at + i);
    }
    return m;
}

const Color kSlotRim{0.22f, 0.17f, 0.13f, 1.0f};
const Color kSlotHole{0.08f, 0.06f, 0.05f, 1.0f};
const Color kDrum{0.32f, 0.24f, 0.36f, 1.0f};
const Color kHub{0.80f, 0.62f, 0.20f, 1.0f};
const Color kMarker{0.95f, 0.80f, 0.25f, 1.0f};
const Color kDrumBack{0.26f, 0.19f, 0.29f, 1.0f};

}  // namespace

// The size is the full extent, halved for BoxMesh. Each call makes its own mesh and material, so
// changing one plate leaves the others alone.
engine::GameObject& TileTraderBuilder::Plate(engine::Transform& parent, Vector3 centre, Vector3 size,
                                             Color colour, int layer) {
    engine::GameObject& go = engine::GameObject::Create("Plate", &parent);
    go.layer = layer;
    go.transform().localPosition = centre;
    go.AddComponent<engine::MeshFilter>().SetMesh(
        std::make_shared<engine::Mesh>(BoxMesh(size * 0.5f, colour), "TraderPlate"));
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
        std::make_shared<engine::Material>("Custom/VertexColour"));
    return go;
}

TileMachineTileCog& TileTraderBuilder::BuildWheel(engine::GameObject& parent, int positions, float radius,
                                                  int layer) {
    engine::GameObject& wheelObject = engine::GameObject::Create("Wheel", &parent.transform());
    wheelObject.layer = layer;
    auto& cog = wheelObject.AddComponent<TileMachineTileCog>();
    // The turning part is a child of its own, so the object carrying the component stays still
    // while the hub and positions rotate.
    engine::GameObject& turning = engine::GameObject::Create("Cog", &wheelObject.transform());
    turning.layer = layer;
    cog.cogTransform = &turning.transform();
    cog.tileLayer = layer;
    // The hub: a drum the tiles sit on, seen end-on from the front.
    Plate(turning.transform(), {0, 0, 0}, {2.6f, radius * 1.3f, radius * 1.3f}, kHub, layer);
    const float step = 360.0f / static_cast<float>(positions);
    for (int i = 0; i < positions; ++i) {
        engine::GameObject& point =
            engine::GameObject::Create("Position" + std::to_string(i), &turning.transform());
        point.layer = layer;
        // With 10 positions and radius 4.4, position 0 is at the front (z = 4.4) and position 1 is
        // 36 degrees round, at about y = -2.6, z = 3.6. Turning the cog by -36 degrees brings
        // position 1 to the front.
        const engine::Quaternion around =
            glm::angleAxis(glm::radians(step * static_cast<float>(i)), Vector3(1, 0, 0));
        // A tile lies flat with its top up; on the ring its top faces outwards.
        point.transform().localPosition = around * Vector3(0.0f, 0.0f, radius);
        point.transform().localRotation = around * glm::angleAxis(glm::radians(90.0f), Vector3(1, 0, 0));
        // The list index must equal the place on the ring, because the winner is found by counting
        // steps of the turn.
        cog.attachpoints.emplace_back(&point.transform());
    }
    return cog;
}

MapTileTrader& TileTraderBuilder::Build(engine::Transform* parent, std::shared_ptr<TileTraderData> daily,
                                        std::shared_ptr<TrackTileRecipes> recipes, const Options& options) {
    const int layer = options.layer;
    engine::GameObject& root = engine::GameObject::Create("TileTrader", parent);
    root.layer = layer;
    auto& trader = root.AddComponent<MapTileTrader>();
    trader.tileTraderData = std::move(daily);
    trader.tileTraderRecipes = std::move(recipes);

    // The machine: a drum housing with the wheel's window in front, and a marker at the winning place.
    engine::GameObject& machineObject = engine::GameObject::Create("TradingMachine", &root.transform());
    machineObject.layer = layer;
    machineObject.transform().localPosition = {0.0f, 3.0f, 0.0f};
    auto& machine = machineObject.AddComponent<TileTradingMachine>();
    auto& drum = machineObject.AddComponent<TileTradingMachineAnim>();
    engine::GameObject& drumTurn = engine::GameObject::Create("Drum", &machineObject.transform());
    drumTurn.layer = layer;
    drum.rotationTransform = &drumTurn.transform();
    // The side plates span 4.0 to 6.4 on either side, leaving an opening 8 wide for the wheel;
    // together they match the 12.8 width of the back plate.
    Plate(machineObject.transform(), {-5.2f, 0, -1.0f}, {2.4f, 11.0f, 8.0f}, kDrum, layer);
    Plate(machineObject.transform(), {5.2f, 0, -1.0f}, {2.4f, 11.0f, 8.0f}, kDrum, layer);
    Plate(machineObject.transform(), {0, 0, -4.5f}, {12.8f, 11.0f, 1.0f}, kDrumBack, layer);
    Plate(machineObject.transform(), {-2.1f, 0, options.wheelRadius + 0.6f}, {0.5f, 0.5f, 0.3f}, kMarker,
          layer);
    Plate(machineObject.transform(), {2.1f, 0, options.wheelRadius + 0.6f}, {0.5f, 0.5f, 0.3f}, kMarker,
          layer);
    for (int v = 0; v < 3; ++v) {
        TileMachineTileCog& cog =
            BuildWheel(machineObject, options.wheelPositions, options.wheelRadius, layer);
        cog.gameObject().name = std::string("Wheel") + (v == 0 ? "Wood" : v == 1 ? "Iron" : "Alloy");
        // Both lists receive the wheels in the same order, so an index means the same wheel in the
        // machine and in its animation. The wheels share one place, as BuildWheel gives them no
        // offset.
        machine.tileCogs.emplace_back(&cog);
        drum.tileCogs.emplace_back(&cog);
    }
    engine::GameObject& winning = engine::GameObject::Create("WinningTile", &machineObject.transform());
    winning.layer = layer;
    winning.transform().localPosition = {0.0f, 0.0f, options.wheelRadius + 1.0f};
    machine.winningTileAttachmentTransform = &winning.transform();
    engine::GameObject& show = engine::GameObject::Create("WinningTileOnShow", &machineObject.transform());
    show.layer = layer;
    show.transform().localPosition = {0.0f, 0.0f, options.wheelRadius + 3.0f};
    machine.winningTileRepositionTransform = &show.transform();
    machine.machineAnimations = &drum;
    machine.tileTrader = &trader;
    trader.tileMachine = &machine;

    // The slots: a row of holes below the machine, facing the viewer.
    const float spacing = 3.4f;
    for (int i = 0; i < options.slots; ++i) {
        engine::GameObject& slotObject =
            engine::GameObject::Create("Slot" + std::to_string(i), &root.transform());
        slotObject.layer = layer;
        // Centres the row on x = 0: five slots sit at -6.8, -3.4, 0, 3.4 and 6.8. Slots are 3.2
        // wide, which leaves gaps of 0.2.
        slotObject.transform().localPosition = {
            (static_cast<float>(i) - (options.slots - 1) * 0.5f) * spacing, -5.6f, 3.0f};
        auto& slot = slotObject.AddComponent<MapTileTradeSlot>();
        // The pointer finds the hole through its box (a tile carried over it hangs there).
        auto& box = slotObject.AddComponent<engine::BoxCollider>();
        // Reaches from z = -0.6 to 0.2, so it covers the rim plate and a little space in front of
        // it.
        box.center = {0.0f, 0.0f, -0.2f};
        box.size = {3.2f, 2.8f, 0.8f};
        Plate(slotObject.transform(), {0, 0, -0.4f}, {3.2f, 2.8f, 0.4f}, kSlotRim, layer);
        // The dark plate starts at z = -0.2, exactly where the rim's front face ends, and is 0.3
        // smaller each way, so a border of 0.15 stays visible.
        Plate(slotObject.transform(), {0, 0, -0.15f}, {2.9f, 2.5f, 0.1f}, kSlotHole, layer);
        engine::GameObject& hole = engine::GameObject::Create("Attach", &slotObject.transform());
        hole.layer = layer;
        // Slotted tiles turn face-up in the hole; here the hole faces the viewer.
        hole.transform().localRotation = glm::angleAxis(glm::radians(180.0f), Vector3(1, 0, 0));
        slot.attachpoint = &hole.transform();
        slot.tileTrader = &trader;
        trader.tradeInSlots.emplace_back(&slot);
    }
    // Comes last, when the slots, the machine and the links between them are all in place.
    trader.Wire();
    return trader;
}

}  // namespace sy
