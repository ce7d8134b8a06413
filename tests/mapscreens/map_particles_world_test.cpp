// The particles that dress the shipped World map: clouds drift along the border between the visible map
// and the fog (every point lies between a visible cell and a hidden one), visible water sparkles, and both
// let particles out as the frames run. The map's fog border is kept as
// artefacts/mapscreens/fog_border_particles.png.
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/assets/image.h"
#include "support/offscreen_gl.h"
#include "world_scene_fixture.h"
#include "worldmap/fog/fog_of_war_particles.h"
#include "worldmap/fog/visible_cell_particles.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/world_map.h"

namespace mapscreens_test {
namespace {

using MapParticlesWorldTest =
    testing_support::OffscreenSceneTest<WorldSceneTest, WorldSceneTest::WIDTH, WorldSceneTest::HEIGHT>;

TEST_F(MapParticlesWorldTest, CloudsDriftAlongTheFogBorderAndWaterSparkles) {
    OpenWorld();
    Step(16);
    auto* clouds = engine::FindObjectOfType<sy::FogOfWarParticles>();
    auto* sparkle = engine::FindObjectOfType<sy::VisibleCellParticles>();
    ASSERT_NE(clouds, nullptr) << "the World scene dresses the fog's border";
    ASSERT_NE(sparkle, nullptr) << "the World scene makes water sparkle";
    const sy::WorldMap* map = sy::WorldMap::instance();
    const auto* fog = map->GetComponent<sy::WorldMapFogOfWar>();
    ASSERT_NE(fog, nullptr);

    ASSERT_FALSE(clouds->emissionPoints().empty());
    for (const engine::Vector3& p : clouds->emissionPoints()) {
        // Half a cell from a visible cell towards a hidden one: the two cells either side of the point.
        const sy::MapCoord a = map->GetNearestCellCoord(p + engine::Vector3(0.6f, 0, 0.6f));
        const sy::MapCoord b = map->GetNearestCellCoord(p - engine::Vector3(0.6f, 0, 0.6f));
        const sy::MapCoord c = map->GetNearestCellCoord(p + engine::Vector3(0.6f, 0, -0.6f));
        const sy::MapCoord d = map->GetNearestCellCoord(p + engine::Vector3(-0.6f, 0, 0.6f));
        int visible = 0;
        for (const sy::MapCoord cell : {a, b, c, d})
            visible += fog->IsVisible(cell) ? 1 : 0;
        EXPECT_GT(visible, 0);
        EXPECT_LT(visible, 4) << "a border point has a hidden cell beside it";
    }
    const engine::ParticleSystem* cloudParticles = clouds->emitter.particleSystem.Get();
    ASSERT_NE(cloudParticles, nullptr);
    EXPECT_GT(cloudParticles->particleCount(), 0) << "the border is dressed from the start";

    ASSERT_FALSE(sparkle->cellPositions().empty()) << "the start sees some water";
    Step(40);
    const engine::ParticleSystem* sparkles = sparkle->emitter.particleSystem.Get();
    ASSERT_NE(sparkles, nullptr);
    EXPECT_GT(sparkles->particleCount(), 0);

    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "fog_border_particles"));
    EXPECT_GT(out.width, 0);
}

}  // namespace
}  // namespace mapscreens_test
