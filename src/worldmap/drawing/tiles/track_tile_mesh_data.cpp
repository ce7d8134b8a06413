/*
 * Generates the meshes and materials of track tiles from a few measurements. A centre line is
 * sampled between two side midpoints, and Ribbon turns it into flat strips for rails, sleepers and
 * highlights. The constructor makes every full-length mesh up front, indexed by PairIndex, so the
 * getters only look them up. Partly filled highlights are the exception: they are made on request
 * and cached by direction and length. HighlightPoint uses the same centre line, so its points lie
 * on the ribbons.
 */
#include "worldmap/drawing/tiles/track_tile_mesh_data.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/mesh_builder.h"
#include "worldmap/square_grid_data.h"

namespace sy {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The flat strips are stacked from this height so that they do not share a depth: sleepers at
// 0.10, rails at 0.13, highlights at 0.16.
constexpr float PLATE_TOP = 0.08f;
constexpr float RAIL_GAP = 0.28f;  // from the centre line to each rail
constexpr float RAIL_WIDTH = 0.09f;
constexpr float SLEEPER_HALF = 0.45f;

// Points are relative to the cell's centre, with x to the east; the y of the Vector2 is the
// ground's z, to the north.
Vector2 SideMidpoint(CompassDirection d) {
    const float hx = SquareGridData::cellWidth * 0.5f, hz = SquareGridData::cellHeight * 0.5f;
    switch (d) {
        case CompassDirection::NORTH:
            return {0.0f, hz};
        case CompassDirection::EAST:
            return {hx, 0.0f};
        case CompassDirection::SOUTH:
            return {0.0f, -hz};
        default:
            return {-hx, 0.0f};
    }
}

/// The point at `t` (0 at side a, 1 at side b) of the centre line: straight when the sides are opposite,
/// else a quadratic curve bowing through the cell's centre.
Vector2 CentreLineAt(CompassDirection a, CompassDirection b, float t) {
    const Vector2 p = SideMidpoint(a), q = SideMidpoint(b);
    // Relies on the directions being numbered 0 to 3 around the compass, so that opposite sides
    // differ by two: 3 and 1 match because (3 + 2) % 4 is 1.
    if ((static_cast<int>(a) + 2) % 4 == static_cast<int>(b)) return glm::mix(p, q, t);
    const Vector2 c(0.0f);
    // The control point c is the centre, which is the origin, so its term adds nothing. Halfway
    // from north to east gives a quarter of each midpoint: (hx / 4, hz / 4).
    return (1 - t) * (1 - t) * p + 2 * (1 - t) * t * c + t * t * q;
}

/// The centre line from side a to side b, up to `end` of the way.
std::vector<Vector2> CentreLine(CompassDirection a, CompassDirection b, float end = 1.0f) {
    std::vector<Vector2> line;
    constexpr int STEPS = 10;
    // Gives eleven points whatever `end` is. With end = 0.5 they run from t = 0 to 0.5 in steps of
    // 0.05, so a short ribbon is as smooth as a full one.
    for (int i = 0; i <= STEPS; ++i)
        line.push_back(CentreLineAt(a, b, end * static_cast<float>(i) / STEPS));
    return line;
}

// The unit vector a quarter turn to the left of d: (0, 1) gives (-1, 0). A direction of almost no
// length gives zero instead of a division by zero.
Vector2 Perp(Vector2 d) {
    const float len = glm::length(d);
    return len > 1e-6f ? Vector2(-d.y, d.x) / len : Vector2(0.0f);
}

// Lays a flat strip along the line at height y, its middle `offset` to the left of the line, or to
// the right when negative. A line of fewer than two points adds nothing.
void Ribbon(MeshBuilder& b, const std::vector<Vector2>& line, float offset, float halfWidth, float y,
            const Color& colour) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector2 d = line[i + 1] - line[i];
        // Inner points take their normal from both neighbours. The end normal of one segment is
        // thus the start normal of the next, and the quads meet without gaps in a curve.
        const Vector2 n0 = Perp(i > 0 ? line[i + 1] - line[i - 1] : d);
        const Vector2 n1 = Perp(i + 2 < line.size() ? line[i + 2] - line[i] : d);
        const Vector2 a = line[i] + n0 * (offset - halfWidth), bb = line[i] + n0 * (offset + halfWidth);
        const Vector2 c = line[i + 1] + n1 * (offset + halfWidth),
                      e = line[i + 1] + n1 * (offset - halfWidth);
        const Vector3 A(a.x, y, a.y), B(bb.x, y, bb.y), C(c.x, y, c.y), D(e.x, y, e.y);
        // The y of the cross product tells which way the corners turn. The other order is used
        // when it is negative, so that the face points up whichever way the line runs.
        if (glm::cross(B - A, C - A).y >= 0.0f)
            b.Quad(A, B, C, D, colour);
        else
            b.Quad(A, D, C, B, colour);
    }
}

std::shared_ptr<const engine::Mesh> MakePiece(CompassDirection a, CompassDirection b,
                                              TrackTileMeshData::State s) {
    const std::vector<Vector2> line = CentreLine(a, b);
    engine::MeshData data;
    MeshBuilder mb(data);
    const Color sleeper =
        s == TrackTileMeshData::State::UNCONNECTED ? Color(0.36f, 0.30f, 0.26f) : Color(0.42f, 0.29f, 0.18f);
    // The rails have a colour for each state, while the sleepers only tell unconnected track from
    // the rest.
    const Color rail = s == TrackTileMeshData::State::FULLY_CONNECTED  ? Color(0.93f, 0.93f, 0.96f)
                       : s == TrackTileMeshData::State::HALF_CONNECTED ? Color(0.80f, 0.72f, 0.45f)
                                                                       : Color(0.45f, 0.45f, 0.48f);
    // Sleepers: short ribbons across the line at every other step.
    for (std::size_t i = 1; i + 1 < line.size(); i += 2) {
        // With eleven points the loop takes 1, 3, 5, 7 and 9: five sleepers, none at the cell's
        // edge, and each with a neighbour on both sides to take its direction from.
        const Vector2 n = Perp(line[i + 1] - line[i - 1]);
        const Vector2 along = glm::normalize(line[i + 1] - line[i - 1]) * 0.09f;
        const Vector2 p = line[i];
        const std::vector<Vector2> cross = {p - n * SLEEPER_HALF, p + n * SLEEPER_HALF};
        // The sleeper's own line runs across the track, so the half width of 0.09 is measured
        // along the track. It reaches 0.45 to each side, past the rails' outer edge at 0.325.
        Ribbon(mb, cross, 0.0f, glm::length(along), PLATE_TOP + 0.02f, sleeper);
    }
    Ribbon(mb, line, -RAIL_GAP, RAIL_WIDTH * 0.5f, PLATE_TOP + 0.05f, rail);
    Ribbon(mb, line, RAIL_GAP, RAIL_WIDTH * 0.5f, PLATE_TOP + 0.05f, rail);
    // The builder fills `data`, so all ribbons have to be laid before it is moved into the mesh.
    return std::make_shared<const engine::Mesh>(std::move(data), "track_piece");
}

// Keeps the ribbon between the rails, whose inner edges are 0.235 from the centre line. The wide
// ribbon reaches 0.4 and covers them.
constexpr float HIGHLIGHT_HALF_WIDTH = 0.2f;

std::shared_ptr<const engine::Mesh> MakeHighlight(CompassDirection a, CompassDirection b, float end = 1.0f,
                                                  float halfWidth = HIGHLIGHT_HALF_WIDTH) {
    engine::MeshData data;
    MeshBuilder mb(data);
    Ribbon(mb, CentreLine(a, b, end), 0.0f, halfWidth, PLATE_TOP + 0.08f, Color::White());
    return std::make_shared<const engine::Mesh>(std::move(data), "path_highlight");
}

}  // namespace

const TrackTileMeshData& TrackTileMeshData::Shared() {
    static const TrackTileMeshData shared;
    return shared;
}

Color TrackTileMeshData::PlateColour(TileValue value) {
    switch (value) {
        case TileValue::Iron:
            return {0.62f, 0.66f, 0.70f};
        case TileValue::Alloy:
            return {0.86f, 0.70f, 0.26f};
        case TileValue::Platinum:
            return {0.86f, 0.88f, 0.93f};
        default:
            return {0.66f, 0.50f, 0.32f};
    }
}

int TrackTileMeshData::PairIndex(CompassDirection a, CompassDirection b) {
    // The mask wraps any value into 0 to 3, so the table cannot be read out of range. Sides 3 and
    // 1 are swapped to (1, 3) and give index 4, the same as 1 and 3.
    int x = static_cast<int>(a) & 3, y = static_cast<int>(b) & 3;
    if (x == y) return -1;
    if (x > y) std::swap(x, y);
    // (0,1) (0,2) (0,3) (1,2) (1,3) (2,3)
    static constexpr int index[4][4] = {{-1, 0, 1, 2}, {0, -1, 3, 4}, {1, 3, -1, 5}, {2, 4, 5, -1}};
    return index[x][y];
}

TrackTileMeshData::TrackTileMeshData() {
    // Walks the six pairs with a < b, in three states each. The state's number is the array index
    // GetMesh uses, so the enum has to stay 0 to 2.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            for (int s = 0; s < 3; ++s)
                pieces_[static_cast<std::size_t>(
                    PairIndex(static_cast<CompassDirection>(a), static_cast<CompassDirection>(b)))]
                       [static_cast<std::size_t>(s)] =
                           MakePiece(static_cast<CompassDirection>(a), static_cast<CompassDirection>(b),
                                     static_cast<State>(s));
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            highlights_[static_cast<std::size_t>(
                PairIndex(static_cast<CompassDirection>(a), static_cast<CompassDirection>(b)))] =
                MakeHighlight(static_cast<CompassDirection>(a), static_cast<CompassDirection>(b));
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            wideHighlights_[static_cast<std::size_t>(
                PairIndex(static_cast<CompassDirection>(a), static_cast<CompassDirection>(b)))] =
                MakeHighlight(static_cast<CompassDirection>(a), static_cast<CompassDirection>(b), 1.0f,
                              2.0f * HIGHLIGHT_HALF_WIDTH);
    const float hx = SquareGridData::cellWidth * 0.5f - 0.2f, hz = SquareGridData::cellHeight * 0.5f - 0.2f;
    const float k = 0.3f;
    // An eight-cornered plate, 0.2 inside the cell's border on each side, with corners cut by 0.3.
    const Vector2 outline[8] = {{-hx + k, -hz}, {hx - k, -hz}, {hx, -hz + k}, {hx, hz - k},
                                {hx - k, hz},   {-hx + k, hz}, {-hx, hz - k}, {-hx, -hz + k}};
    for (int v = 0; v < 4; ++v) {
        engine::MeshData data;
        MeshBuilder mb(data);
        const Color c = PlateColour(static_cast<TileValue>(v));
        mb.Prism(outline, PLATE_TOP, PLATE_TOP + 0.1f, c, Color(c.r * 0.7f, c.g * 0.7f, c.b * 0.7f));
        plates_[static_cast<std::size_t>(v)] =
            std::make_shared<const engine::Mesh>(std::move(data), "tile_plate");
    }
}

// The pointer belongs to this object. `state` is used as an index unchecked, so it must be one of
// the three enum values.
const engine::Mesh* TrackTileMeshData::GetMesh(CompassDirection from, CompassDirection to,
                                               State state) const {
    const int i = PairIndex(from, to);
    if (i < 0) return nullptr;
    return pieces_[static_cast<std::size_t>(i)][static_cast<std::size_t>(state)].get();
}

const engine::Mesh* TrackTileMeshData::GetHighlightMesh(CompassDirection from, CompassDirection to) const {
    const int i = PairIndex(from, to);
    return i < 0 ? nullptr : highlights_[static_cast<std::size_t>(i)].get();
}

std::shared_ptr<const engine::Mesh> TrackTileMeshData::GetWideHighlightMesh(CompassDirection from,
                                                                            CompassDirection to) const {
    const int i = PairIndex(from, to);
    return i < 0 ? nullptr : wideHighlights_[static_cast<std::size_t>(i)];
}

std::shared_ptr<engine::Mesh> TrackTileMeshData::GetPartialHighlightMesh(CompassDirection from,
                                                                         CompassDirection to,
                                                                         float fill) const {
    // Direction matters here, as the ribbon grows from `from`: sides 1 to 3 use row 7 and 3 to 1
    // use row 13.
    const int f = static_cast<int>(from) & 3, t = static_cast<int>(to) & 3;
    if (f == t) return nullptr;
    // Rounds to the nearest twentieth: 0.52 becomes step 10, and 0.02 becomes step 0, which shows
    // nothing. A full ribbon is step 20, hence the extra slot in each row.
    const int step = static_cast<int>(std::lround(std::clamp(fill, 0.0f, 1.0f) * FILL_STEPS));
    if (step == 0) return nullptr;
    auto& slot = partialHighlights_[static_cast<std::size_t>(f * 4 + t)][static_cast<std::size_t>(step)];
    if (!slot)
        slot = std::const_pointer_cast<engine::Mesh>(
            MakeHighlight(from, to, static_cast<float>(step) / FILL_STEPS));
    return slot;
}

engine::Vector2 TrackTileMeshData::HighlightPoint(CompassDirection from, CompassDirection to, float t) {
    // A side joined to itself has no track, so the cell's centre stands in.
    if ((static_cast<int>(from) & 3) == (static_cast<int>(to) & 3)) return Vector2(0.0f);
    return CentreLineAt(from, to, std::clamp(t, 0.0f, 1.0f));
}

const engine::Mesh* TrackTileMeshData::GetTileMesh(TileValue value) const {
    const int v = static_cast<int>(value);
    return plates_[static_cast<std::size_t>(v >= 0 && v < 4 ? v : 0)].get();
}

TrackTileMeshData::State TrackTileMeshData::StateFor(const UsedConnections* used, CompassDirection a,
                                                     CompassDirection b) {
    // A cell with no record shows as unconnected.
    if (!used) return State::UNCONNECTED;
    switch (used->StateOf(a, b)) {
        case UsedConnections::State::CONNECTED:
            return State::FULLY_CONNECTED;
        case UsedConnections::State::HALF_CONNECTED:
            return State::HALF_CONNECTED;
        default:
            return State::UNCONNECTED;
    }
}

const std::shared_ptr<engine::Material>& TrackTileMeshData::GetMaterial(State state, bool isInEditMode,
                                                                        bool isInWorld) {
    // The materials are static, so the returned reference stays valid after the call and equal
    // looks share one material.
    static const std::shared_ptr<engine::Material> full = LocationColours::LitMaterial();
    const auto tinted = [](const char* name, engine::Color tint) {
        auto mat = std::make_shared<engine::Material>("Standard");
        mat->name = name;
        mat->SetColor(tint);
        return mat;
    };
    static const std::shared_ptr<engine::Material> editHalf =
        tinted("TrackEditHalf", {1.0f, 0.9f, 0.62f, 1.0f});
    static const std::shared_ptr<engine::Material> editLoose =
        tinted("TrackEditLoose", {1.0f, 0.62f, 0.5f, 1.0f});
    static const std::shared_ptr<engine::Material> browseLoose =
        tinted("TrackBrowseLoose", {0.78f, 0.78f, 0.84f, 1.0f});
    // This test comes first, so edit mode has no effect on tiles off the map or on fully connected
    // track.
    if (!isInWorld || state == State::FULLY_CONNECTED) return full;
    if (isInEditMode) return state == State::HALF_CONNECTED ? editHalf : editLoose;
    // While browsing, half connected track shares the full material and differs only by the rail
    // colour in its mesh.
    return state == State::HALF_CONNECTED ? full : browseLoose;
}

}  // namespace sy
