#include "trains/feedback/particle_billboard_look.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/hierarchy_stamp.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"

namespace sy {

SY_REGISTER_COMPONENT(ParticleBillboardLook);

void ParticleBillboardLook::Awake() {
    engine::Transform* look = transform().Find(LOOK);
    if (!look) look = &engine::GameObject::Create(LOOK, &transform()).transform();
    look_ = engine::Ref<engine::Transform>(look);
    mesh_ = std::make_shared<engine::Mesh>(engine::MeshData{}, LOOK);
    auto* filter = look->gameObject().GetComponent<engine::MeshFilter>();
    if (!filter) filter = &look->gameObject().AddComponent<engine::MeshFilter>();
    filter->SetMesh(mesh_);
    auto* renderer = look->gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &look->gameObject().AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("Particles/Billboard");
    material->name = "Particles";
    renderer->SetSharedMaterial(std::move(material));
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
}

namespace {

// The particle systems on `go` and its active children, depth first, into the kept list (which keeps its
// room: the hierarchy's stamp moves on any change anywhere in the scene, so this runs often).
void GatherSystems(const engine::GameObject& go, std::vector<engine::Ref<engine::ParticleSystem>>& out) {
    if (!go.activeInHierarchy()) return;
    for (const std::unique_ptr<engine::Component>& c : go.components()) {
        if (auto* ps = engine::detail::CastComponent<engine::ParticleSystem>(c.get());
            ps && !c->IsMarkedForDestroy())
            out.emplace_back(ps);
    }
    for (const engine::Transform* child : go.transform().children())
        GatherSystems(child->gameObject(), out);
}

}  // namespace

bool ParticleBillboardLook::AnySystemHoldsParticles() const {
    // The few systems holding particles anywhere against this look's few, by id: no system is looked at.
    // When many hold particles (a pile-up's sparks), looking at each of this look's systems is as quick.
    const std::vector<engine::ObjectId>& holding = engine::ParticleSystem::SystemsWithParticles();
    if (holding.size() > MAX_HOLDING_COMPARED) return true;
    for (const engine::Ref<engine::ParticleSystem>& ref : systems_)
        if (std::find(holding.begin(), holding.end(), ref.id()) != holding.end()) return true;
    return false;
}

void ParticleBillboardLook::LateUpdate() {
    billboards_.clear();
    // Nothing shown and no particle anywhere: the systems need not be looked at.
    if (!engine::ParticleSystem::AnyHasParticles() && drawn_ == 0 && mesh_->vertexCount() == 0) return;
    // The systems below change only with the hierarchy: gathered again when its stamp moved.
    if (systemsStamp_ != engine::HierarchyStamp::Current()) {
        systems_.clear();
        GatherSystems(gameObject(), systems_);
        systemsStamp_ = engine::HierarchyStamp::Current();
    }
    if (drawn_ == 0 && mesh_->vertexCount() == 0 && !AnySystemHoldsParticles()) return;
    for (const engine::Ref<engine::ParticleSystem>& ref : systems_)
        if (const engine::ParticleSystem* ps = ref.Get()) ps->CollectBillboards(billboards_);
    // Nothing shown and nothing to show (most looks, most frames: sparks fly only in a crash): no work, and
    // no new mesh version for the devices to upload.
    const bool wasEmpty = drawn_ == 0 && mesh_->vertexCount() == 0;
    if (billboards_.empty() && wasEmpty) return;
    engine::MeshData& m = scratch_;
    // Room for as many particles as the systems may hold (up to a bound), made at once the first time this
    // buffer draws, rather than by doubling as bursts grow: each look has two buffers (one drawn while the
    // other is filled) and a pooled carriage keeps its look for every train it serves.
    if (m.positions.capacity() < billboards_.size() * 4) {
        std::size_t room = 0;
        for (const engine::Ref<engine::ParticleSystem>& ref : systems_)
            if (const engine::ParticleSystem* ps = ref.Get())
                room += static_cast<std::size_t>(ps->settings.maxParticles);
        room = std::max(billboards_.size(), std::min(room, MAX_RESERVED_PARTICLES));
        m.positions.reserve(room * 4);
        m.normals.reserve(room * 4);
        m.uv0.reserve(room * 4);
        m.uv1.reserve(room * 4);
        m.colors.reserve(room * 4);
        m.indices.reserve(room * 6);
        billboards_.reserve(room);
    }
    // The buffer holds what this look drew two rebuilds ago (the mesh and this buffer swap). Normals,
    // corner UVs and indices depend only on the quad's place in the list, so the quads already there keep
    // theirs and only new quads get them; positions, sizes and colours are written for every quad.
    static constexpr engine::Vector2 CORNERS[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    static constexpr std::uint32_t QUAD[] = {0u, 1u, 2u, 0u, 2u, 3u};
    const std::size_t quads = billboards_.size();
    const std::size_t keptQuads = std::min({m.normals.size() / 4, m.uv0.size() / 4, m.indices.size() / 6});
    m.normals.resize(quads * 4);
    m.uv0.resize(quads * 4);
    m.indices.resize(quads * 6);
    for (std::size_t q = keptQuads; q < quads; ++q) {
        for (std::size_t k = 0; k < 4; ++k) {
            m.normals[q * 4 + k] = engine::Vector3(0.0f, 1.0f, 0.0f);
            m.uv0[q * 4 + k] = CORNERS[k] + engine::Vector2(0.5f);
        }
        const auto base = static_cast<std::uint32_t>(q * 4);
        for (std::size_t k = 0; k < 6; ++k)
            m.indices[q * 6 + k] = base + QUAD[k];
    }
    m.positions.resize(quads * 4);
    m.uv1.resize(quads * 4);
    m.colors.resize(quads * 4);
    engine::Vector3* position = m.positions.data();
    engine::Vector2* uv1 = m.uv1.data();
    engine::Color* colour = m.colors.data();
    for (const engine::ParticleBillboard& b : billboards_) {
        for (const engine::Vector2& c : CORNERS) {
            *position++ = b.position;
            *uv1++ = c * b.size;
            *colour++ = b.color;
        }
    }
    drawn_ = static_cast<int>(quads);
    // The particles are in world space: the look sits at the origin whatever its parent does.
    if (!look_.IsAlive()) look_ = engine::Ref<engine::Transform>(transform().Find(LOOK));
    if (engine::Transform* look = look_.Get()) {
        look->SetPosition(engine::Vector3(0.0f));
        look->SetRotation(engine::IdentityQuaternion());
        look->localScale = engine::Vector3(1.0f);
    }
    mesh_->SwapData(m);
}

}  // namespace sy
