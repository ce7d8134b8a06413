// The cloud status line, the back-end debug overlay's logic and the testers' debug options.
#include <gtest/gtest.h>

#include "backend/back_end.h"
#include "backend/back_end_log.h"
#include "backend/debug/sr_options.h"
#include "backend/screens/backend_debug_canvas.h"
#include "backend/screens/cloud_status_canvas.h"
#include "engine/settings/settings.h"
#include "playerdata/device/device_info.h"

namespace {

using namespace sy;
using S = CloudStatusCanvas::State;

// Builds twelve entries, one per state number, whose texts carry their own index so that a label
// tells which entry was picked. Only entry 9 has an animation trigger, 77, and the single curve is
// a constant 1, so nothing fades.
CloudStatusCanvas Canvas() {
    std::vector<CloudStatusCanvas::StateInfo> states;
    for (int i = 0; i <= 11; ++i)
        states.push_back({"state " + std::to_string(i) + " {0}", CloudStatusCanvas::FadeType::Persistent,
                          i == 9 ? 77 : 0});
    return CloudStatusCanvas(std::move(states), {engine::AnimationCurve::Constant(0, 1, 1)});
}

// The result depends on the state just before: LoggedIn straight after CloudSaving becomes
// JustSaved, and after CloudLoading JustLoaded. Any other state in between, such as SaveFailed,
// breaks the link and plain LoggedIn remains.
TEST(CloudStatus, FinishedSavesAndLoadsShowAsJustDone) {
    struct Case {
        std::vector<S> shown;
        S expected;
    };
    const Case cases[] = {
        {{S::CloudSaving, S::LoggedIn}, S::JustSaved},
        {{S::CloudSaving, S::LoggedIn, S::CloudLoading, S::LoggedIn}, S::JustLoaded},
        {{S::CloudMergePending, S::LoggedIn}, S::LoggedIn},
        {{S::CloudSaving, S::SaveFailed, S::LoggedIn}, S::LoggedIn},  // a failed upload is never "saved"
    };
    for (const Case& c : cases) {
        // A new canvas for each case, since the last state of the previous one would influence the
        // first transition.
        CloudStatusCanvas canvas = Canvas();
        for (S s : c.shown)
            canvas.SetState(s);
        EXPECT_EQ(canvas.lastState(), c.expected);
    }
}

TEST(CloudStatus, LabelAnimationAndLastEntryForStatesBeyondTheList) {
    DeviceInfo::SetUserName("Ada");
    CloudStatusCanvas canvas = Canvas();
    int fired = 0;
    canvas.targetAnimator = [&](std::int32_t trigger) { fired = trigger; };
    canvas.SetState(S::CloudSaving);
    canvas.SetState(S::LoggedIn);
    // Saving followed by signed in selects entry 9, "state 9 {0}", and the placeholder takes the
    // user name. The same change hands that entry's trigger to the animator callback.
    EXPECT_EQ(canvas.label(), "state 9 Ada");
    EXPECT_EQ(fired, 77);
    // Two entries are fewer than Offline's number needs, so the last one is used instead of
    // reading past the end. Its text has no placeholder and comes out unchanged.
    CloudStatusCanvas shortList({{"only {0}"}, {"last"}}, {});
    shortList.SetState(S::Offline);
    EXPECT_EQ(shortList.label(), "last");
    DeviceInfo::SetUserName(std::nullopt);
}

TEST(CloudStatus, WithoutABackEndLoginTheSignInDecides) {
    // The null pointer means no back end exists, which leaves the sign-in state as the only input.
    EXPECT_EQ(CloudStatusCanvas::GetCurrentState(nullptr, SocialSignInState::LoggingIn), S::LoggingIn);
    EXPECT_EQ(CloudStatusCanvas::GetCurrentState(nullptr, SocialSignInState::LoggedIn), S::LoggedIn);
    // Nobody signed in and no back end: offline, not "connecting" for ever.
    EXPECT_EQ(CloudStatusCanvas::GetCurrentState(nullptr, SocialSignInState::Missing), S::Offline);
    EXPECT_EQ(CloudStatusCanvas::GetCurrentState(nullptr, SocialSignInState::Failed), S::Offline);
}

TEST(CloudStatus, OfflineSaysSoOnceAndFadesAway) {
    CloudStatusCanvas canvas = CloudStatusCanvas::WithDefaults();
    canvas.Update(0.5f, nullptr, SocialSignInState::Missing);
    EXPECT_EQ(canvas.lastState(), S::Offline);
    // The canvas holds the localisation key; turning it into display text is left to whoever draws
    // the line.
    EXPECT_EQ(canvas.label(), "UI_CLOUD_STATUS_OFFLINE");
    EXPECT_FLOAT_EQ(canvas.opacity(), 1.0f);
    // Twelve further steps of 0.5 make six seconds. The same state is passed in each time, so
    // repeating it must not restart the fade.
    for (int i = 0; i < 12; ++i)
        canvas.Update(0.5f, nullptr, SocialSignInState::Missing);
    EXPECT_FLOAT_EQ(canvas.opacity(), 0.0f) << "the line is gone after a few seconds";
}

TEST(CloudStatus, TheFadeFollowsTheShownStatesCurve) {
    CloudStatusCanvas canvas = CloudStatusCanvas::WithDefaults();
    // No save or load came before, so the state stays LoggedIn and its own slow fade applies:
    // still opaque after the first half second, gone after five more.
    canvas.Update(0.5f, nullptr, SocialSignInState::LoggedIn);
    EXPECT_EQ(canvas.fadeState(), CloudStatusCanvas::FadeType::SlowFade);
    EXPECT_FLOAT_EQ(canvas.opacity(), 1.0f);
    for (int i = 0; i < 10; ++i)
        canvas.Update(0.5f, nullptr, SocialSignInState::LoggedIn);
    EXPECT_FLOAT_EQ(canvas.opacity(), 0.0f);
}

TEST(BackendDebug, ColoursEdgesAndTheStoredSwitches) {
    // Each channel becomes two hex digits with alpha last: 128/255 scales back to 128, which is
    // 80.
    EXPECT_EQ(BackendDebugCanvas::ColourToString(engine::Color(1.0f, 0.0f, 128.0f / 255.0f, 1.0f)),
              "#ff0080ff");
    // The first mask is tested against the other three, which drive red, green and blue. 0110
    // shares a bit with 0010 and 0100 but not with 1000, giving red and blue without green; 0001
    // matches none of them, so that marker stays hidden.
    const auto marker = BackendDebugCanvas::SetColourOfEdge(0b0110, 0b0010, 0b1000, 0b0100);
    EXPECT_TRUE(marker.shown);
    EXPECT_EQ(marker.colour.r, 1.0f);
    EXPECT_EQ(marker.colour.g, 0.0f);
    EXPECT_EQ(marker.colour.b, 1.0f);
    EXPECT_FALSE(BackendDebugCanvas::SetColourOfEdge(0b0001, 0b0010, 0b1000, 0b0100).shown);

    // Start must find no stored switch, or the label could already be showing and the toggle would
    // hide it.
    engine::Settings::Main().DeleteAll();
    BackendDebugCanvas canvas;
    canvas.Start();
    EXPECT_FALSE(canvas.labelShown());
    canvas.ToggleShowHide();
    EXPECT_TRUE(canvas.labelShown());
    EXPECT_EQ(engine::Settings::Main().GetInt(BackendDebugCanvas::IS_SHOWING_KEY), 1);
    DeviceInfo::SetDeviceUniqueIdentifierForTest("machine-7");
    // The identifier is read again in Update, so the value set for the test shows up only after
    // this call.
    canvas.Update();
    EXPECT_EQ(canvas.persistentDeviceID(), "NoKeyChain [machine-7]");
    DeviceInfo::SetDeviceUniqueIdentifierForTest(std::nullopt);

    SROptions& options = SROptions::Current();
    options.SetShowIPhoneEdgeProtection(true);
    EXPECT_TRUE(BackendDebugCanvas::ShowEdgeProtectionDebug());
    const bool logging = options.BackendLoggingEnabled();
    // Flips whatever value is current instead of assuming one, and puts it back below because the
    // logging configuration is shared with other tests.
    options.SetBackendLoggingEnabled(!logging);
    EXPECT_EQ(BackEndLog::Enabled(), !logging);  // the shared configuration sees it
    options.SetBackendLoggingEnabled(logging);
    engine::Settings::Main().DeleteAll();
}

TEST(DebugOptions, TheDeviceLogIsSharedAsOneText) {
    std::string shared;
    SROptions::Current().ExportDeviceLog({{"Warning", "low fuel", "at Train::Update"}, {"Log", "ok", ""}},
                                         [&](const std::string& text) { shared = text; });
    // Each entry is its type and message, a line for the stack and a blank line. The second entry
    // has an empty stack but keeps that line, hence three line breaks after "ok".
    EXPECT_EQ(shared, " - [Warning] low fuel\nat Train::Update\n\n - [Log] ok\n\n\n");
    std::string changed;
    engine::Subscription s = SROptions::Current().PropertyChanged.Subscribe(
        [&](SROptions&, const std::string& name) { changed = name; });
    SROptions::Current().OnPropertyChanged("BackendLoggingEnabled");
    EXPECT_EQ(changed, "BackendLoggingEnabled");
}

TEST(BackEndOffline, WithoutAnAddressEverythingAnswersAtOnce) {
    engine::LogCapture log;
    BackEnd& backEnd = BackEnd::Init({});
    EXPECT_FALSE(backEnd.PlayFabEnabled());
    EXPECT_EQ(backEnd.GetState(), BackEnd::State::None);
    EXPECT_EQ(CloudStatusCanvas::GetCurrentState(&backEnd, SocialSignInState::Missing), S::Offline);
    // Both flags start at the opposite of what is expected, so a callback that never ran would be
    // noticed. No frame is run either: the answers must have arrived by the time the calls return.
    bool finished = false, saved = true;
    backEnd.LoadProfile(0, nullptr, [&](bool) { finished = true; });
    PlayerDataStore save;
    backEnd.SaveProfile(save, [&](std::optional<RemoteSaveVersion> v) { saved = v.has_value(); });
    EXPECT_TRUE(finished);
    EXPECT_FALSE(saved);
    BackEnd::Init({"ftp://example", "T", "", 1.0});  // said once per run only
    // The back end is one shared instance, so it is taken down here and not left for later tests
    // to find.
    BackEnd::Shutdown();
}

}  // namespace
