/*
 * Builds the meshes for each terrain's tiles, corners and cell-filling quads once, in the
 * constructor, and hands them out from a table indexed by tile type and then terrain. Each mesh
 * takes the same path: an outline becomes a prism, Decorate may add scenery, and Finish adds light
 * or surface marks and freezes the result. Get returns a list of variants, RandomItemOrNull picks
 * one of them, and Find looks a mesh up by name. The table owns the meshes, so the raw pointers
 * handed out are good only as long as it lives.
 */
#include "worldmap/drawing/map_piece_meshes.h"

#include <cmath>
#include <random>
#include <string>

#include "core/seeded_random.h"
#include "worldmap/drawing/mesh_builder.h"
#include "worldmap/square_grid_data.h"

namespace sy {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using TerrainType = MapPieceMeshes::TerrainType;
using TileType = MapPieceMeshes::TileType;

// Half a cell each way: the meshes are built around the cell's centre, at the origin.
constexpr float HX = SquareGridData::cellWidth * 0.5f;
constexpr float HZ = SquareGridData::cellHeight * 0.5f;
constexpr float K = MapPieceMeshes::CORNER_CUT;
// Both the seeds and the name suffixes count from 0 up to this, so raising it adds variants
// without changing the existing ones.
constexpr int VARIANTS = 3;

Color Shade(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

Color WallColour(TerrainType t) {
    switch (t) {
        case TerrainType::WATER:
        case TerrainType::DEEP_WATER:
            return Shade(MapPieceMeshes::TopColour(t), 0.8f);
        case TerrainType::CLOUDS:
            return {0.86f, 0.89f, 0.94f, 1.0f};
        default:
            return {0.47f, 0.37f, 0.27f, 1.0f};  // earth
    }
}

/// Uniform in [a, b) from a variant's own generator.
float Uniform(std::mt19937& g, float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(g);
}

/// Points spread over the inner part of a cell, kept apart so decorations do not merge.
std::vector<Vector2> Scatter(std::mt19937& g, int count, float margin, float spacing) {
    std::vector<Vector2> points;
    // Random points are tried and those too near an earlier one are dropped. The tries are capped
    // at 30 per wanted point, 240 for 8 trees, so a crowded cell ends with fewer points instead of
    // looping forever.
    for (int tries = 0; tries < count * 30 && static_cast<int>(points.size()) < count; ++tries) {
        const Vector2 p(Uniform(g, -HX + margin, HX - margin), Uniform(g, -HZ + margin, HZ - margin));
        bool clear = true;
        for (const Vector2& q : points)
            if (glm::distance(p, q) < spacing) clear = false;
        if (clear) points.push_back(p);
    }
    return points;
}

// All chance comes from the generator passed in, so a seed fixes the look, and a draw added early
// shifts all that follow. Terrains without a case, such as deep water, stay bare. Only clouds read
// wholeCell.
void Decorate(MeshBuilder& b, TerrainType t, std::mt19937& g, bool wholeCell) {
    switch (t) {
        case TerrainType::FOREST:
        case TerrainType::DEEP_FOREST: {
            const bool deep = t == TerrainType::DEEP_FOREST;
            const Color leaf = deep ? Color(0.10f, 0.33f, 0.17f) : Color(0.20f, 0.50f, 0.20f);
            const int n = deep ? 8 : 5;
            for (const Vector2& p : Scatter(g, n, 0.45f, deep ? 0.6f : 0.75f)) {
                const float h = Uniform(g, 0.9f, 1.4f) * (deep ? 1.2f : 1.0f);
                // The trunk reaches up to 0.3 and the cone starts at 0.25, so the overlap leaves
                // no gap between them.
                b.Box({p.x - 0.06f, 0.0f, p.y - 0.06f}, {p.x + 0.06f, 0.3f, p.y + 0.06f},
                      {0.36f, 0.25f, 0.15f});
                b.Cone({p.x, 0.25f, p.y}, Uniform(g, 0.32f, 0.42f), h, 6,
                       Shade(leaf, Uniform(g, 0.85f, 1.1f)));
            }
            break;
        }
        case TerrainType::MOUNTAIN:
        case TerrainType::HIGH_MOUNTAIN: {
            const bool high = t == TerrainType::HIGH_MOUNTAIN;
            const Color rock = high ? Color(0.50f, 0.48f, 0.50f) : Color(0.55f, 0.50f, 0.44f);
            const Color snow(0.96f, 0.97f, 1.0f);
            const int n = high ? 2 : 2;
            for (const Vector2& p : Scatter(g, n, 0.9f, 0.9f))
                b.Peak({p.x, 0.0f, p.y}, Uniform(g, 0.8f, 1.05f),
                       Uniform(g, 1.6f, 2.2f) * (high ? 1.35f : 1.0f), 5, rock,
                       high ? snow : Shade(rock, 1.15f), high ? 0.55f : 0.8f);
            break;
        }
        case TerrainType::HIGH_PLAIN: {
            for (const Vector2& p : Scatter(g, 2, 0.5f, 0.8f))
                b.Puff({p.x, 0.02f, p.y}, {0.35f, 0.12f, 0.3f}, Shade(MapPieceMeshes::TopColour(t), 0.9f));
            break;
        }
        case TerrainType::PLAIN: {
            // Now and then a bush.
            if (Uniform(g, 0.0f, 1.0f) < 0.5f)
                for (const Vector2& p : Scatter(g, 1, 0.6f, 1.0f))
                    b.Puff({p.x, 0.02f, p.y}, {0.22f, 0.18f, 0.22f}, {0.27f, 0.50f, 0.22f});
            break;
        }
        // The ripple lies 0.015 above the water so that the two do not share a plane. That height
        // also fails the 0.001 test in Finish, which keeps the mirror mark off it.
        case TerrainType::WATER: {
            // A light ripple.
            for (const Vector2& p : Scatter(g, 1, 0.6f, 1.0f))
                b.Quad({p.x - 0.35f, 0.015f, p.y - 0.03f}, {p.x - 0.35f, 0.015f, p.y + 0.03f},
                       {p.x + 0.35f, 0.015f, p.y + 0.03f}, {p.x + 0.35f, 0.015f, p.y - 0.03f},
                       {0.55f, 0.75f, 0.92f});
            break;
        }
        case TerrainType::CLOUDS: {
            // A whole cell takes three puffs to within 0.3 of its edge; a tile with cut corners
            // takes two, kept 0.7 inside.
            const int n = wholeCell ? 3 : 2;
            for (const Vector2& p : Scatter(g, n, wholeCell ? 0.3f : 0.7f, 0.9f))
                b.Puff({p.x, 0.0f, p.y},
                       {Uniform(g, 0.7f, 1.0f), Uniform(g, 0.35f, 0.6f), Uniform(g, 0.55f, 0.8f)},
                       {0.97f, 0.98f, 1.0f});
            break;
        }
        default:
            break;
    }
}

// Has to come last, after all geometry is added: it works on the finished positions and normals
// and then moves the data into a constant mesh.
std::shared_ptr<const engine::Mesh> Finish(engine::MeshData data, const std::string& name, TerrainType t) {
    // Clouds are drawn unlit: their light is baked in, soft, so the blanket reads as one body.
    if (t == TerrainType::CLOUDS) MeshBuilder::BakeSoftLight(data, 0.8f);
    // Open water's surface mirrors the sky where the map's material asks for it (uv1.x marks it); its
    // walls and what stands in it do not.
    if (t == TerrainType::WATER || t == TerrainType::DEEP_WATER) {
        data.uv1.assign(data.positions.size(), engine::Vector2(0.0f));
        // The surface is told apart by two tests, a normal pointing nearly straight up and a
        // height within 0.001 of zero. Walls fail the first.
        for (std::size_t i = 0; i < data.positions.size() && i < data.normals.size(); ++i)
            if (data.normals[i].y > 0.9f && std::abs(data.positions[i].y) < 1e-3f)
                data.uv1[i] = engine::Vector2(1.0f, 0.0f);
    }
    return std::make_shared<const engine::Mesh>(std::move(data), name);
}

/// The cell's slab: a rectangle with its four corners cut.
std::vector<Vector2> CellOutline() {
    // Each cut leaves out a triangle with sides K. Where four cells meet, their four triangles
    // form the diamond that CornerOutline describes. Both outlines list their points
    // counter-clockwise, with x to the right and z up.
    return {{-HX + K, -HZ}, {HX - K, -HZ}, {HX, -HZ + K}, {HX, HZ - K},
            {HX - K, HZ},   {-HX + K, HZ}, {-HX, HZ - K}, {-HX, -HZ + K}};
}

/// The corner diamond at the cell's south-west corner, or one half of it.
std::vector<Vector2> CornerOutline(TileType type) {
    // The four points lie K away from the corner, so the diamond reaches into all four cells
    // around it. The halves are named by the side they cover: up is the northern one, made of w, e
    // and n.
    const Vector2 c(-HX, -HZ);
    const Vector2 w = c + Vector2(-K, 0.0f), e = c + Vector2(K, 0.0f);
    const Vector2 n = c + Vector2(0.0f, K), s = c + Vector2(0.0f, -K);
    switch (type) {
        case TileType::ROUND_TRI_UP:
            return {w, e, n};
        case TileType::ROUND_TRI_DOWN:
            return {w, s, e};
        case TileType::ROUND_TRI_RIGHT:
            return {s, e, n};
        case TileType::ROUND_TRI_LEFT:
            return {s, n, w};
        default:
            return {s, e, n, w};
    }
}

bool HasWalls(TerrainType t) {
    return t != TerrainType::NONE;
}

}  // namespace

// All meshes are built on the first call, so that call is the slow one; later calls return the
// same object.
const MapPieceMeshes& MapPieceMeshes::Shared() {
    static const MapPieceMeshes shared;
    return shared;
}

Color MapPieceMeshes::TopColour(TerrainType terrain) {
    switch (terrain) {
        case TerrainType::PLAIN:
            return {0.45f, 0.68f, 0.33f};
        case TerrainType::HIGH_PLAIN:
            return {0.66f, 0.72f, 0.38f};
        case TerrainType::FOREST:
            return {0.31f, 0.55f, 0.27f};
        case TerrainType::DEEP_FOREST:
            return {0.22f, 0.44f, 0.22f};
        case TerrainType::WATER:
            return {0.27f, 0.55f, 0.82f};
        case TerrainType::DEEP_WATER:
            return {0.14f, 0.33f, 0.63f};
        case TerrainType::MOUNTAIN:
            return {0.56f, 0.53f, 0.45f};
        case TerrainType::HIGH_MOUNTAIN:
            return {0.62f, 0.61f, 0.62f};
        case TerrainType::CLOUDS:
            return {0.93f, 0.95f, 0.98f};
        default:
            return {0.5f, 0.5f, 0.5f};
    }
}

MapPieceMeshes::MapPieceMeshes() {
    // Index 0 is skipped, so its lists stay empty and Get returns nothing to draw for it.
    for (int ti = 1; ti <= 9; ++ti) {
        const auto t = static_cast<TerrainType>(ti);
        const std::string tn = MapCell::TerrainName(t);
        const Color top = TopColour(t);
        const float wall = HasWalls(t) ? WALL_DEPTH : 0.0f;
        for (int v = 0; v < VARIANTS; ++v) {
            // The seed depends only on terrain and variant, so a named mesh has the same shape on
            // each run of a build: terrain 3, variant 2 uses 3002.
            std::mt19937 g(static_cast<std::uint32_t>(1000 * ti + v));
            engine::MeshData data;
            MeshBuilder b(data);
            const std::vector<Vector2> outline = CellOutline();
            b.Prism(outline, 0.0f, wall, top, WallColour(t));
            Decorate(b, t, g, false);
            lists_[static_cast<int>(TileType::ROUND_TILE)][ti].push_back(
                Finish(std::move(data), tn + "_tile" + std::to_string(v), t));
        }
        // The editing grid's tile is the plain slab.
        {
            engine::MeshData data;
            MeshBuilder b(data);
            const std::vector<Vector2> outline = CellOutline();
            b.Prism(outline, 0.0f, wall, top, WallColour(t));
            lists_[static_cast<int>(TileType::EDIT_TILE)][ti].push_back(
                Finish(std::move(data), tn + "_edit", t));
        }
        // Open water and cloud cover whole cells.
        if (t == TerrainType::WATER || t == TerrainType::DEEP_WATER || t == TerrainType::CLOUDS) {
            for (int v = 0; v < VARIANTS; ++v) {
                // The added 5000 gives a terrain's quads other scenery than its own tiles: 8002
                // against 3002 for terrain 3, variant 2.
                std::mt19937 g(static_cast<std::uint32_t>(5000 + 1000 * ti + v));
                engine::MeshData data;
                MeshBuilder b(data);
                const Vector2 quad[4] = {{-HX, -HZ}, {HX, -HZ}, {HX, HZ}, {-HX, HZ}};
                // Clouds keep their depth here, while the water quads get a depth of 0.
                b.Prism(quad, 0.0f, t == TerrainType::CLOUDS ? WALL_DEPTH : 0.0f, top, WallColour(t));
                Decorate(b, t, g, true);
                lists_[static_cast<int>(TileType::FILLQUAD)][ti].push_back(
                    Finish(std::move(data), tn + "_quad" + std::to_string(v), t));
            }
        }
        // Corner pieces carry no scenery, so one mesh of each shape is enough and a random pick
        // always returns it.
        for (TileType type : {TileType::ROUND_TRI_FILL, TileType::ROUND_TRI_UP, TileType::ROUND_TRI_RIGHT,
                              TileType::ROUND_TRI_DOWN, TileType::ROUND_TRI_LEFT}) {
            engine::MeshData data;
            MeshBuilder b(data);
            const std::vector<Vector2> outline = CornerOutline(type);
            b.Prism(outline, 0.0f, wall, top, WallColour(t));
            lists_[static_cast<int>(type)][ti].push_back(
                Finish(std::move(data), tn + "_corner" + std::to_string(static_cast<int>(type)), t));
        }
    }
}

// Walks every list and compares names, at most 90 meshes, so a caller with many pieces does better
// to keep the pointer than to ask again. An unknown name gives null.
const engine::Mesh* MapPieceMeshes::Find(const std::string& name) const {
    for (const auto& byType : lists_)
        for (const MeshList& list : byType)
            for (const auto& m : list)
                if (m->name == name) return m.get();
    return nullptr;
}

const MapPieceMeshes::MeshList& MapPieceMeshes::Get(TileType type, TerrainType terrain) const {
    // A type or terrain outside the 8 by 10 table gets this shared empty list, which
    // RandomItemOrNull turns into null, so callers need no range check of their own.
    static const MeshList empty;
    const int ty = static_cast<int>(type), te = static_cast<int>(terrain);
    if (ty < 0 || ty >= 8 || te < 0 || te >= 10) return empty;
    return lists_[ty][te];
}

const engine::Mesh* MapPieceMeshes::RandomItemOrNull(const MeshList& list) {
    // Leaves before drawing a number, so an empty list does not advance the shared random
    // sequence. Below, the pick relies on Range leaving out its upper bound: three variants give
    // 0, 1 or 2.
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(SimpleRNG::Range(0, static_cast<int>(list.size())))].get();
}

}  // namespace sy
