/*
 * Cleans a combined chunk mesh in two independent passes that change the mesh in place.
 * AddFillPiece gathers spots in the chunk's local space; FixCoPlanarVertices then asks
 * GetBestFixSpot about each vertex, so the spots have to be added before it runs, with the origin
 * and heights the mesh was built from. SewMeshSeams uses no spots: it buckets vertices by their
 * place on the ground and copies one position onto another.
 */
#include "worldmap/drawing/hex_mesh_chunk_corner_stitcher.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/log/log.h"
#include "worldmap/square_grid_data.h"

namespace sy {
namespace {

// The tolerance is relative, so against 0 it shrinks with the value and just the floor of eight
// denormal steps counts: 0.0001 is not nearly equal to 0, an exact 0 is.
bool NearlyEqual(float a, float b) {
    return std::fabs(a - b) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                       8.0f * std::numeric_limits<float>::denorm_min());
}

}  // namespace

HexMeshChunkCornerStitcher::HexMeshChunkCornerStitcher(MapCoord chunkFrom, engine::Vector3 origin,
                                                       HexMeshChunk::HeightFunc height, bool isFlat)
    : from_(chunkFrom), origin_(origin), height_(std::move(height)), isFlat_(isFlat) {}

void HexMeshChunkCornerStitcher::AddFillPiece(MapCoord coord, const engine::MeshData& mesh,
                                              MapCell::TerrainType tt,
                                              const HexMeshChunk::GetTerrainTypeFunc& getTerrain) {
    const engine::Bounds b = mesh.CalculateBounds();
    FillSpot spot;
    // The reach is half the piece's width along x, kept squared to spare a root: a piece 1 wide
    // gives 0.25 + 0.001.
    spot.radiusSq = b.extents.x * b.extents.x + 0.001f;
    const engine::Vector3 corner =
        (SquareGridData::GetPosition(coord) + SquareGridData::GetPosition(coord.c - 1, coord.r - 1)) * 0.5f;
    spot.pos = corner - origin_ + engine::Vector3(0.0f, (isFlat_ ? 0.0f : height_(tt)) + 0.2f, 0.0f);
    const bool own = getTerrain(coord) == tt;
    // In the chunk's first column or row the neighbour lies outside the chunk and counts as
    // different terrain. At the chunk's first cell all four sides therefore stay false and no spot
    // is kept.
    const bool eastOfFirst = coord.c > from_.c, northOfFirst = coord.r > from_.r;
    const bool west = eastOfFirst && getTerrain({coord.c - 1, coord.r}) == tt;
    const bool south = northOfFirst && getTerrain({coord.c, coord.r - 1}) == tt;
    const bool southwest = eastOfFirst && northOfFirst && getTerrain({coord.c - 1, coord.r - 1}) == tt;
    // A side is set when both cells flanking it have the fill's terrain: if just own and west
    // match, N alone is set.
    spot.N = own && west;
    spot.E = own && south;
    spot.S = southwest && south;
    spot.W = southwest && west;
    if (spot.N || spot.E || spot.S || spot.W) spots_.push_back(spot);
}

bool HexMeshChunkCornerStitcher::GetBestFixSpot(const engine::Vector3& pos, engine::Vector3& newPos) const {
    for (const FillSpot& s : spots_) {
        const engine::Vector3 d = pos - s.pos;
        // Vertices at another height are passed over. One at d = (0.3, 0, 0) within reach snaps if
        // E is set; with N alone it stays where it is, and later spots are not asked.
        if (std::fabs(d.y) >= 0.001f || d.x * d.x + d.z * d.z >= s.radiusSq) continue;
        if ((s.N && d.z > 0.001f) || (s.E && d.x > 0.001f) || (s.S && -d.z > 0.001f) ||
            (s.W && -d.x > 0.001f)) {
            newPos = s.pos;
            return true;
        }
        newPos = pos;
        return false;
    }
    newPos = pos;
    return false;
}

int HexMeshChunkCornerStitcher::FixCoPlanarVertices(engine::MeshData& mesh) const {
    for (engine::Vector3& p : mesh.positions) {
        engine::Vector3 snapped;
        if (GetBestFixSpot(p, snapped)) p = snapped;
    }
    std::vector<std::uint32_t> kept;
    std::vector<bool> used(mesh.positions.size(), false);
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const engine::Vector3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                              c = mesh.positions[mesh.indices[t + 2]];
        // The two dot products differ by the squared length of b - a, so both are zero just when a
        // and b coincide. A right angle at a zeroes the first alone, and the triangle stays.
        if (NearlyEqual(glm::dot(b - a, c - a), 0.0f) && NearlyEqual(glm::dot(b - a, c - b), 0.0f)) continue;
        for (int k = 0; k < 3; ++k) {
            kept.push_back(mesh.indices[t + static_cast<std::size_t>(k)]);
            used[mesh.indices[t + static_cast<std::size_t>(k)]] = true;
        }
    }
    const std::size_t usedCount = static_cast<std::size_t>(std::count(used.begin(), used.end(), true));
    const int removedTris = static_cast<int>((mesh.indices.size() - kept.size()) / 3);
    if (usedCount >= mesh.positions.size()) {
        engine::Log::Info("No coplanar triangles to remove");
        return 0;
    }
    // Old index to new: used {1, 0, 1} gives {0, -1, 1}. Kept triangles name used vertices alone,
    // so a -1 never reaches the new indices.
    std::vector<std::int64_t> remap(mesh.positions.size(), -1);
    engine::MeshData out;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        if (!used[i]) continue;
        remap[i] = static_cast<std::int64_t>(out.positions.size());
        out.positions.push_back(mesh.positions[i]);
        if (!mesh.normals.empty()) out.normals.push_back(mesh.normals[i]);
        if (!mesh.uv0.empty()) out.uv0.push_back(mesh.uv0[i]);
        if (!mesh.uv1.empty()) out.uv1.push_back(mesh.uv1[i]);
        if (!mesh.colors.empty()) out.colors.push_back(mesh.colors[i]);
    }
    for (std::uint32_t i : kept)
        out.indices.push_back(static_cast<std::uint32_t>(remap[i]));
    engine::Log::Info("Removed {0} of {1} Verts and {2} of {3} Tris!!",
                      mesh.positions.size() - out.positions.size(), mesh.positions.size(), removedTris,
                      mesh.indices.size() / 3);
    mesh = std::move(out);
    return removedTris;
}

// Height plays no part, and x and z wrap at 16 bits, so distant vertices can share a key; the
// sewing's distance test tells them apart. With factor 2, x = 1 and z = 2 give (2 << 16) | 4 =
// 131076.
std::int32_t HexMeshChunkCornerStitcher::HashVector3(const engine::Vector3& pos, float factor) {
    const auto x = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::nearbyint(pos.x * factor)));
    const auto z = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::nearbyint(pos.z * factor)));
    return static_cast<std::int32_t>((x << 16) | (z & 65535u));
}

int HexMeshChunkCornerStitcher::SewMeshSeams(engine::MeshData& mesh, float minDistance) {
    if (minDistance <= 0.0f) return 0;
    const float factor = 2.0f / minDistance;
    const float limit = minDistance * minDistance;
    const std::vector<engine::Vector3> stored = mesh.positions;
    std::unordered_map<std::int32_t, std::vector<std::size_t>> buckets;
    std::vector<std::int32_t> order;  // bucket keys in the order first met, so a sew repeats exactly
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const std::int32_t k = HashVector3(stored[i], factor);
        auto [it, fresh] = buckets.try_emplace(k);
        if (fresh) order.push_back(k);
        it->second.push_back(i);
    }
    int sewn = 0;
    for (std::int32_t k : order) {
        // The offsets name the bucket itself, the next in z, the next in x and the one diagonal to
        // both; the buckets before it reach this one in their own turn.
        for (std::int32_t o : {0, 1, 65536, 65537}) {
            const auto other = buckets.find(
                static_cast<std::int32_t>(static_cast<std::uint32_t>(k) + static_cast<std::uint32_t>(o)));
            if (other == buckets.end()) continue;
            for (std::size_t f : buckets[k])
                for (std::size_t g : other->second) {
                    if (o == 0 && g == f) continue;
                    const engine::Vector3 d = stored[f] - stored[g];
                    const float dsq = glm::dot(d, d);
                    if (dsq > 0.0f && dsq < limit && stored[f] != stored[g]) {
                        // Distances come from the stored copy, but the copy made here takes f's
                        // current position, so moves chain: if f was pulled onto another vertex
                        // earlier, g follows it there.
                        mesh.positions[g] = mesh.positions[f];
                        ++sewn;
                    }
                }
        }
    }
    engine::Log::Info("Sewn {0} verts", sewn);
    return sewn;
}

}  // namespace sy
