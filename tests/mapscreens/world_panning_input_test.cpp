// The map camera in the shipped World scene, driven by the mouse as a player drives it: a drag over the
// map pans the view, a click on open ground reports its cell, the wheel zooms, a tutorial waiting in the
// queue holds the camera still, and the edit mode switches the camera's rig.
#include <gtest/gtest.h>

#include "linked_world_scene_fixture.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/square_grid_data.h"

namespace mapscreens_test {
namespace {

class WorldPanningInputTest : public LinkedWorldSceneTest {
  protected:
    void MouseDrag(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::QueueMouseMove(from);
        engine::Input::QueueMouseButton(0, true, from);
        Step();
        for (int i = 1; i <= 8; ++i) {
            engine::Input::QueueMouseMove(from + (to - from) * (static_cast<float>(i) / 8.0f));
            Step();
        }
        engine::Input::QueueMouseButton(0, false, to);
        Step();
    }
};

TEST_F(WorldPanningInputTest, TheMouseDragsTapsAndZoomsTheMap) {
    OpenWorld();
    sy::WorldPanning* panning = sy::WorldPanning::instance();
    ASSERT_NE(panning, nullptr);
    EXPECT_TRUE(panning->CanControlCamera());
    Step(16);
    const engine::Vector3 start = panning->GetFocusPosition();

    // Open ground south-west of Mons, away from towns and buttons.
    const sy::MapCoord cell{24, 27};
    ASSERT_TRUE(engine::FindObjectOfType<sy::WorldMapFogOfWar>()->IsVisible(cell));
    const engine::Vector3 s =
        engine::Camera::main()->WorldToScreenPoint(sy::SquareGridData::GetPosition(cell));
    std::vector<sy::MapCoord> clicked;
    engine::Subscription sub =
        sy::WorldPanning::OnClickedMapCoord().Subscribe([&](sy::MapCoord c) { clicked.push_back(c); });
    Tap({s.x, s.y});
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], cell);

    MouseDrag({s.x, s.y}, {s.x + 60.0f, s.y + 30.0f});
    Step(16);
    EXPECT_EQ(clicked.size(), 1u) << "a drag is no click";
    EXPECT_LT(panning->GetFocusPosition().x, start.x - 1.0f) << "dragging right looks further west";

    const float zoom = panning->zoomSettings.targetZoom;
    engine::Input::QueueMouseMove({480.0f, 270.0f});
    engine::Input::QueueWheel({0.0f, 1.0f});
    Step();
    EXPECT_LT(panning->zoomSettings.targetZoom, zoom);

    // The tutorial queue holds the camera through its world-map link while a tutorial waits.
    sy::TutorialQueue::worldMap()->BlockCameraControl(sy::WorldPanning::TUTORIAL);
    EXPECT_TRUE(panning->IsBlocked(sy::WorldPanning::TUTORIAL));
    const engine::Vector3 held = panning->GetFocusPosition();
    MouseDrag({480.0f, 270.0f}, {600.0f, 270.0f});
    Step(16);
    EXPECT_NEAR(glm::length(panning->GetFocusPosition() - held), 0.0f, 0.01f);
    sy::TutorialQueue::worldMap()->UnblockCameraControl(sy::WorldPanning::TUTORIAL);
    EXPECT_TRUE(panning->CanControlCamera());

    Edit().OnEnterEditLayoutMode.Invoke();
    EXPECT_EQ(panning->zoomSettings.cameraState, sy::CameraZoomSettings::CameraState::EDIT_VIEW);
    Edit().OnExitEditLayoutMode.Invoke();
    EXPECT_EQ(panning->zoomSettings.cameraState, sy::CameraZoomSettings::CameraState::WORLD_VIEW);
}

}  // namespace
}  // namespace mapscreens_test
