#pragma once
// The slot in which a render device keeps the GPU copy of a CPU-side resource (mesh, texture).
//
// The device that filled the slot is remembered by a token it owns: a slot filled by another (or a
// destroyed) device is stale and is filled again. Copying a resource never copies its GPU copy.
#include <cstdint>
#include <memory>

namespace engine {

class GpuResource {
  public:
    virtual ~GpuResource() = default;
};

struct GpuSlot {
    std::weak_ptr<const void> owner;
    std::uint64_t version = 0;  // the resource's version when it was uploaded
    std::unique_ptr<GpuResource> resource;

    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        Reset();
        return *this;
    }
    GpuSlot(GpuSlot&&) noexcept = default;
    GpuSlot& operator=(GpuSlot&&) noexcept = default;

    /// The resource when `token` filled the slot, else nullptr.
    GpuResource* Get(const std::shared_ptr<const void>& token) const {
        const auto o = owner.lock();
        return o && o == token ? resource.get() : nullptr;
    }
    void Set(const std::shared_ptr<const void>& token, std::unique_ptr<GpuResource> r, std::uint64_t v) {
        resource = std::move(r);
        owner = token;
        version = v;
    }
    void Reset() {
        resource.reset();
        owner.reset();
        version = 0;
    }
};

}  // namespace engine
