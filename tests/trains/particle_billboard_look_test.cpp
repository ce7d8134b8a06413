// The look that draws a carriage's particles: it draws what its systems (found again when the hierarchy
// changes) hold, in world space whatever its parent does, and leaves its mesh alone while there is nothing.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "support/engine_fixture.h"
#include "trains/feedback/particle_billboard_look.h"

namespace {

using sy::ParticleBillboardLook;

class ParticleBillboardLookTest : public testing_support::EngineTest {
  protected:
    static engine::ParticleSystem& System(engine::GameObject& go) {
        auto& ps = go.AddComponent<engine::ParticleSystem>();
        ps.settings.playOnAwake = false;
        ps.settings.rateOverTime = 0.0f;
        ps.settings.startLifetime = engine::ScaledRange(0.5f, 0.5f);
        ps.settings.startSpeed = engine::ScaledRange(0.0f, 0.0f);
        ps.settings.simulationSpace = engine::ParticleSimulationSpace::World;
        return ps;
    }
    static const engine::Mesh& LookMesh(ParticleBillboardLook& look) {
        engine::Transform* t = look.transform().Find(ParticleBillboardLook::LOOK);
        return *t->gameObject().GetComponent<engine::MeshFilter>()->mesh();
    }
    void Frame() { eng().Frame(1.0 / 60.0); }
    // Every quad whole: the corner UVs and indices of its place, normals up, and its particle's size
    // spread over its corners.
    static void ExpectQuads(const engine::Mesh& mesh, std::size_t quads, float size) {
        const engine::MeshData& d = mesh.data();
        ASSERT_EQ(d.positions.size(), quads * 4);
        ASSERT_EQ(d.normals.size(), quads * 4);
        ASSERT_EQ(d.uv0.size(), quads * 4);
        ASSERT_EQ(d.uv1.size(), quads * 4);
        ASSERT_EQ(d.colors.size(), quads * 4);
        ASSERT_EQ(d.indices.size(), quads * 6);
        const engine::Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const std::uint32_t quad[] = {0, 1, 2, 0, 2, 3};
        for (std::size_t q = 0; q < quads; ++q) {
            for (std::size_t k = 0; k < 4; ++k) {
                EXPECT_EQ(d.normals[q * 4 + k], engine::Vector3(0, 1, 0));
                EXPECT_EQ(d.uv0[q * 4 + k], corners[k]);
                EXPECT_EQ(d.uv1[q * 4 + k], (corners[k] - engine::Vector2(0.5f)) * size);
            }
            for (std::size_t k = 0; k < 6; ++k)
                EXPECT_EQ(d.indices[q * 6 + k], q * 4 + quad[k]);
        }
    }
};

TEST_F(ParticleBillboardLookTest, QuadsStayWholeAsTheCountGrowsAndShrinks) {
    engine::GameObject& bag = engine::GameObject::Create("SparkBag");
    engine::ParticleSystem& sparks = System(bag);
    sparks.settings.startSize = engine::ScaledRange(2.0f, 2.0f);
    sparks.settings.startLifetime = engine::ScaledRange(100.0f, 100.0f);
    auto& look = bag.AddComponent<ParticleBillboardLook>();
    // Counts that grow past both buffers' last sizes, shrink, and grow again (the buffers swap each frame).
    std::size_t live = 0;
    for (std::size_t want : {3u, 9u, 4u, 2u, 12u, 5u, 12u}) {
        SCOPED_TRACE(want);
        if (want < live) {
            sparks.Clear();
            live = 0;
        }
        sparks.Emit(static_cast<int>(want - live));
        live = want;
        Frame();
        ASSERT_EQ(look.drawnCount(), static_cast<int>(want));
        ExpectQuads(LookMesh(look), want, 2.0f);
    }
}

TEST_F(ParticleBillboardLookTest, DrawsItsSystemsParticlesAtTheOriginAndEmptiesWhenTheyDie) {
    engine::GameObject& carriage = engine::GameObject::Create("Carriage");
    engine::GameObject& bag = engine::GameObject::Create("SparkBag", &carriage.transform());
    engine::ParticleSystem& sparks = System(bag);
    auto& look = bag.AddComponent<ParticleBillboardLook>();
    Frame();
    EXPECT_EQ(look.drawnCount(), 0);
    const std::uint64_t idle = LookMesh(look).version();
    Frame();
    EXPECT_EQ(LookMesh(look).version(), idle) << "nothing to draw: the mesh is left alone";

    carriage.transform().SetPosition({30.0f, 0.0f, -12.0f});
    sparks.Emit(5);
    Frame();
    EXPECT_EQ(look.drawnCount(), 5);
    EXPECT_EQ(LookMesh(look).vertexCount(), 20) << "four corners a particle";
    engine::Transform* drawn = look.transform().Find(ParticleBillboardLook::LOOK);
    EXPECT_EQ(drawn->position(), engine::Vector3(0.0f)) << "world-space particles: the look stays put";

    // A system added under the bag later is found: the hierarchy changed.
    engine::GameObject& more = engine::GameObject::Create("More", &bag.transform());
    System(more).Emit(2);
    Frame();
    EXPECT_EQ(look.drawnCount(), 7);

    sparks.Clear();
    more.GetComponent<engine::ParticleSystem>()->Clear();
    Frame();
    EXPECT_EQ(look.drawnCount(), 0);
    EXPECT_EQ(LookMesh(look).vertexCount(), 0) << "the last particles gone: drawn empty once";
}

// A look with nothing drawn skips its systems while none of them is among those holding particles.
TEST_F(ParticleBillboardLookTest, ParticlesElsewhereLeaveAnIdleLookAloneUntilItsOwnSystemEmits) {
    engine::GameObject& smoke = engine::GameObject::Create("Smoke");
    engine::ParticleSystem& chimney = System(smoke);
    chimney.settings.startLifetime = engine::ScaledRange(100.0f, 100.0f);
    chimney.Emit(3);
    engine::GameObject& bag = engine::GameObject::Create("SparkBag");
    engine::ParticleSystem& sparks = System(bag);
    auto& look = bag.AddComponent<ParticleBillboardLook>();
    Frame();
    const std::uint64_t idle = LookMesh(look).version();
    Frame();
    EXPECT_EQ(look.drawnCount(), 0);
    EXPECT_EQ(LookMesh(look).version(), idle) << "another system's particles are not this look's";

    sparks.Emit(4);
    Frame();
    EXPECT_EQ(look.drawnCount(), 4);
    // Its own system, emptied and filled again without the hierarchy changing, is still seen.
    sparks.Clear();
    Frame();
    EXPECT_EQ(look.drawnCount(), 0);
    sparks.Emit(2);
    Frame();
    EXPECT_EQ(look.drawnCount(), 2);
}

}  // namespace
