/*
 * Fills a parameter span of a curve with copies of part meshes and moves their vertices onto the
 * curve. A first pass over the slots adds up the part sizes and notes which optional vertex
 * streams occur; a second bends the vertices and appends them to one output mesh. Both passes
 * choose parts through the same lambda, so the reserved sizes match what is appended. Position and
 * rotation are sampled per vertex, so a part follows the curve as finely as its own rows along z
 * allow.
 */
#include "engine/spline/spline_mesh_builder.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"

namespace engine {

namespace {

// Rows of the default ribbon per slot, so that it bends with the curve instead of cutting corners.
constexpr int RIBBON_ROWS = 4;

MeshData MakeRibbonSlot(float width) {
    MeshData m;
    const float half = width * 0.5f;
    for (int k = 0; k <= RIBBON_ROWS; ++k) {
        const float z = static_cast<float>(k) / RIBBON_ROWS;
        m.positions.push_back({-half, 0.0f, z});
        m.positions.push_back({half, 0.0f, z});
        m.normals.push_back(vec3::up);
        m.normals.push_back(vec3::up);
        m.uv0.push_back({0.0f, z});
        m.uv0.push_back({1.0f, z});
    }
    for (std::uint32_t k = 0; k < RIBBON_ROWS; ++k) {
        // Row k starts at vertex 2k, left before right. For k = 1 the rows are 2, 3 and 4, 5,
        // joined by the triangles 2 4 3 and 3 4 5.
        const std::uint32_t l0 = 2 * k, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        m.indices.insert(m.indices.end(), {l0, l1, r0, r0, l1, r1});
    }
    return m;
}

struct Extent {
    float zMin = 0.0f;
    float inverseLength = 0.0f;  // 0 for a mesh without depth: all of it sits at the slot's start
};

Extent ExtentOf(const MeshData& m) {
    if (m.positions.empty()) return {};
    float lo = m.positions[0].z, hi = lo;
    for (const Vector3& p : m.positions) {
        lo = std::min(lo, p.z);
        hi = std::max(hi, p.z);
    }
    // A depth of 1e-6 or less counts as none, which avoids dividing by zero or by almost zero. A z
    // range of 2 to 6 gives zMin 2 and an inverse length of 0.25.
    return {lo, hi - lo > 1e-6f ? 1.0f / (hi - lo) : 0.0f};
}

}  // namespace

MeshData BuildSplineMesh(const SplineCurve& curve, float from, float to, int segmentCount,
                         const SplineMeshParts& parts, const Matrix4x4& curveToMesh) {
    if (segmentCount < 1) {
        Log::Warning("Spline mesh segment count {0} is below 1; building one segment", segmentCount);
        segmentCount = 1;
    }
    // Keeps the slot length from being negative, so the parts' +Z runs towards the growing
    // parameter whichever way round the span is given.
    if (from > to) std::swap(from, to);

    // Declared outside the branch because body points at it until the mesh is finished.
    MeshData ribbon;
    const MeshData* body = parts.segment;
    if (!body) {
        ribbon = MakeRibbonSlot(parts.ribbonWidth);
        body = &ribbon;
    }
    auto partFor = [&](int slot) -> const MeshData* {
        if (slot == 0 && parts.startCap) return parts.startCap;
        if (slot == segmentCount - 1 && parts.endCap && !(segmentCount == 1 && parts.startCap)) {
            return parts.endCap;
        }
        return body;
    };

    // The optional streams are all or nothing: once one part has uv1 or colours, vertices without
    // them get zero or white, so that each stream stays as long as the positions.
    bool anyUv1 = false, anyColors = false;
    std::size_t vertexTotal = 0, indexTotal = 0;
    for (int slot = 0; slot < segmentCount; ++slot) {
        const MeshData* m = partFor(slot);
        anyUv1 = anyUv1 || !m->uv1.empty();
        anyColors = anyColors || !m->colors.empty();
        vertexTotal += m->positions.size();
        indexTotal += m->indices.size();
    }

    MeshData out;
    out.positions.reserve(vertexTotal);
    out.normals.reserve(vertexTotal);
    out.uv0.reserve(vertexTotal);
    out.indices.reserve(indexTotal);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale, which
    // the plain matrix would not.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(curveToMesh)));
    const float slotLength = (to - from) / static_cast<float>(segmentCount);

    for (int slot = 0; slot < segmentCount; ++slot) {
        const MeshData& m = *partFor(slot);
        const Extent extent = ExtentOf(m);
        const float slotStart = from + slotLength * static_cast<float>(slot);
        // Part indices count from the part's own first vertex, so they are shifted by the number
        // of vertices written before this slot.
        const auto base = static_cast<std::uint32_t>(out.positions.size());
        for (std::size_t v = 0; v < m.positions.size(); ++v) {
            Vector3 p = m.positions[v];
            // With a span of 0 to 1 in 4 segments, slot 2 starts at 0.5 and a vertex halfway along
            // its part lands at 0.625. The parameter is fixed before modify runs and the bend uses
            // just x and y afterwards, so a changed z does not slide the vertex along the curve.
            const float t = slotStart + (p.z - extent.zMin) * extent.inverseLength * slotLength;
            Vector2 uv = v < m.uv0.size() ? m.uv0[v] : Vector2(0.0f);
            Vector3 own = v < m.normals.size() ? m.normals[v] : vec3::up;
            if (parts.modify) parts.modify(p, uv, own, t);
            const Quaternion frame = curve.GetRotation(t);
            const Vector3 local = curve.GetPosition(t) + frame * Vector3(p.x, p.y, 0.0f);
            const Vector3 normal = frame * own;
            out.positions.push_back(Vector3(curveToMesh * Vector4(local, 1.0f)));
            const Vector3 n = normalMatrix * normal;
            // Normalizing a zero vector would give NaN, so a normal that modify or the part left
            // at zero becomes up.
            out.normals.push_back(glm::dot(n, n) > 0.0f ? glm::normalize(n) : vec3::up);
            out.uv0.push_back(uv);
            if (anyUv1) out.uv1.push_back(v < m.uv1.size() ? m.uv1[v] : Vector2(0.0f));
            if (anyColors) out.colors.push_back(v < m.colors.size() ? m.colors[v] : Color::White());
        }
        for (std::uint32_t index : m.indices)
            out.indices.push_back(base + index);
    }
    return out;
}

}  // namespace engine
