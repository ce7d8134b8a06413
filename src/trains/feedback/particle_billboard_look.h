#pragma once
// ParticleBillboardLook: draws the live particles of the particle systems on its object and below as
// camera-facing squares, rebuilt each frame into one mesh on a child that stays at the world origin. The
// feedback effects (sparks, entrance warnings, pressed puffs) carry one in their templates.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/render/assets/mesh_data.h"

namespace engine {
class Mesh;
}

namespace sy {

class ParticleBillboardLook : public engine::Behaviour {
  public:
    static constexpr const char* LOOK = "ParticleLook";
    /// The most particles a look makes room for ahead of need.
    static constexpr std::size_t MAX_RESERVED_PARTICLES = 256;
    /// Up to this many systems holding particles, a look with nothing drawn compares ids to tell whether
    /// one of them is its own.
    static constexpr std::size_t MAX_HOLDING_COMPARED = 32;

    void Awake() override;
    void LateUpdate() override;
    /// The particles drawn in the last rebuild.
    int drawnCount() const { return drawn_; }

  private:
    bool AnySystemHoldsParticles() const;
    std::shared_ptr<engine::Mesh> mesh_;
    engine::Ref<engine::Transform> look_;  // the child that draws, found in Awake
    int drawn_ = 0;
    // Kept from frame to frame so that the rebuild reuses their storage.
    std::vector<engine::Ref<engine::ParticleSystem>> systems_;
    std::uint64_t systemsStamp_ = 0;  // the hierarchy's stamp when systems_ was gathered
    std::vector<engine::ParticleBillboard> billboards_;
    engine::MeshData scratch_;
};

}  // namespace sy
