#pragma once
// Mesh: run-time mesh data with its bounds, as the renderers draw it. Changing the data bumps a version so
// that devices upload it again.
#include <cstdint>
#include <string>

#include "engine/render/assets/mesh_data.h"
#include "engine/render/device/gpu_resource.h"

namespace engine {

class Mesh {
  public:
    Mesh() = default;
    explicit Mesh(MeshData data, std::string meshName = "Mesh");

    std::string name = "Mesh";

    const MeshData& data() const { return data_; }
    /// Replaces the data; logs an error and keeps an empty mesh when the streams do not fit together.
    void SetData(MeshData data);
    void Clear() { SetData({}); }
    /// As SetData, but swaps: `data` is left holding the old streams, whose storage a caller that
    /// rebuilds the mesh every frame clears and fills again instead of allocating anew.
    void SwapData(MeshData& data);
    Bounds bounds() const { return bounds_; }
    void RecalculateBounds() { bounds_ = data_.CalculateBounds(); }

    std::size_t vertexCount() const { return data_.positions.size(); }
    std::size_t indexCount() const { return data_.indices.size(); }
    std::uint64_t version() const { return version_; }

    GpuSlot& gpu() const { return gpu_; }

  private:
    MeshData data_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
    mutable GpuSlot gpu_;
};

}  // namespace engine
