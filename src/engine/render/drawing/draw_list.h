#pragma once
// DrawList: what to draw this frame, before any camera looks at it. Items point at meshes, materials and
// property blocks that must outlive the frame; instanced items copy their matrices into the list.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/types.h"

namespace engine {

class Mesh;
class Material;
class MaterialPropertyBlock;

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4x4 matrix{1.0f};
    const MaterialPropertyBlock* block = nullptr;
    int layer = 0;
    int renderQueue = -1;  // -1: the material's
    bool castShadows = true;
};

/// One mesh drawn at many places; the device draws it in batches of at most INSTANCE_BATCH_SIZE.
struct InstancedDrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const MaterialPropertyBlock* block = nullptr;
    int layer = 0;
    int renderQueue = -1;
    bool castShadows = true;
    std::size_t firstMatrix = 0;  // into DrawList::matrices()
    std::size_t matrixCount = 0;
};

inline constexpr std::size_t INSTANCE_BATCH_SIZE = 1000;

class DrawList {
  public:
    /// Keeps the storage, so a list refilled every frame stops allocating.
    void Clear();

    void Add(const DrawItem& item) { items_.push_back(item); }
    /// Adds an item whose distance from the camera, when blended, is measured at `sortPoint` instead of
    /// its bounds' centre. Items that share one point keep the order they were added in: a canvas's
    /// batches stay in hierarchy order however the canvas is turned.
    void Add(const DrawItem& item, const Vector3& sortPoint) {
        sortPoints_.emplace_back(items_.size(), sortPoint);
        items_.push_back(item);
    }
    /// The sort points given, by item index, in the order of the items.
    const std::vector<std::pair<std::size_t, Vector3>>& sortPoints() const { return sortPoints_; }
    /// Draws `mesh` once per matrix. An empty list of matrices draws nothing.
    void AddInstanced(const Mesh* mesh, const Material* material, std::span<const Matrix4x4> matrices,
                      int layer = 0, const MaterialPropertyBlock* block = nullptr, int renderQueue = -1,
                      bool castShadows = true);

    const std::vector<DrawItem>& items() const { return items_; }
    const std::vector<InstancedDrawItem>& instanced() const { return instanced_; }
    const std::vector<Matrix4x4>& matrices() const { return matrices_; }
    bool Empty() const { return items_.empty() && instanced_.empty(); }

  private:
    std::vector<DrawItem> items_;
    std::vector<std::pair<std::size_t, Vector3>> sortPoints_;
    std::vector<InstancedDrawItem> instanced_;
    std::vector<Matrix4x4> matrices_;
};

}  // namespace engine
