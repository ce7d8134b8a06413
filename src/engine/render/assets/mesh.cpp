/*
 * Takes in new mesh data by move or swap, and each time recomputes the bounds and raises the
 * version.
 */
#include "engine/render/assets/mesh.h"

#include "engine/log/log.h"

namespace engine {

Mesh::Mesh(MeshData data, std::string meshName) : name(std::move(meshName)) {
    SetData(std::move(data));
}

void Mesh::SetData(MeshData data) {
    if (!data.IsValid()) {
        Log::Error("Mesh '{0}': vertex streams or indices do not match {1} positions; mesh left empty", name,
                   data.positions.size());
        // The empty data is still stored below, so a rejected update also removes the old
        // geometry.
        data = MeshData{};
    }
    data_ = std::move(data);
    bounds_ = data_.CalculateBounds();
    ++version_;
}

void Mesh::SwapData(MeshData& data) {
    if (!data.IsValid()) {
        SetData(std::move(data));
        // On this path the caller gets empty streams back, not the mesh's old ones.
        data = MeshData{};
        return;
    }
    std::swap(data_, data);
    bounds_ = data_.CalculateBounds();
    ++version_;
}

}  // namespace engine
