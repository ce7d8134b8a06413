/*
 * Builds a highlight object with 25 cell plates and an outline frame, and wires their renderers
 * into the highlight component. Meshes and materials are made on the first call and shared by
 * every highlight after it. The plates get no material here; HighlightCellsAround assigns one when
 * the highlight is first placed.
 */
#include "worldmap/highlights/hex_cell_highlight_look.h"

#include <memory>

#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "worldmap/highlights/hex_cell_highlight.h"
#include "worldmap/square_grid_data.h"

namespace sy {

namespace {

using engine::Vector3;

/// A flat rectangle (or, with `hole`, a frame around one) in the XZ plane, facing up.
std::shared_ptr<engine::Mesh> Plate(float hw, float hh, float hole) {
    engine::MeshData m;
    const auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        // Indices are relative to the vertices already present, so several quads can share one
        // mesh.
        const auto at = static_cast<std::uint32_t>(m.positions.size());
        for (const Vector3& p : {a, b, c, d}) {
            m.positions.push_back(p);
            m.normals.push_back({0.0f, 1.0f, 0.0f});
            m.colors.push_back(engine::Color::White());
        }
        // Both triangles follow the corner order a, b, c, d, which winds them to face up like the
        // normals; callers must keep that order.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            m.indices.push_back(at + i);
    };
    if (hole <= 0.0f) {
        quad({-hw, 0, -hh}, {-hw, 0, hh}, {hw, 0, hh}, {hw, 0, -hh});
    } else {
        // The value of hole is the border's width, not the opening's size: a half-width of 1 with
        // hole 0.12 leaves an opening of half-width 0.88. It must stay below both half sizes or
        // the inner edges cross over.
        const float iw = hw - hole, ih = hh - hole;
        // The two strips along z span the full width and the side strips fit between them, so the
        // corners are not covered twice.
        quad({-hw, 0, ih}, {-hw, 0, hh}, {hw, 0, hh}, {hw, 0, ih});
        quad({-hw, 0, -hh}, {-hw, 0, -ih}, {hw, 0, -ih}, {hw, 0, -hh});
        quad({-hw, 0, -ih}, {-hw, 0, ih}, {-iw, 0, ih}, {-iw, 0, -ih});
        quad({iw, 0, -ih}, {iw, 0, ih}, {hw, 0, ih}, {hw, 0, -ih});
    }
    return std::make_shared<engine::Mesh>(std::move(m), "CellHighlight");
}

std::shared_ptr<engine::Material> Colour(float r, float g, float b) {
    auto m = std::make_shared<engine::Material>("Custom/VertexColour");
    m->SetColor({r, g, b, 1.0f});
    return m;
}

}  // namespace

HexCellHighlight& HexCellHighlightLook::Create() {
    // Half sizes of 0.46 make a plate 92% of a cell, leaving a gap between neighbours, while the
    // outline's 0.5 reaches the cell's edges.
    static const auto cell =
        Plate(SquareGridData::cellWidth * 0.46f, SquareGridData::cellHeight * 0.46f, 0.0f);
    static const auto outline =
        Plate(SquareGridData::cellWidth * 0.5f, SquareGridData::cellHeight * 0.5f, 0.12f);
    // Five shades, one for each distance from 0 at the centre to 4 at the patch's corners.
    static const std::vector<std::shared_ptr<engine::Material>> good = {
        Colour(0.45f, 0.85f, 0.45f), Colour(0.36f, 0.66f, 0.38f), Colour(0.30f, 0.52f, 0.33f),
        Colour(0.26f, 0.42f, 0.30f), Colour(0.24f, 0.36f, 0.28f)};
    static const std::vector<std::shared_ptr<engine::Material>> bad = {
        Colour(0.90f, 0.35f, 0.30f), Colour(0.68f, 0.30f, 0.28f), Colour(0.52f, 0.27f, 0.26f),
        Colour(0.42f, 0.25f, 0.25f), Colour(0.36f, 0.24f, 0.24f)};
    static const auto white = Colour(0.97f, 0.97f, 0.92f);

    engine::GameObject& go = engine::GameObject::Create("HexCellHighlight");
    auto& h = go.AddComponent<HexCellHighlight>();
    h.goodForDistance = good;
    h.badForDistance = bad;
    for (int col = 0; col < HexCellHighlight::PATCH; ++col) {
        for (int row = 0; row < HexCellHighlight::PATCH; ++row) {
            engine::GameObject& plate = engine::GameObject::Create("Cell", &go.transform());
            // These offsets must match those in HighlightCellsAround, or a plate would show the
            // buildability of another cell.
            plate.transform().localPosition = {static_cast<float>(col - 2) * SquareGridData::cellWidth, 0.0f,
                                               static_cast<float>(2 - row) * SquareGridData::cellHeight};
            plate.AddComponent<engine::MeshFilter>().SetMesh(cell);
            auto& r = plate.AddComponent<engine::MeshRenderer>();
            h.cellRenderer[col][row] = &r;
        }
    }
    engine::GameObject& frame = engine::GameObject::Create("Outline", &go.transform());
    // Raised slightly above the plates so the two flat meshes don't flicker where they overlap.
    frame.transform().localPosition = {0.0f, 0.02f, 0.0f};
    frame.AddComponent<engine::MeshFilter>().SetMesh(outline);
    auto& grid = frame.AddComponent<engine::MeshRenderer>();
    grid.SetSharedMaterial(white);
    h.gridRenderer = &grid;
    return h;
}

}  // namespace sy
