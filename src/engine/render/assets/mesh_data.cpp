/*
 * Measures, checks and merges mesh data on the CPU. Combine goes over its parts twice: the first
 * pass finds which optional streams are in use and totals the sizes, the second appends the moved
 * vertices and the shifted indices. Both passes skip parts with a null mesh, so their totals
 * agree.
 */
#include "engine/render/assets/mesh_data.h"

namespace engine {

Bounds MeshData::CalculateBounds() const {
    if (positions.empty()) return Bounds();
    // Starting from a real point keeps the origin out of the box: points at x = 2 and x = 5 give 2
    // to 5, not 0 to 5.
    Vector3 mn = positions.front(), mx = positions.front();
    for (const Vector3& p : positions) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

bool MeshData::IsValid() const {
    const std::size_t n = positions.size();
    auto fits = [n](std::size_t s) { return s == 0 || s == n; };
    if (!fits(normals.size()) || !fits(uv0.size()) || !fits(uv1.size()) || !fits(colors.size())) return false;
    if (indices.size() % 3 != 0) return false;
    for (std::uint32_t i : indices) {
        // Without positions n is 0, so a single index fails the check, while wholly empty data
        // passes.
        if (i >= n) return false;
    }
    return true;
}

MeshData Combine(const std::vector<CombineInstance>& parts) {
    MeshData out;
    bool anyNormals = false, anyUv0 = false, anyUv1 = false, anyColors = false;
    std::size_t vertices = 0, indices = 0;
    for (const CombineInstance& part : parts) {
        if (!part.mesh) continue;
        const MeshData& m = *part.mesh;
        anyNormals |= !m.normals.empty();
        anyUv0 |= !m.uv0.empty();
        anyUv1 |= !m.uv1.empty();
        anyColors |= !m.colors.empty();
        vertices += m.positions.size();
        indices += m.indices.size();
    }
    out.positions.reserve(vertices);
    out.indices.reserve(indices);
    if (anyNormals) out.normals.reserve(vertices);
    if (anyUv0) out.uv0.reserve(vertices);
    if (anyUv1) out.uv1.reserve(vertices);
    if (anyColors) out.colors.reserve(vertices);

    for (const CombineInstance& part : parts) {
        if (!part.mesh) continue;
        const MeshData& m = *part.mesh;
        // Taken before this part's vertices are appended: after a first part of 4 vertices base is
        // 4, and index 2 of the second part becomes 6.
        const auto base = static_cast<std::uint32_t>(out.positions.size());
        const std::size_t n = m.positions.size();
        // Keeps normals perpendicular to the surface under uneven scale: a scale of (2, 1, 1)
        // halves a normal's x, and the division by length below makes it a unit vector again.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        for (std::size_t i = 0; i < n; ++i) {
            out.positions.push_back(Vector3(part.transform * Vector4(m.positions[i], 1.0f)));
            if (anyNormals) {
                Vector3 nrm(0.0f);
                if (i < m.normals.size()) {
                    nrm = normalMatrix * m.normals[i];
                    const float len = glm::length(nrm);
                    // A normal of almost no length is left as it is, since dividing by it would
                    // give infinities or NaN.
                    if (len > 1e-12f) nrm /= len;
                }
                out.normals.push_back(nrm);
            }
            // Filler values keep each stream in use at one entry per vertex, the length IsValid
            // asks for.
            if (anyUv0) out.uv0.push_back(i < m.uv0.size() ? m.uv0[i] : Vector2(0.0f));
            if (anyUv1) out.uv1.push_back(i < m.uv1.size() ? m.uv1[i] : Vector2(0.0f));
            if (anyColors) out.colors.push_back(i < m.colors.size() ? m.colors[i] : Color::White());
        }
        for (std::uint32_t idx : m.indices)
            out.indices.push_back(base + idx);
    }
    return out;
}

}  // namespace engine
