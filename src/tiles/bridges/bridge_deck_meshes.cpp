#include "tiles/bridges/bridge_deck_meshes.h"

#include <vector>

#include "worldmap/drawing/mesh_builder.h"
#include "worldmap/square_grid_data.h"

namespace sy {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr int STEPS = 8;
constexpr float DECK_DEPTH = 0.16f;
constexpr float KERB_HEIGHT = 0.12f;
constexpr float KERB_WIDTH = 0.12f;
constexpr float POST_HEIGHT = 0.42f;
constexpr float POST_HALF = 0.06f;

Vector2 EdgeMiddle(CompassDirection d) {
    const float hx = SquareGridData::cellWidth * 0.5f, hz = SquareGridData::cellHeight * 0.5f;
    const Vector2 at[4] = {{0.0f, hz}, {hx, 0.0f}, {0.0f, -hz}, {-hx, 0.0f}};
    return at[static_cast<int>(d) & 3];
}

// Points along the connection from one edge to the other; a turn bends through the cell's centre.
std::vector<Vector2> Path(const SquareGridConnection& c) {
    const Vector2 p = EdgeMiddle(c.from), q = EdgeMiddle(c.to);
    const bool straight = ((static_cast<int>(c.from) + 2) & 3) == (static_cast<int>(c.to) & 3);
    std::vector<Vector2> out;
    for (int i = 0; i <= STEPS; ++i) {
        const float t = static_cast<float>(i) / STEPS;
        out.push_back(straight ? glm::mix(p, q, t) : (1 - t) * (1 - t) * p + t * t * q);
    }
    return out;
}

// The unit normal to the path at point i (its left side).
Vector2 Side(const std::vector<Vector2>& path, std::size_t i) {
    const Vector2 d = path[i == path.size() - 1 ? i : i + 1] - path[i == 0 ? 0 : i - 1];
    const float len = glm::length(d);
    return len > 1e-6f ? Vector2(-d.y, d.x) / len : Vector2(0.0f, 1.0f);
}

// A band beside the path between offsets `inner` and `outer`, as convex slabs with walls.
void Band(MeshBuilder& b, const std::vector<Vector2>& path, float inner, float outer, float top, float depth,
          const Color& colour, const Color& wall) {
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector2 n0 = Side(path, i), n1 = Side(path, i + 1);
        const Vector2 outline[4] = {path[i] + n0 * inner, path[i] + n0 * outer, path[i + 1] + n1 * outer,
                                    path[i + 1] + n1 * inner};
        b.Prism(outline, top, depth, colour, wall);
    }
}

Color Darker(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

}  // namespace

engine::MeshData BridgeDeckMeshes::Deck(const SquareGridConnection& connection, const Color& deck,
                                        const Color& rail, const Color& pillar) {
    engine::MeshData data;
    MeshBuilder b(data);
    const std::vector<Vector2> path = Path(connection);
    // Planks: alternate shades across the path so the deck reads as boards.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const std::vector<Vector2> span = {path[i], path[i + 1]};
        const Color plank = (i % 2 == 0) ? deck : Darker(deck, 0.86f);
        Band(b, span, -DECK_HALF_WIDTH, DECK_HALF_WIDTH, DECK_TOP, DECK_DEPTH, plank, Darker(deck, 0.6f));
    }
    // Kerbs on both edges, and railing posts on them at every other step.
    for (const float s : {-1.0f, 1.0f}) {
        const float inner = s * (DECK_HALF_WIDTH - KERB_WIDTH), outer = s * DECK_HALF_WIDTH;
        Band(b, path, std::min(inner, outer), std::max(inner, outer), DECK_TOP + KERB_HEIGHT, KERB_HEIGHT,
             rail, Darker(rail, 0.75f));
        for (std::size_t i = 1; i < path.size(); i += 2) {
            const Vector2 p = path[i] + Side(path, i) * (s * (DECK_HALF_WIDTH - KERB_WIDTH * 0.5f));
            b.Box({p.x - POST_HALF, DECK_TOP, p.y - POST_HALF},
                  {p.x + POST_HALF, DECK_TOP + POST_HEIGHT, p.y + POST_HALF}, Darker(rail, 0.85f));
        }
        // The hand rail along the posts' tops.
        const float r0 = s * (DECK_HALF_WIDTH - KERB_WIDTH * 0.5f) - POST_HALF * 0.8f;
        const float r1 = s * (DECK_HALF_WIDTH - KERB_WIDTH * 0.5f) + POST_HALF * 0.8f;
        Band(b, path, std::min(r0, r1), std::max(r0, r1), DECK_TOP + POST_HEIGHT + 0.04f, 0.06f, rail,
             Darker(rail, 0.8f));
    }
    // A pier under the middle of the span, standing in the water.
    const Vector2 mid = path[path.size() / 2];
    const Vector2 n = Side(path, path.size() / 2);
    const Vector2 along(n.y, -n.x);
    const float w = DECK_HALF_WIDTH * 0.75f, l = 0.28f;
    const Vector2 outline[4] = {mid - n * w - along * l, mid + n * w - along * l, mid + n * w + along * l,
                                mid - n * w + along * l};
    b.Prism(outline, DECK_TOP - DECK_DEPTH, DECK_TOP - DECK_DEPTH - FOOT, Darker(pillar, 0.9f), pillar);
    MeshBuilder::BakeSoftLight(data, 0.7f);
    return data;
}

engine::MeshData BridgeDeckMeshes::Cap(CompassDirection side, const Color& deck, const Color& pillar) {
    engine::MeshData data;
    MeshBuilder b(data);
    // The abutment sits on the cell's edge on that side, half in the bridge's cell and half on the land.
    const Vector2 edge = EdgeMiddle(side);
    const Vector2 out = glm::length(edge) > 0.0f ? glm::normalize(edge) : Vector2(0.0f, 1.0f);
    const Vector2 across(-out.y, out.x);
    const float half = DECK_HALF_WIDTH + 0.15f, depth = 0.35f;
    const Vector2 outline[4] = {edge - out * depth - across * half, edge - out * depth + across * half,
                                edge + out * depth + across * half, edge + out * depth - across * half};
    b.Prism(outline, DECK_TOP + 0.02f, DECK_TOP + 0.02f - FOOT, Darker(pillar, 1.1f), pillar);
    // A short ramp of planks from the deck down onto the land.
    const Vector2 r0 = edge + out * depth, r1 = edge + out * (depth + 0.5f);
    const Vector3 a(r0.x - across.x * DECK_HALF_WIDTH, DECK_TOP, r0.y - across.y * DECK_HALF_WIDTH);
    const Vector3 c(r0.x + across.x * DECK_HALF_WIDTH, DECK_TOP, r0.y + across.y * DECK_HALF_WIDTH);
    const Vector3 d(r1.x + across.x * DECK_HALF_WIDTH, 0.02f, r1.y + across.y * DECK_HALF_WIDTH);
    const Vector3 e(r1.x - across.x * DECK_HALF_WIDTH, 0.02f, r1.y - across.y * DECK_HALF_WIDTH);
    if (glm::cross(c - a, d - a).y >= 0.0f)
        b.Quad(a, c, d, e, deck);
    else
        b.Quad(a, e, d, c, deck);
    MeshBuilder::BakeSoftLight(data, 0.7f);
    return data;
}

}  // namespace sy
