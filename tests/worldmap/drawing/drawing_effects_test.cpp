// The path particles that run along newly built track.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "worldmap/drawing/play_particles_on_build_map_path.h"
#include "worldmap/square_grid_data.h"

namespace drawing_test {
namespace {

using sy::MapCoord;

// Sends a particle emitter along short paths and checks its speed, its place between cells and
// when it stops. The emitter and the runner sit on separate objects joined by particleSystem, so
// the tests start a path, step it by hand with Advance and read the emitter's transform, not the
// runner's.
class PathParticlesTest : public MapDrawingTest {
  protected:
    void SetUp() override {
        MapDrawingTest::SetUp();
        engine::GameObject& emitter = engine::GameObject::Create("Emitter");
        particles = &emitter.AddComponent<engine::ParticleSystem>();
        runner = &engine::GameObject::Create("Runner").AddComponent<sy::PlayParticlesOnBuildMapPath>();
        runner->particleSystem = *particles;
        eng().RunFrames(1);
    }
    engine::ParticleSystem* particles = nullptr;
    sy::PlayParticlesOnBuildMapPath* runner = nullptr;
};

TEST_F(PathParticlesTest, TheRunStartsAtOneCellASecondAndSpeedsUp) {
    runner->HighlightPath({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_FLOAT_EQ(runner->currentSpeed(), 1.0f);
    runner->Advance(1.0f);
    EXPECT_FLOAT_EQ(runner->currentSpeed(), 1.1f);
    // The step is taken at the raised speed: 1.1 cells a second for one second gives 1.1, where
    // the starting speed would give 1.0.
    EXPECT_NEAR(runner->position(), 1.1f, 1e-5f);
    // Between the second and third cells, a tenth of the way.
    const engine::Vector3 expected =
        glm::mix(sy::SquareGridData::GetPosition({1, 0}), sy::SquareGridData::GetPosition({2, 0}), 0.1f);
    EXPECT_NEAR(particles->transform().position().x, expected.x, 1e-3f);
    // The bound makes a run that never ends fail the checks below instead of hanging the test.
    for (int i = 0; i < 10 && runner->IsHighlightingPath(); ++i)
        runner->Advance(1.0f);
    EXPECT_FALSE(runner->IsHighlightingPath());
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(PathParticlesTest, AOneCellPathStopsOnceItReachesOne) {
    runner->HighlightPath({{5, 5}});
    runner->Advance(0.5f);
    EXPECT_TRUE(runner->IsHighlightingPath());
    EXPECT_NEAR(particles->transform().position().x, sy::SquareGridData::GetPosition({5, 5}).x, 1e-4f);
    // The two steps add up to 1.1 seconds, enough to pass 1 at one cell a second or faster.
    runner->Advance(0.6f);
    EXPECT_FALSE(runner->IsHighlightingPath());
}

}  // namespace
}  // namespace drawing_test
