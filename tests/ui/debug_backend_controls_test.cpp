// The debug panel's mail of the save and its back-end labels; while the automated player runs none of its
// controls acts, though the input field still logs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/platform/native_dialogs.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "playerdata/player_progression.h"
#include "ui/debug/debug_backend_controls.h"
#include "ui/debug/debug_save_loader.h"
#include "ui/events/ui_platform_hooks.h"
#include "ui_button_scene.h"

namespace {

using engine::GameObject;
using sy::UIPlatformHooks;

using DebugBackendControlsTest = ui_test::UiButtonTest;

// Presses the debug controls and reads the labels with the platform hooks replaced by lambdas, so
// each effect lands in a local variable. The lambdas hold those locals by reference, and a test
// changes the network or the sign-in by flipping a bool between two steps. With the automated
// player on, the controls are pressed in the same way, but the mail, outcome and dialog lists must
// stay empty. The label test runs frames for the text that follows the sign-in and switches an
// object on for the one that shows the id.
TEST_F(DebugBackendControlsTest, TheDebugMailCarriesTheSaveAndChecksTheNetwork) {
    // The mail text is read from this save, so it must exist before the first press.
    GameObject::Create("PlayerProgression").AddComponent<sy::PlayerProgression>();
    eng().RunFrames(1);
    std::vector<std::string> mails;
    bool online = false, alerted = false;
    UIPlatformHooks::Get().openFeedbackEmail = [&](const std::string& text) { mails.push_back(text); };
    UIPlatformHooks::Get().networkReachable = [&] { return online; };
    UIPlatformHooks::Get().showInternetUnavailable = [&] { alerted = true; };
    auto& send = OnButton<sy::DebugSendEmail>("Send");
    auto& share = OnButton<sy::DebugButtonShareSavedDataOnPress>("Share");
    // Offline, the press raises the alert and stops there. The same button then sends once the
    // network is back, so the check is made at each press.
    Click(send);
    EXPECT_TRUE(alerted);
    EXPECT_TRUE(mails.empty());
    online = true;
    Click(send);
    Click(share);
    ASSERT_EQ(mails.size(), 2u);
    // The first mail is the one from Send; the one from Share is only counted.
    EXPECT_EQ(mails[0], sy::PlayerProgression::instance()->HackGetSavedData());
}

TEST_F(DebugBackendControlsTest, WhileTheAutomatedPlayerRunsNoControlActsButTheInputStillLogs) {
    autoPlay = true;
    auto dialogs = std::make_shared<engine::RecordingNativeDialogs>();
    engine::PlatformServices::SetDialogs(dialogs);
    std::vector<std::string> mails;
    UIPlatformHooks::Get().openFeedbackEmail = [&](const std::string& text) { mails.push_back(text); };
    Click(OnButton<sy::DebugSendEmail>("Send"));
    Click(OnButton<sy::DebugButtonShareSavedDataOnPress>("Share"));
    std::vector<sy::DebugLoadOutcome> outcomes;
    auto& press = OnButton<sy::DebugButtonLoadPlayerSaveDataOnPress>("Load");
    // Both load controls report into one list, so an outcome from either of them would show below.
    auto heard = press.OnOutcome.Subscribe([&](sy::DebugLoadOutcome o) { outcomes.push_back(o); });
    press.OnPress();
    engine::LogCapture log;
    auto& input = GameObject::Create("Input").AddComponent<sy::DebugButtonLoadPlayerSaveDataFromInput>();
    auto heardInput = input.OnOutcome.Subscribe([&](sy::DebugLoadOutcome o) { outcomes.push_back(o); });
    // Empty text gives the 0 in the log line. The line is written although nothing is loaded and
    // no outcome is reported, so the logging does not depend on the automated player.
    input.OnFinishedEditing("");
    EXPECT_TRUE(log.Contains("Debug save load: 0 bytes entered"));  // the text itself is never logged
    EXPECT_TRUE(mails.empty());
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(dialogs->Requests().empty());
}

TEST_F(DebugBackendControlsTest, TheBackEndLabelsShowTheSignInAndThePlayerId) {
    bool backend = false;
    int ensured = 0;
    UIPlatformHooks::Get().backendLoggedIn = [&] { return backend; };
    UIPlatformHooks::Get().backendPlayerId = [] { return std::string("7F3A21"); };
    UIPlatformHooks::Get().ensureServices = [&] { ++ensured; };
    GameObject& go = ui_test::Element(*canvasObject, "Ready", {0, 0}, {0, 0}, {100, 30}).gameObject();
    auto& text = go.AddComponent<engine::ui::Text>();
    go.AddComponent<sy::DebugPlayfabReadyText>();
    eng().RunFrames(1);
    EXPECT_EQ(ensured, 1);
    EXPECT_EQ(text.text(), sy::DebugPlayfabReadyText::NO);
    backend = true;
    // No event announces the sign-in: the label asks the hook again during the frame and changes
    // its text by itself.
    eng().RunFrames(1);
    EXPECT_EQ(text.text(), sy::DebugPlayfabReadyText::YES);
    GameObject& idObject = ui_test::Element(*canvasObject, "Id", {0, 0}, {0, 0}, {100, 30}).gameObject();
    // The object stays off while its parts are added, so the label finds its Text when it is
    // switched on. The id is expected right then, with no frame run in between.
    idObject.SetActive(false);
    auto& id = idObject.AddComponent<engine::ui::Text>();
    idObject.AddComponent<sy::PlayFabLabel>();
    idObject.SetActive(true);
    EXPECT_EQ(id.text(), "7F3A21");
}

}  // namespace
