// The map camera in a running engine: a drag keeps the ground point under the finger and the view inside
// its limit, the wheel steps the zoom model, a tap reports the cell under it (a drag does not), blocking
// reasons stop the player's control, centring puts a position at a viewport point at the final zoom, and
// the visual bounds cover what is on screen.
#include <gtest/gtest.h>

#include <cmath>

#include "camera_rig.h"
#include "engine/app/screen.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/events/pointer_event_data.h"
#include "support/engine_fixture.h"
#include "worldmap/square_grid_data.h"

namespace camera_test {
namespace {

using sy::CameraZoomSettings;
using sy::WorldPanning;
using ZoomState = CameraZoomSettings::ZoomState;

class WorldPanningTest : public testing_support::EngineTest {
  protected:
    static constexpr float W = 960.0f;
    static constexpr float H = 540.0f;
    const engine::Vector3 lo{0.0f, 0.0f, 0.0f};
    const engine::Vector3 hi{120.0f, 0.0f, 100.0f};

    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(static_cast<int>(W), static_cast<int>(H));
        panning = &MakeRig({60.0f, 0.0f, 50.0f}, lo, hi, ZoomState::STANDARD);
        Settle();
    }
    void TearDown() override {
        engine::Input::Reset();
        EngineTest::TearDown();
    }
    void Settle(int frames = 240) { eng().RunFrames(frames); }
    engine::Camera& Cam() { return *panning->camera.Get(); }
    engine::Vector3 GroundUnder(engine::Vector2 screen) {
        const engine::Ray ray = Cam().ScreenPointToRay(engine::Vector3(screen, 0.0f));
        return ray.GetPoint(-ray.origin.y / ray.direction.y);
    }
    engine::ui::PointerEventData At(engine::Vector2 screen, bool dragging) {
        engine::ui::PointerEventData e;
        e.position = screen;
        e.dragging = dragging;
        return e;
    }
    /// A drag from `from` to `to` in a few steps, a frame each; the finger lifts when `release` is set.
    void Drag(engine::Vector2 from, engine::Vector2 to, bool release = true) {
        auto down = At(from, false);
        panning->OnPointerDown(down);
        auto begin = At(from, true);
        panning->OnBeginDrag(begin);
        for (int i = 1; i <= 6; ++i) {
            auto e = At(from + (to - from) * (static_cast<float>(i) / 6.0f), true);
            panning->OnDrag(e);
            eng().RunFrames(1);
        }
        if (!release) return;
        auto end = At(to, true);
        panning->OnEndDrag(end);
    }

    WorldPanning* panning = nullptr;
};

TEST_F(WorldPanningTest, ADragKeepsTheGrabbedGroundPointUnderTheFinger) {
    const engine::Vector2 from(480.0f, 270.0f), to(300.0f, 200.0f);
    const engine::Vector3 grabbed = GroundUnder(from);
    int started = 0;
    engine::Subscription s = WorldPanning::OnStartedDraggingMap().Subscribe([&] { ++started; });
    Drag(from, to, false);
    Settle(60);  // the finger rests at `to` while the pivot catches up
    const engine::Vector3 under = GroundUnder(to);
    EXPECT_NEAR(under.x, grabbed.x, 0.05f);
    EXPECT_NEAR(under.z, grabbed.z, 0.05f);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(panning->IsUnderPlayerControl());
}

TEST_F(WorldPanningTest, ADragPastTheExtentsOvershootsAndGlidesBackInside) {
    int finished = 0;
    engine::Subscription s = WorldPanning::OnFinishedDraggingMap().Subscribe([&] { ++finished; });
    // Pull the map far to the right: the view asks to look well west of the extents.
    for (int i = 0; i < 4; ++i)
        Drag({100.0f, 270.0f}, {900.0f, 270.0f});
    EXPECT_EQ(finished, 4);
    Settle(240);
    const engine::Vector3 focus = panning->GetFocusPosition();
    EXPECT_NEAR(focus.x, lo.x, 0.05f) << "clamped to the extents' west edge";
    EXPECT_NEAR(focus.z, 50.0f, 0.5f);
    EXPECT_TRUE(panning->IsAtRest());

    // While the finger holds past the limit the view overshoots toward it: a long push by half of it.
    Drag({100.0f, 270.0f}, {900.0f, 270.0f}, false);
    Settle(60);
    const float over = lo.x - panning->GetFocusPosition().x;
    const float push = lo.x - panning->centrePosition.x;
    EXPECT_GT(push, 60.0f);
    EXPECT_NEAR(over, push * 0.5f, 0.1f);
}

TEST_F(WorldPanningTest, TheWheelStepsTheZoomModelAndRaisesOnZoomUpdated) {
    int updated = 0;
    engine::Subscription s = CameraZoomSettings::OnZoomUpdated().Subscribe([&] { ++updated; });
    const float distanceBefore = Cam().transform().localPosition.y;
    engine::Input::QueueMouseMove({480.0f, 270.0f});
    engine::Input::QueueWheel({0.0f, 1.0f});  // one unit up: zoom in
    eng().RunFrames(1);
    EXPECT_EQ(updated, 1);
    EXPECT_NEAR(panning->zoomSettings.targetZoom, 0.2f - CameraZoomSettings::OVER_ZOOM, 1e-4f)
        << "0.5 - 1 stops the over-zoom allowance past the range";
    EXPECT_TRUE(panning->didPanOrDragDuringHold) << "a wheel step is no tap";
    Settle(120);
    EXPECT_NEAR(panning->GetCurrentZoom(), 0.2f, 0.005f) << "eased back to the range's end";
    EXPECT_LT(Cam().transform().localPosition.y, distanceBefore);

    engine::Input::QueueMouseMove({-50.0f, 270.0f});  // off the view: ignored
    engine::Input::QueueWheel({0.0f, -1.0f});
    eng().RunFrames(1);
    EXPECT_EQ(updated, 1);
}

TEST_F(WorldPanningTest, ATapReportsTheCellUnderItAndADragDoesNot) {
    std::vector<sy::MapCoord> clicked;
    engine::Subscription s =
        WorldPanning::OnClickedMapCoord().Subscribe([&](sy::MapCoord c) { clicked.push_back(c); });
    const engine::Vector3 cell = sy::SquareGridData::GetPosition(17, 22);
    const engine::Vector3 screen = Cam().WorldToScreenPoint(cell);
    auto down = At({screen.x, screen.y}, false);
    panning->OnPointerDown(down);
    auto tap = At({screen.x, screen.y}, false);
    panning->OnPointerClick(tap);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], (sy::MapCoord{17, 22}));

    Drag({screen.x, screen.y}, {screen.x + 30.0f, screen.y});
    auto after = At({screen.x + 30.0f, screen.y}, false);
    panning->OnPointerClick(after);
    EXPECT_EQ(clicked.size(), 1u) << "the press was a drag";
}

TEST_F(WorldPanningTest, BlockingReasonsStopControlAndTheFirstClearOfASharedBitReleasesIt) {
    const engine::Vector3 start = panning->GetFocusPosition();
    panning->BlockCameraControl(WorldPanning::TUTORIAL | WorldPanning::FACTORY);
    EXPECT_FALSE(panning->CanControlCamera());
    EXPECT_TRUE(panning->IsBlocked(WorldPanning::FACTORY));
    EXPECT_FALSE(panning->IsBlocked(WorldPanning::BRIDGES));
    Drag({480.0f, 270.0f}, {200.0f, 270.0f});
    Settle(60);
    EXPECT_NEAR(glm::length(panning->GetFocusPosition() - start), 0.0f, 1e-3f) << "a blocked drag never pans";

    // A drag begun while blocked stays dead even when the block lifts before the finger does.
    auto begin = At({480.0f, 270.0f}, true);
    panning->OnBeginDrag(begin);
    panning->AllowCameraControl(WorldPanning::TUTORIAL);
    EXPECT_TRUE(panning->IsBlocked());
    panning->SafeAllowCameraControl(WorldPanning::FACTORY);
    EXPECT_TRUE(panning->CanControlCamera());
    auto drag = At({200.0f, 270.0f}, true);
    panning->OnDrag(drag);
    Settle(60);
    EXPECT_NEAR(glm::length(panning->GetFocusPosition() - start), 0.0f, 1e-3f);

    // Two features share a bit: the first to clear it releases the camera.
    panning->BlockCameraControl(WorldPanning::FACTORY);
    panning->SafeBlockCameraControl(WorldPanning::FACTORY);
    panning->AllowCameraControl(WorldPanning::FACTORY);
    EXPECT_TRUE(panning->CanControlCamera());
    Drag({480.0f, 270.0f}, {300.0f, 270.0f});
    Settle(60);
    EXPECT_GT(panning->GetFocusPosition().x, start.x + 1.0f);
}

TEST_F(WorldPanningTest, CentringPutsThePositionAtTheViewportPointAtTheFinalZoom) {
    // Outside the extents on purpose: a centring may leave the limit.
    const engine::Vector3 target(130.0f, 0.0f, 20.0f);
    const engine::Vector2 point(0.3f, 0.6f);
    panning->CenterCameraOnPosition(target, point, ZoomState::CLOSEUP);
    EXPECT_NEAR(panning->GetCurrentZoom(), 0.5f, 1e-4f) << "the snapped rig is put back in the same frame";
    Settle(240);
    EXPECT_NEAR(panning->GetCurrentZoom(), CameraZoomSettings::CLOSEUP_ZOOM, 1e-3f);
    const engine::Vector3 seen = Cam().WorldToViewportPoint(target);
    EXPECT_NEAR(seen.x, point.x, 0.003f);
    EXPECT_NEAR(seen.y, point.y, 0.003f);
    EXPECT_NEAR(panning->DistanceFromCenter(target, point), 0.0f, 0.05f);

    // The ZoomAndPan form uses the portrait values only on a portrait screen with the override set.
    CameraZoomSettings::ZoomAndPanSettings zp;
    zp.viewportPosition = {0.5f, 0.5f};
    zp.zoomState = ZoomState::STANDARD;
    zp.overrideForPortait = true;
    zp.portrait_viewportPosition = {0.5f, 0.2f};
    zp.portrait_zoomState = ZoomState::AFAR;
    zp.Zoom({40.0f, 0.0f, 40.0f});
    Settle(240);
    EXPECT_NEAR(panning->GetCurrentZoom(), 0.5f, 1e-3f) << "landscape: the normal values";
    const engine::Vector3 mid = Cam().WorldToViewportPoint({40.0f, 0.0f, 40.0f});
    EXPECT_NEAR(mid.x, 0.5f, 0.003f);
    EXPECT_NEAR(mid.y, 0.5f, 0.003f);
}

TEST_F(WorldPanningTest, TheVisualBoundsCoverTheCellsOnScreen) {
    panning->CenterCameraOnPosition({60.0f, 0.0f, 50.0f}, engine::Vector2(0.5f, 0.5f), ZoomState::CLOSEUP);
    Settle(240);
    sy::IntRange cols, rows;
    panning->GetVisualBounds(cols, rows);
    EXPECT_GT(cols.Range(), 3);
    EXPECT_GT(rows.Range(), 3);
    for (float x : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
        for (float y : {0.0f, 0.5f, 1.0f}) {
            const engine::Vector3 g = GroundUnder({x * W, y * H});
            const sy::MapCoord c = sy::SquareGridData::GetCoordAtPos(g);
            EXPECT_TRUE(cols.Contains(c.c)) << "column " << c.c << " at " << x << ", " << y;
            EXPECT_TRUE(rows.Contains(c.r)) << "row " << c.r << " at " << x << ", " << y;
        }
    const sy::MapCoord top = sy::SquareGridData::GetCoordAtPos(GroundUnder({W, H}));
    EXPECT_EQ(rows.to, top.r + 1) << "one row of margin at the far edge";
}

}  // namespace
}  // namespace camera_test
