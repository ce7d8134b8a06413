// A factory's route lines drawn thick in one colour, as the picture of the railway shows them: the Coal
// Works joined to Mons by mouse, its line to Mons shown, then doubled in width (once, however often asked)
// and back. Drawn by the real GL device offscreen and kept as artefacts/mapscreens/fat_highlights.png.
#include <gtest/gtest.h>

#include "engine/render/assets/image.h"
#include "engine/render/drawing/renderer.h"
#include "factory_connection_fixture.h"
#include "mapscreens/levelup/location_level_up_manager.h"
#include "shipments/map/factory_connections_highlighter.h"
#include "support/offscreen_gl.h"

namespace mapscreens_test {
namespace {

using FatHighlightsPicture =
    testing_support::OffscreenSceneTest<FactoryConnectionTest, FactoryConnectionTest::WIDTH,
                                        FactoryConnectionTest::HEIGHT>;

/// The narrowest extent of the map's path highlight pieces (their meshes' bounds): a straight piece's
/// width, in metres.
float StraightWidth() {
    float widest = 1e9f;
    for (const engine::MeshFilter* f : engine::FindObjectsOfType<engine::MeshFilter>())
        if (f->gameObject().name == "PathHighlight" && f->mesh()) {
            const auto size = f->mesh()->bounds().size();
            widest = std::min(widest, std::min(size.x, size.z));
        }
    return widest;
}

TEST_F(FatHighlightsPicture, TheCoalWorksRoutesDrawnThick) {
    OpenWorld();
    auto* manager = engine::FindObjectOfType<sy::LocationLevelUpManager>();
    ASSERT_NE(manager, nullptr);
    sy::MapLocationFactory* coal = Factory("CoalWorks");
    ConnectCoalWorksByMouse();
    ASSERT_TRUE(coal->IsLocationConnected());
    RunUntil([&] { return !manager->WantsToShowLevelUp() && !manager->isLevelingUp(); }, 60.0f);
    sy::FactoryConnectionsHighlighter* routes = coal->factoryShipments();
    ASSERT_NE(routes, nullptr);
    ASSERT_FALSE(routes->citiesWithPaths().empty()) << "the Coal Works has a line to Mons";
    routes->SetLocationToShowHighlights(coal);
    RunUntil([] { return false; }, 3.0f);  // the line's pieces are made one a frame
    const float normal = StraightWidth();
    ASSERT_LT(normal, 1e9f) << "the line is drawn";

    const engine::Color gold(1.0f, 0.86f, 0.25f, 1.0f);
    routes->ShowFatHighlights(gold);
    routes->ShowFatHighlights(gold);  // a second call doubles nothing more
    EXPECT_TRUE(routes->isShowingDoubleWidthLines());
    const float fat = StraightWidth();
    EXPECT_GT(fat, normal * 1.5f) << "twice as wide";
    LookAt((City("Mons")->transform().position() + coal->transform().position()) * 0.5f, 40.0f);
    Step(2);
    const engine::Image out = DrawScene(testing_support::ArtefactPath("mapscreens", "fat_highlights"));
    ASSERT_GT(out.width, 0);

    routes->EndFatHighlights();
    EXPECT_FALSE(routes->isShowingDoubleWidthLines());
    EXPECT_NEAR(StraightWidth(), normal, 0.01f) << "back to its own width";
}

}  // namespace
}  // namespace mapscreens_test
