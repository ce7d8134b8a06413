#pragma once
// MeshData: a mesh built at run time on the CPU (vertex streams and triangle indices), before upload.
//
// Streams other than positions may be empty; when present they have one entry per position.
#include <cstdint>
#include <vector>

#include "engine/math/types.h"

namespace engine {

struct MeshData {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uv0, uv1;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;  // triangle list

    std::size_t VertexCount() const { return positions.size(); }
    bool Empty() const { return positions.empty() || indices.empty(); }
    /// The box around every position (zero size at the origin when empty).
    Bounds CalculateBounds() const;
    /// True when every stream is empty or one entry per vertex, and every index names a vertex.
    bool IsValid() const;
};

/// One part of a combined mesh: the source and where it sits in the result.
struct CombineInstance {
    const MeshData* mesh = nullptr;
    Matrix4x4 transform{1.0f};
};

/// Merges several meshes into one, each moved by its transform (normals by the inverse transpose).
/// A stream missing from some parts but present in others is filled in: normals and uvs with zero, colours
/// with white.
MeshData Combine(const std::vector<CombineInstance>& parts);

}  // namespace engine
