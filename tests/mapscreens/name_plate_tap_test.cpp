// The towns' name plates as the World scene dresses them: a tap on Mons's plate (which floats over the
// ground north of the town) opens Mons's detail as a tap on the town does, and a drag that starts on a
// plate still pans the map and opens nothing.
#include "engine/object/transform.h"
#include "presentation/camera/world_button.h"
#include "world_scene_fixture.h"
#include "worldmap/camera/world_panning.h"

namespace mapscreens_test {
namespace {

class NamePlateTapTest : public WorldSceneTest {
  protected:
    static void LookAt(const sy::MapTileLocation& city) {
        engine::Camera* camera = engine::Camera::main();
        const engine::Quaternion q = engine::Euler(60.0f, 0.0f, 0.0f);
        camera->transform().SetRotation(q);
        camera->transform().SetPosition(city.transform().position() +
                                        q * engine::Vector3(0.0f, 0.0f, -55.0f));
    }
    /// The middle of the location's name plate on the screen.
    static engine::Vector2 PlateOnScreen(const sy::MapTileLocation& location) {
        const engine::Transform* label = location.transform().Find("Label");
        if (!label) return {-1.0f, -1.0f};
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(label->position());
        return {at.x, at.y};
    }
};

TEST_F(NamePlateTapTest, ATapOnANamePlateOpensItsTownAndADragFromOnePansTheMap) {
    OpenWorld();
    sy::MapTileLocation* mons = City("Mons");
    ASSERT_NE(mons, nullptr);
    ASSERT_TRUE(mons->IsLocationConnected());
    LookAt(*mons);
    Step(2);
    const engine::Transform* label = mons->transform().Find("Label");
    ASSERT_NE(label, nullptr);
    sy::WorldButton* button = label->gameObject().GetComponent<sy::WorldButton>();
    ASSERT_NE(button, nullptr) << "the plate is a button";
    int clicks = 0;
    const engine::Subscription counted =
        button->OnClicked.Subscribe([&clicks](sy::WorldButton&) { ++clicks; });
    const engine::Vector2 plate = PlateOnScreen(*mons);
    const engine::Vector2 town = OnScreen(*mons);
    EXPECT_GT(glm::length(plate - town), 20.0f) << "the plate floats clear of the town's tap box";
    Tap(plate);
    Step(2);
    EXPECT_EQ(clicks, 1) << "the tap went to the plate";
    EXPECT_TRUE(DetailFocused());
    EXPECT_EQ(DetailState()->focusedLocation(), mons);

    DetailState()->ClearFocus();
    Step(4);
    sy::WorldPanning* panning = sy::WorldPanning::instance();
    ASSERT_NE(panning, nullptr);
    const engine::Vector3 before = panning->GetFocusPosition();
    const engine::Vector2 start = PlateOnScreen(*mons);
    engine::Input::QueueMouseMove(start);
    engine::Input::QueueMouseButton(0, true, start);
    Step();
    for (int i = 1; i <= 6; ++i) {
        engine::Input::QueueMouseMove(start + engine::Vector2(25.0f * static_cast<float>(i), 0.0f));
        Step();
    }
    engine::Input::QueueMouseButton(0, false, start + engine::Vector2(150.0f, 0.0f));
    Step(8);
    const engine::Vector3 after = panning->GetFocusPosition();
    EXPECT_GT(glm::length(after - before), 1.0f) << "the map panned";
    EXPECT_FALSE(DetailFocused()) << "a pan is no tap";
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace mapscreens_test
