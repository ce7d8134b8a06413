// The testers' debug options in the settings window: a build whose active configuration includes the
// debug panel gets the back end's logging switch, the edge markers switch, the device log's export (to
// the clipboard), the developer's train pictures (written by the scene's train capture, the outcome told
// in a dialog) and the level tools; a production build gets none of them.
#include <gtest/gtest.h>

#include "backend/back_end_log.h"
#include "backend/debug/debug_options_rows.h"
#include "backend/screens/backend_debug_canvas.h"
#include "engine/input/clipboard.h"
#include "engine/object/game_object.h"
#include "engine/platform/native_dialogs.h"
#include "engine/platform/platform_services.h"
#include "engine/settings/settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "playerdata/device/build_versions_data.h"
#include "support/engine_fixture.h"
#include "ui/localisation/language/localisation.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/settings_window_launcher.h"

namespace {

using namespace sy;

class DebugOptionsRowsTest : public testing_support::EngineTest {
  protected:
    void Build(bool debugPanel) {
        // The build's data is loaded once per run: its active configuration is set for the test.
        data().Write(
            "playerdata/BuildVersionsData.json",
            R"({"type": "BuildVersionsData", "buildVersion": "19.1", "activeConfig": {"backEnd": 1}})");
        build = BuildVersionsData::instance();
        ASSERT_NE(build, nullptr);
        before = build->activeConfig.debugPanelIncluded;
        build->activeConfig.debugPanelIncluded = debugPanel;
        engine::GameObject& go = engine::GameObject::Create("SettingsWindowLauncher");
        launcher = &go.AddComponent<SettingsWindowLauncher>();
        rows = &go.AddComponent<DebugOptionsRows>();
        eng().RunFrames(2, 1.0 / 60.0);
    }
    void TearDown() override {
        if (build) build->activeConfig.debugPanelIncluded = before;
        engine::Settings::Main().DeleteAll();
        EngineTest::TearDown();
    }
    SettingsWindowLauncher* launcher = nullptr;
    DebugOptionsRows* rows = nullptr;
    BuildVersionsData* build = nullptr;
    bool before = false;
};

TEST_F(DebugOptionsRowsTest, ADebugBuildSwitchesTheBackEndsLoggingAndCopiesTheDeviceLog) {
    Build(true);
    ASSERT_TRUE(DebugOptionsRows::DebugPanelIncluded());
    EXPECT_EQ(launcher->window()->rowCount(), 11)
        << "the language, dark mode, graphics, frame rate and map effects rows and the six debug options";
    ASSERT_TRUE(rows->backendLogging && rows->edgeProtection && rows->exportLog && rows->captureTrains);
    const bool logging = BackEndLog::Enabled();
    EXPECT_EQ(rows->backendLogging->isOn(), logging);
    rows->backendLogging->SetIsOn(!logging);
    EXPECT_EQ(BackEndLog::Enabled(), !logging);
    rows->backendLogging->SetIsOn(logging);
    rows->edgeProtection->SetIsOn(true);
    EXPECT_TRUE(BackendDebugCanvas::ShowEdgeProtectionDebug());

    engine::Log::Warning("the signal at Mons is stuck");
    rows->exportLog->onClick.Invoke();
    EXPECT_NE(engine::Clipboard::GetText().find(" - [warning] the signal at Mons is stuck"),
              std::string::npos)
        << engine::Clipboard::GetText();

    // The level tools work on the level loaded: with none, the sign tool says so and the mesh tool fits none.
    ASSERT_TRUE(rows->fitTrackMeshes && rows->replaceSigns);
    engine::LogCapture log;
    rows->replaceSigns->onClick.Invoke();
    EXPECT_TRUE(log.Contains("no level with exit signs is loaded"));
    rows->fitTrackMeshes->onClick.Invoke();
    EXPECT_TRUE(log.Contains("0 track meshes fitted"));
}

TEST_F(DebugOptionsRowsTest, TheTrainPicturesButtonRunsTheScenesCaptureAndTellsTheOutcome) {
    auto dialogs = std::make_shared<engine::RecordingNativeDialogs>();
    engine::PlatformServices::SetDialogs(dialogs);
    Build(true);
    ASSERT_TRUE(rows->captureTrains);
    rows->captureTrains->onClick.Invoke();
    EXPECT_TRUE(dialogs->Requests().empty()) << "away from the map there is nothing to capture";

    int written = 4;
    int runs = 0;
    rows->SetTrainCapture([&] {
        ++runs;
        return written;
    });
    rows->captureTrains->onClick.Invoke();
    written = 0;
    rows->captureTrains->onClick.Invoke();
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(dialogs->Requests().size(), 2u);
    EXPECT_EQ(dialogs->Requests()[0].message, Localisation::GetString("UI_Debug_CaptureSaved"));
    EXPECT_EQ(dialogs->Requests()[1].title, Localisation::GetString("UI_Error"))
        << "nothing written is said so";
    engine::PlatformServices::Reset();
}

TEST_F(DebugOptionsRowsTest, AProductionBuildShowsNoDebugOptions) {
    Build(false);
    EXPECT_FALSE(DebugOptionsRows::DebugPanelIncluded());
    EXPECT_EQ(launcher->window()->rowCount(), 5) << "the window's own rows only";
    EXPECT_FALSE(rows->exportLog);
    EXPECT_FALSE(rows->captureTrains);
}

}  // namespace
