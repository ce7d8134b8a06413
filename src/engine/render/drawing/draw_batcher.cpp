/*
 * Turns a draw list into sorted batches in three passes. Items that pass the layer, mesh and
 * frustum tests become keyed entries, each entry then gets a 64-bit sort key, and the sorted
 * entries are copied out with runs of equal opaque items merged. Group numbers in the keys come
 * from a hash table whose slots count only under the current stamp, so the stamp must advance
 * before the first group is asked for. Batches point into the list's matrices or into the
 * batcher's own, so neither may change while they are read.
 */
#include "engine/render/drawing/draw_batcher.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"

namespace engine {

namespace {
// Any negative item queue defers to the material; zero is a real queue and overrides it.
int QueueOf(int itemQueue, const Material& m) {
    return itemQueue >= 0 ? itemQueue : m.renderQueue();
}
}  // namespace

namespace {
/// Two property blocks that set the same values (each renderer holds its own, often alike).
bool SameBlock(const MaterialPropertyBlock* a, const MaterialPropertyBlock* b) {
    // Also covers two null blocks, the common case of renderers without overrides.
    if (a == b) return true;
    if (!a || !b) return false;
    const auto& x = a->properties().entries();
    const auto& y = b->properties().entries();
    if (x.size() != y.size()) return false;
    // Compared position by position: equal values held in a different order count as different,
    // which only costs a merge.
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i].name != y[i].name || !(x[i].value == y[i].value)) return false;
    return true;
}

// Pointers are aligned: their low bits say nothing, so the slot is taken from higher ones.
std::size_t SlotOf(const void* p, std::size_t mask) {
    const auto bits = reinterpret_cast<std::uintptr_t>(p);
    // The mask must be a power of two minus one. With 64 slots, address 0x1230 gives 0x123 ^ 0x1 =
    // 0x122, and masking with 0x3F leaves slot 0x22.
    return static_cast<std::size_t>((bits >> 4) ^ (bits >> 12)) & mask;
}
}  // namespace

std::uint32_t DrawBatcher::GroupOf(const void* p) {
    // Counts the group that may be added: 64 slots hold 32 groups, and the next call grows the
    // table to 128. An empty table also enters here, so the mask below is never taken from size
    // zero.
    if ((static_cast<std::size_t>(groupCount_) + 1) * 2 > groupSlots_.size()) {
        // Grown to keep the table at most half full; this Build's groups move over.
        std::vector<GroupSlot> old = std::move(groupSlots_);
        // Starting at 64 and doubling keeps the size a power of two, as the mask needs. New slots
        // carry stamp 0, which no build uses, so they read as free.
        groupSlots_.assign(std::max<std::size_t>(64, old.size() * 2), GroupSlot{});
        const std::size_t mask = groupSlots_.size() - 1;
        for (const GroupSlot& slot : old) {
            if (slot.stamp != groupStamp_) continue;
            std::size_t i = SlotOf(slot.key, mask);
            while (groupSlots_[i].stamp == groupStamp_)
                i = (i + 1) & mask;
            groupSlots_[i] = slot;
        }
    }
    const std::size_t mask = groupSlots_.size() - 1;
    // Linear probing. Slots are not freed within a build, so the first free one proves the pointer
    // is new, and the half-empty table guarantees that one is found.
    for (std::size_t i = SlotOf(p, mask);; i = (i + 1) & mask) {
        GroupSlot& slot = groupSlots_[i];
        if (slot.stamp != groupStamp_) {
            slot = {p, groupCount_, groupStamp_};
            return groupCount_++;
        }
        if (slot.key == p) return slot.group;
    }
}

void DrawBatcher::Build(const CameraParams& camera, const DrawList& list) {
    keyed_.clear();
    batches_.clear();
    culled_ = 0;
    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Frustum frustum = Frustum::FromMatrix(camera.projectionMatrix() * view);
    // Group opaque draws by material then mesh, using their order of first appearance: stable across runs,
    // unlike addresses.
    std::uint32_t order = 0;

    // The third component of view * p, negated so that it grows with distance in front of the
    // camera; the sort below relies on that sign.
    auto viewDepth = [&view](const Vector3& p) {
        return -(view[0][2] * p.x + view[1][2] * p.y + view[2][2] * p.z + view[3][2]);
    };

    const auto& points = list.sortPoints();
    auto nextPoint = points.begin();
    for (std::size_t index = 0; index < list.items().size(); ++index) {
        const DrawItem& item = list.items()[index];
        // The layer first: a camera never touches what it does not see (a loading screen's camera, drawn
        // while the scene that queued those draws is being torn down).
        if (!camera.SeesLayer(item.layer)) continue;
        if (!item.mesh || !item.material || item.mesh->indexCount() == 0) continue;
        const Bounds world = TransformBounds(item.mesh->bounds(), item.matrix);
        if (!frustum.Intersects(world)) {
            ++culled_;
            continue;
        }
        DrawBatch b;
        b.mesh = item.mesh;
        b.material = item.material;
        b.block = item.block;
        b.matrices = &item.matrix;
        b.count = 1;
        b.layer = item.layer;
        b.renderQueue = QueueOf(item.renderQueue, *item.material);
        b.transparent = b.renderQueue >= render_queue::TRANSPARENT_FROM;
        Vector3 sortPoint = world.center;
        // Dropped items leave the cursor behind, so it catches up here. If items 2 and 5 have sort
        // points and item 2 was culled, item 5 steps over the first entry and takes the second.
        while (nextPoint != points.end() && nextPoint->first < index)
            ++nextPoint;
        if (nextPoint != points.end() && nextPoint->first == index) sortPoint = nextPoint->second;
        keyed_.push_back(Keyed{0, viewDepth(sortPoint), order++, b});
    }
    // Instanced items get no frustum test: they are kept whole and never add to the culled count.
    for (const InstancedDrawItem& item : list.instanced()) {
        if (!camera.SeesLayer(item.layer)) continue;
        if (!item.mesh || !item.material || item.mesh->indexCount() == 0) continue;
        const int queue = QueueOf(item.renderQueue, *item.material);
        // With 2500 matrices the batches start at 0, 1000 and 2000 and hold 1000, 1000 and 500.
        for (std::size_t first = 0; first < item.matrixCount; first += INSTANCE_BATCH_SIZE) {
            DrawBatch b;
            b.mesh = item.mesh;
            b.material = item.material;
            b.block = item.block;
            b.matrices = list.matrices().data() + item.firstMatrix + first;
            b.count = static_cast<std::uint32_t>(std::min(INSTANCE_BATCH_SIZE, item.matrixCount - first));
            b.layer = item.layer;
            b.renderQueue = queue;
            b.instanced = true;
            b.transparent = queue >= render_queue::TRANSPARENT_FROM;
            // The whole batch is sorted by the position of its first instance.
            keyed_.push_back(Keyed{0, viewDepth(Vector3((*b.matrices)[3])), order++, b});
        }
    }

    // Sort keys: queue in the top bits, then (opaque only) material and mesh groups.
    groupCount_ = 0;
    // Advancing the stamp frees all slots of earlier builds at once.
    if (++groupStamp_ == 0) {
        // After four billion builds the stamps start again: forget every slot once.
        for (GroupSlot& slot : groupSlots_)
            slot.stamp = 0;
        groupStamp_ = 1;
    }
    auto groupOf = [this](const void* p) { return GroupOf(p); };
    for (Keyed& k : keyed_) {
        // Clamped to 16 bits, since a negative or larger queue would spill out of its field when
        // shifted.
        const auto queue = static_cast<std::uint64_t>(std::clamp(k.batch.renderQueue, 0, 0xFFFF));
        k.key = queue << 48;
        // Blended draws keep only the queue in their key, so depth decides between them whatever
        // their material.
        if (!k.batch.transparent) {
            // Material takes bits 24 to 43, mesh bits 0 to 23, and both draw numbers from one
            // counter: the first opaque item gets 0 and 1, a second with the same material and a
            // new mesh gets 0 and 2.
            k.key |= static_cast<std::uint64_t>(groupOf(k.batch.material) & 0xFFFFFu) << 24;
            k.key |= static_cast<std::uint64_t>(groupOf(k.batch.mesh) & 0xFFFFFFu);
        }
    }
    // The order number is unique, so ties are settled the same way each time although std::sort is
    // not stable.
    std::sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.depth != b.depth) return a.batch.transparent ? a.depth > b.depth : a.depth < b.depth;
        return a.order < b.order;
    });
    batches_.reserve(keyed_.size());
    // Each keyed entry adds at most one matrix, so a capacity of keyed_.size() is enough.
    repeatMatrices_.clear();
    repeatMatrices_.reserve(keyed_.size());  // never reallocated below: the batches point into it
    // Compares pointers rather than keys, so group numbers cut off by their masks could not merge
    // different meshes.
    const auto repeats = [](const DrawBatch& a, const DrawBatch& b) {
        return !b.instanced && !b.transparent && a.mesh == b.mesh && a.material == b.material &&
               SameBlock(a.block, b.block) && a.layer == b.layer && a.renderQueue == b.renderQueue;
    };
    for (std::size_t i = 0; i < keyed_.size();) {
        const DrawBatch& first = keyed_[i].batch;
        std::size_t end = i + 1;
        if (instanceRepeats_ && !first.instanced && !first.transparent) {
            // Only neighbours merge: an item with another property block or layer between two
            // equal ones ends the run.
            while (end < keyed_.size() && end - i < INSTANCE_BATCH_SIZE && repeats(first, keyed_[end].batch))
                ++end;
        }
        if (end - i == 1) {
            batches_.push_back(first);
        } else {
            DrawBatch run = first;
            run.instanced = true;
            run.count = static_cast<std::uint32_t>(end - i);
            // Taken before the matrices are pushed, so it is the address the run's first one will
            // get.
            run.matrices = repeatMatrices_.data() + repeatMatrices_.size();
            for (std::size_t k = i; k < end; ++k)
                repeatMatrices_.push_back(*keyed_[k].batch.matrices);
            batches_.push_back(run);
        }
        i = end;
    }
}

}  // namespace engine
