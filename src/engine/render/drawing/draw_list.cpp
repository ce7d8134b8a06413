/*
 * Fills and empties the draw list; the matrices of instanced items share one array, where each
 * item owns a range.
 */
#include "engine/render/drawing/draw_list.h"

namespace engine {

void DrawList::Clear() {
    items_.clear();
    sortPoints_.clear();
    instanced_.clear();
    matrices_.clear();
}

void DrawList::AddInstanced(const Mesh* mesh, const Material* material, std::span<const Matrix4x4> matrices,
                            int layer, const MaterialPropertyBlock* block, int renderQueue,
                            bool castShadows) {
    if (!mesh || !material || matrices.empty()) return;
    InstancedDrawItem item;
    item.mesh = mesh;
    item.material = material;
    item.block = block;
    item.layer = layer;
    item.renderQueue = renderQueue;
    item.castShadows = castShadows;
    // Read before the insert below: with 3 matrices stored and 2 added, the item records first 3,
    // count 2.
    item.firstMatrix = matrices_.size();
    item.matrixCount = matrices.size();
    matrices_.insert(matrices_.end(), matrices.begin(), matrices.end());
    instanced_.push_back(item);
}

}  // namespace engine
