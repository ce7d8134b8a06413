// The map camera's zoom model on its own: the named zooms, the player's over-zoom and its ease back, and
// rig switches.
#include <gtest/gtest.h>

#include "worldmap/camera/camera_zoom_settings.h"

namespace camera_test {
namespace {

using sy::CameraZoomSettings;
using ZoomState = CameraZoomSettings::ZoomState;

TEST(CameraZoomSettingsTest, NamedZoomsFollowTheTable) {
    CameraZoomSettings z;
    struct Case {
        ZoomState state;
        float target;
        float zoom;
    };
    for (const Case& c :
         {Case{ZoomState::CLOSEUP, 0.5f, 0.1f}, Case{ZoomState::PLAYER_ZOOM_MIN, 0.5f, 0.2f},
          Case{ZoomState::PLAYER_ZOOM_MAX, 0.5f, 0.8f}, Case{ZoomState::CAMERA_LIMIT, 0.5f, 1.5f},
          Case{ZoomState::FOCUSED, 0.2f, 0.2f}, Case{ZoomState::FOCUSED, 0.6f, 0.25f},
          Case{ZoomState::UNFOCUSED, 0.1f, 0.25f}, Case{ZoomState::UNFOCUSED, 0.6f, 0.6f},
          Case{ZoomState::CURRENT_ZOOM, 0.7f, 0.7f}, Case{static_cast<ZoomState>(42), 0.9f, 0.5f}}) {
        // Only the target is set, so the 0.7 for CURRENT_ZOOM comes from targetZoom and not from
        // currentZoom.
        z.targetZoom = c.target;
        EXPECT_FLOAT_EQ(z.GetZoom(c.state), c.zoom) << static_cast<int>(c.state) << " at " << c.target;
    }
    // A zoom given as a number is held between the CLOSEUP and CAMERA_LIMIT values, 0.1 and 1.5,
    // not within the player's narrower 0.2 to 0.8.
    z.ZoomTo(2.0f);
    EXPECT_FLOAT_EQ(z.targetZoom, 1.5f);
    z.ZoomTo(-1.0f);
    EXPECT_FLOAT_EQ(z.targetZoom, 0.1f);
}

TEST(CameraZoomSettingsTest, APlayerStepPastTheRangeStopsAtTheAllowanceAndEasesBack) {
    CameraZoomSettings z;
    z.targetZoom = z.currentZoom = 0.5f;
    int updated = 0;
    engine::Subscription s = CameraZoomSettings::OnZoomUpdated().Subscribe([&] { ++updated; });
    // 0.5 - 1 would be -0.5, but the step stops at 0, the range's end of 0.2 less an allowance of
    // 0.2. The second argument is the time of the step, from which the pause before easing is
    // counted.
    z.UpdateZoomTarget(-1.0f, 10.0f);
    EXPECT_NEAR(z.targetZoom, 0.0f, 1e-5f);
    EXPECT_EQ(updated, 1);
    z.UpdateZoomTarget(-1.0f, 10.0f);
    EXPECT_NEAR(z.targetZoom, 0.0f, 1e-5f) << "no further past the allowance";
    z.UpdateZoomTarget(0.1f, 10.0f);
    EXPECT_NEAR(z.targetZoom, 0.1f, 1e-5f) << "a step back into the range is taken in full";

    z.Step(0.1f, 10.1f);
    EXPECT_NEAR(z.targetZoom, 0.1f, 1e-5f) << "no easing within 0.15 s of the last step";
    // Starts 0.2 s after the last player step, past the 0.15 s pause, and covers 3.2 s so that
    // both the target and the zoom trailing it can settle.
    for (int i = 0; i < 200; ++i)
        z.Step(0.016f, 10.2f + 0.016f * static_cast<float>(i));
    EXPECT_NEAR(z.targetZoom, 0.2f, 1e-4f);
    EXPECT_NEAR(z.currentZoom, 0.2f, 1e-3f);

    // A feature's zoom is not eased back into the player's range.
    z.ZoomTo(ZoomState::CAMERA_LIMIT);
    for (int i = 0; i < 100; ++i)
        z.Step(0.016f, 20.0f + 0.016f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(z.targetZoom, 1.5f);
}

TEST(CameraZoomSettingsTest, SwitchingRigsRaisesTheNewStateOnlyOnAChange) {
    CameraZoomSettings z;
    z.tallZoomAspectRatio = 0.75f;
    std::vector<CameraZoomSettings::CameraState> raised;
    engine::Subscription s = CameraZoomSettings::OnToggledEditMode().Subscribe(
        [&](CameraZoomSettings::CameraState c) { raised.push_back(c); });
    z.SwitchCamera(CameraZoomSettings::CameraState::WORLD_VIEW, CameraZoomSettings::ScreenState::STANDARD);
    EXPECT_TRUE(raised.empty());
    // The camera state stays WORLD_VIEW: 9/16 = 0.5625 lies under the 0.75 threshold, and the
    // change of screen state alone is enough to raise the event.
    z.SwitchCamera(CameraZoomSettings::CameraState::WORLD_VIEW, z.CalculateScreenState(9.0f / 16.0f));
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], CameraZoomSettings::CameraState::WORLD_VIEW);
    EXPECT_EQ(z.screenState, CameraZoomSettings::ScreenState::TALL);
    EXPECT_FLOAT_EQ(z.cameraSwitchTime, 0.0f);
    EXPECT_EQ(z.CalculateScreenState(16.0f / 9.0f), CameraZoomSettings::ScreenState::STANDARD);
}

}  // namespace
}  // namespace camera_test
