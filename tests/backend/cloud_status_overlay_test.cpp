// The drawn cloud status line and back-end debug overlay: the line follows the sign-in with localised
// text and fades by its state's curve, the boot shows it only where the build asks, the debug button
// flips the stored switch, and a picture of both is drawn by the real GL device offscreen
// (artefacts/backend/overlays.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "backend/screens/backend_debug_overlay.h"
#include "backend/screens/cloud_status_overlay.h"
#include "core/device/edge_swipe_protection.h"
#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/texture.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas.h"
#include "playerdata/ab/ab_testing_controller.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/device/device_info.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"
#include "ui/localisation/language/localisation.h"

namespace {

using namespace sy;
using namespace engine;

// Puts the process-wide state the overlays read (stored switches, language, user name, sign-in
// source) into a known condition before each test and undoes it afterwards, since these are
// statics that would otherwise leak into later tests.
class OverlayTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(960, 540);
        Settings::Main().DeleteKey(BackendDebugCanvas::IS_SHOWING_KEY);
        Settings::Main().DeleteKey(BackendDebugCanvas::EDGE_PROTECTION_KEY);
        Resources::SetRoot(SWITCHYARD_DATA_DIR);
        localisation = Resources::Load<Localisation>(Localisation::kResourceName);
        // A fatal failure in SetUp skips the test body but still runs TearDown, so the clean-up
        // has to cope with a set-up that stopped halfway.
        ASSERT_TRUE(localisation);
        Localisation::SetCurrentForTest(localisation);
        ASSERT_TRUE(localisation->SetLang(LanguageId::English));
        DeviceInfo::SetUserName(std::string("Ada"));
        // The lambda reads the fixture's signIn at each call, so a test changes the sign-in by
        // assigning the member and running a frame. It captures this, so TearDown must remove it
        // before the fixture is destroyed.
        CloudStatusOverlay::SetSignInSource([this] { return signIn; });
    }
    void TearDown() override {
        CloudStatusOverlay::SetSignInSource(nullptr);
        DeviceInfo::SetUserName(std::nullopt);
        Localisation::SetCurrentForTest(nullptr);
        Settings::Main().DeleteKey(BackendDebugCanvas::IS_SHOWING_KEY);
        Settings::Main().DeleteKey(BackendDebugCanvas::EDGE_PROTECTION_KEY);
        EngineTest::TearDown();
    }
    CloudStatusOverlay& Cloud() { return GameObject::Create("Cloud").AddComponent<CloudStatusOverlay>(); }
    BackendDebugOverlay& Debug() { return GameObject::Create("Debug").AddComponent<BackendDebugOverlay>(); }

    std::shared_ptr<Localisation> localisation;
    SocialSignInState signIn = SocialSignInState::LoggingIn;
};

TEST_F(OverlayTest, TheLineShowsTheSignInInTheChosenLanguageAndFadesOnceSignedIn) {
    CloudStatusOverlay& cloud = Cloud();
    eng().RunFrames(2);
    EXPECT_EQ(cloud.line().lastState(), CloudStatusCanvas::State::LoggingIn);
    EXPECT_EQ(cloud.shownText(), Localisation::GetString("UI_CLOUD_STATUS_LOGGING_IN"));
    // The comparison above would also hold if the lookup and the line were both empty, so the text
    // is checked for content too.
    EXPECT_FALSE(cloud.shownText().empty());
    EXPECT_FLOAT_EQ(cloud.shownOpacity(), 1.0f);  // a busy state stays on screen

    signIn = SocialSignInState::LoggedIn;
    eng().RunFrames(1);
    EXPECT_EQ(cloud.shownText(), "Signed in as Ada");
    // The sign-in state stays the same here; the language change alone must refresh the text on
    // the next frame.
    ASSERT_TRUE(localisation->SetLang(LanguageId::French));
    eng().RunFrames(1);
    EXPECT_EQ(cloud.shownText(), "Connecté : Ada");
    // The signed-in line fades out after a few seconds.
    eng().RunFrames(60 * 10);
    EXPECT_LT(cloud.shownOpacity(), 0.01f);
}

TEST_F(OverlayTest, TheBootShowsTheLineOnlyWithCloudSavingAndTheDisplaySwitchedOn) {
    const auto display = static_cast<std::int32_t>(ExperimentalFeaturesEnum::CLOUD_STATUS_DISPLAY);
    struct Case {
        bool cloudSaving;
        std::int32_t features;
        // Both conditions are needed: cloud saving and the display bit. The rows with 16 show that
        // a different bit neither hides the line when the display bit is set nor shows it when it
        // is not.
        bool shown;
    } cases[] = {{false, 0, false},     {true, 0, false},           {false, display, false},
                 {true, display, true}, {true, display | 16, true}, {true, 16, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CloudStatusOverlay::ShouldShow(c.cloudSaving, c.features), c.shown)
            << c.cloudSaving << " " << c.features;
    // This build switches the display off.
    EXPECT_FALSE(CloudStatusOverlay::ShouldShow(true, BuildVersionsData::ExperimentalFeatures));
}

TEST_F(OverlayTest, TheDebugButtonFlipsTheStoredSwitchAndTheMarkersFollowTheProtectedEdges) {
    BackendDebugOverlay& debug = Debug();
    eng().RunFrames(1);
    EXPECT_FALSE(debug.panelShown());
    ui::Button* button = debug.gameObject().GetComponentInChildren<ui::Button>(true);
    ASSERT_TRUE(button);
    button->onClick.Invoke();
    eng().RunFrames(1);
    EXPECT_TRUE(debug.panelShown());
    EXPECT_TRUE(BackendDebugCanvas::isShowing());
    EXPECT_FALSE(debug.shownDeviceId().empty());
    button->onClick.Invoke();
    // No frame is run after the second click: hiding the panel and storing the switch must both
    // take effect within the click itself.
    EXPECT_FALSE(debug.panelShown());
    EXPECT_FALSE(BackendDebugCanvas::isShowing());

    // The protection instance has to exist before it is used on the next line.
    EdgeSwipeProtection::SafeInit();
    EdgeSwipeProtection::instance()->SetEdgeSwipeProtection(UISwipeEdge::Top | UISwipeEdge::Right);
    eng().RunFrames(1);
    // Two edges are protected by now, but the marker switch was cleared in SetUp, so none of the
    // four may be drawn yet.
    for (int edge = 0; edge < 4; ++edge)
        EXPECT_FALSE(debug.markerShown(edge)) << "debug switch off, edge " << edge;
    BackendDebugCanvas::SetShowEdgeProtectionDebug(true);
    eng().RunFrames(1);
    // Only the markers of the two protected edges, 0 and 3, appear once the switch is on.
    EXPECT_TRUE(debug.markerShown(0));
    EXPECT_FALSE(debug.markerShown(1));
    EXPECT_FALSE(debug.markerShown(2));
    EXPECT_TRUE(debug.markerShown(3));
    // The instance is shared by the whole process, so its edges are cleared for the tests that
    // follow.
    EdgeSwipeProtection::instance()->SetEdgeSwipeProtection(UISwipeEdge::None);
}

// Wraps OverlayTest, so the same set-up, helpers and clean-up apply, with a GL device added for
// drawing.
class OverlayPictureTest : public testing_support::OffscreenGlTest<OverlayTest> {
  protected:
};

TEST_F(OverlayPictureTest, TheLineSitsBottomLeftAndTheDebugPanelTopRight) {
    // Stored before the overlay is created, so the panel starts open and needs no click.
    Settings::Main().SetInt(BackendDebugCanvas::IS_SHOWING_KEY, 1);
    Cloud();
    Debug();
    eng().RunFrames(3);
    const int w = 960, h = 540;
    const engine::Image out = testing_support::DrawOverlays(
        *device_, w, h, Color(0.45f, 0.62f, 0.40f),
        (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "backend" / "overlays.png").string());
    // Fatal, because the pixel reads below rely on the picture having the requested size.
    ASSERT_EQ(out.width, w);

    // Rows may be stored either way up: compare the two corners against the background in the middle.
    const Color32 middle = out.GetPixel(w / 2, h / 2);
    // Dark means at least 61 less than the middle over the three channels together. The background
    // adds up to about 375 (115 + 158 + 102), so a pixel has to come in below about 315; slight
    // differences in shade do not count.
    auto darker = [&](int x, int y) {
        const Color32 p = out.GetPixel(x, y);
        return p.r + p.g + p.b + 60 < middle.r + middle.g + middle.b;
    };
    // Each corner is probed at both heights because of the row order: (30, 510) or (30, 30) for
    // the line, (760, 80) or (760, 460) for the panel.
    const bool pillAtBottomLeft = darker(30, h - 30) || darker(30, 30);
    const bool panelAtTopRight = darker(w - 200, 80) || darker(w - 200, h - 80);
    EXPECT_TRUE(pillAtBottomLeft);
    EXPECT_TRUE(panelAtTopRight);
}

}  // namespace
