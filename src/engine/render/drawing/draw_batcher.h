#pragma once
// DrawBatcher: the CPU work of drawing one camera's view of a draw list. It drops what the camera's culling
// mask or frustum excludes, orders the rest (render queue; opaque grouped by material and mesh, near to far;
// blended far to near) and splits instanced items into batches of at most INSTANCE_BATCH_SIZE. Opaque single
// items that repeat one mesh with one material (they sort next to each other) are drawn as one instanced
// batch: the same triangles in the same order, in one draw call.
// Every device runs it, so the null device does the same work as the real one short of the GPU.
#include <cstdint>
#include <vector>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/view/camera_params.h"

namespace engine {

struct DrawBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const MaterialPropertyBlock* block = nullptr;
    const Matrix4x4* matrices = nullptr;
    std::uint32_t count = 0;  // instances; 1 for a single item
    int renderQueue = 0;
    int layer = 0;
    bool instanced = false;
    bool transparent = false;
};

class DrawBatcher {
  public:
    /// Rebuilds batches() for `camera`; the batches point into `list`, which must not change meanwhile.
    void Build(const CameraParams& camera, const DrawList& list);
    const std::vector<DrawBatch>& batches() const { return batches_; }
    /// Whether repeated single items become instanced batches (on unless a caller compares without).
    void SetInstanceRepeats(bool on) { instanceRepeats_ = on; }
    /// Single items dropped by the frustum test in the last Build.
    int culledCount() const { return culled_; }

  private:
    struct Keyed {
        std::uint64_t key;
        float depth;
        std::uint32_t order;
        DrawBatch batch;
    };
    /// The group of a material or mesh: numbered in the order first met in this Build.
    std::uint32_t GroupOf(const void* p);

    std::vector<Keyed> keyed_;
    std::vector<DrawBatch> batches_;
    std::vector<Matrix4x4> repeatMatrices_;  // the matrices of repeated single items, one run after another
    bool instanceRepeats_ = true;
    // The groups as an open-addressed table kept from Build to Build; a slot is in use when it carries
    // the current Build's stamp, so it needs no clearing (nor allocating) each frame.
    struct GroupSlot {
        const void* key = nullptr;
        std::uint32_t group = 0;
        std::uint32_t stamp = 0;
    };
    std::vector<GroupSlot> groupSlots_;
    std::uint32_t groupCount_ = 0;
    std::uint32_t groupStamp_ = 0;
    int culled_ = 0;
};

}  // namespace engine
