// Crash recordings: one recording per crash burst, a real-time length that a paused round does not
// stretch, each saved file shared once, the replay's frame steps, and the pause screen's share button.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "core/routines/coroutine_runner.h"
#include "engine/object/game_object.h"
#include "engine/platform/native_dialogs.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/system_shell.h"
#include "engine/render/assets/texture.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/graphics/raw_image.h"
#include "presentation/capture/record_gif_manager.h"
#include "presentation/capture/record_gif_on_event.h"
#include "presentation/capture/record_gif_ui_playback.h"
#include "presentation/capture/share_crash_gif_button.h"
#include "round/states/game_state_manager.h"
#include "support/engine_fixture.h"

namespace {

/// The recorder with its event raised by the test.
class CrashProbe : public sy::RecordGifOnEvent {
  public:
    // Calls the inherited handler directly, so a test can place a crash at an exact point, even in
    // the middle of a running recording.
    void Crash() { OnEvent(); }
};

class CrashGifTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is static and shared by all recorders, so paths left from an earlier test would
        // upset the counts. It is cleared at both ends of a test.
        sy::RecordGifOnEvent::savedGifs().clear();
        sy::CoroutineRunner::CreateInstance();
        engine::GameObject& cam = engine::GameObject::Create("RoundCamera");
        cam.tag = "MainCamera";
        cam.AddComponent<engine::Camera>();
        dialogs = std::make_shared<engine::RecordingNativeDialogs>();
        shell = std::make_shared<engine::RecordingSystemShell>();
        engine::PlatformServices::SetDialogs(dialogs);
        engine::PlatformServices::SetShell(shell);
    }
    void TearDown() override {
        sy::RecordGifOnEvent::savedGifs().clear();
        // The time scale is global too. Without this reset, a test that ended while paused would
        // leave the next one with game time standing still.
        engine::Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
    }
    CrashProbe& Recorder(float duration) {
        auto& r = engine::GameObject::Create("CrashGifRecorder").AddComponent<CrashProbe>();
        r.duration = duration;
        r.width = 16;
        r.height = 12;
        // Files go to a "gifs" folder below this one.
        r.publicFolder = folder.path();
        return r;
    }
    /// Frames at 60 Hz for `seconds`, each offered to the recorder as a drawn screen would be.
    void Run(CrashProbe& r, double seconds) {
        // Adding 0.5 rounds to the nearest frame, as the cast alone cuts off: 0.6 seconds gives 36
        // frames even if the product falls just short of 36.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            eng().Frame(1.0 / 60.0);
            // The frame runs first, so each picture carries the time just reached. That time is
            // unscaled, which lets a recording go on while the game is paused. The recorder may be
            // null, and then nothing is offered.
            if (engine::GifRecorder* g = r.Recorder())
                g->Offer(engine::Image(64, 48, {200, 40, 40, 255}), engine::Time::unscaledTimeAsDouble());
        }
    }
    /// Frames until the recorder's file is written and handed to the main thread.
    void WaitForSave(CrashProbe& r) {
        // The file is written on another thread, so real time has to pass, and frames must run for
        // the main thread to take the result. The limit of 300 rounds of 5 ms allows at least 1.5
        // seconds.
        for (int i = 0; i < 300 && r.waitingForSave; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            eng().Frame(1.0 / 60.0);
        }
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_FALSE(r.waitingForSave);
    }

    testing_support::TempDir folder;
    std::shared_ptr<engine::RecordingNativeDialogs> dialogs;
    std::shared_ptr<engine::RecordingSystemShell> shell;
};

TEST_F(CrashGifTest, ACrashDuringARecordingIsIgnoredAndAPauseDoesNotStretchIt) {
    CrashProbe& r = Recorder(1.0f);
    int ready = 0;
    auto sub = r.OnReadyForPlayback.Subscribe([&](sy::RecordGifOnEvent&) { ++ready; });
    r.Crash();
    Run(r, 0.5);
    EXPECT_TRUE(r.running);
    r.Crash();  // half a second later: ignored
    // The round pauses: game time stops, the recording still ends after one real second.
    engine::Time::SetTimeScale(0.0f);
    // 0.5 + 0.6 = 1.1 real seconds, just over the duration of 1. Had the second crash restarted
    // the recording, it would still be running until 1.5; had it counted game time, only 0.5 would
    // have passed.
    Run(r, 0.6);
    EXPECT_FALSE(r.running);
    // Playback is announced before the file is waited for, so it does not depend on saving.
    EXPECT_EQ(ready, 1);
    WaitForSave(r);
    EXPECT_EQ(sy::RecordGifOnEvent::savedGifs().size(), 1u) << "one file for the two crashes";

    // A delay waits in game time: paused, the recording does not start.
    r.delay = 0.5f;
    // The game is still paused here, so the delay of 0.5 cannot run out, however many frames
    // follow. The recorder already counts as running while it waits.
    r.Crash();
    Run(r, 1.0);
    EXPECT_TRUE(r.running);
    EXPECT_EQ(r.Recorder()->state(), engine::GifRecorder::State::Paused) << "still waiting for its delay";
    engine::Time::SetTimeScale(1.0f);
    // Game time moves again: 0.5 of delay plus 1.0 of recording needs 1.5 seconds, and 1.7 leaves
    // a margin.
    Run(r, 1.7);
    EXPECT_FALSE(r.running);
    EXPECT_EQ(ready, 2);
}

TEST_F(CrashGifTest, EachSavedRecordingIsSharedOnceAndTheShareSaysWhereItIs) {
    CrashProbe& r = Recorder(0.3f);
    // Each file is awaited before the next crash, so the two recordings stay separate. Running 0.4
    // seconds covers the 0.3 of each.
    for (int i = 0; i < 2; ++i) {
        r.Crash();
        Run(r, 0.4);
        WaitForSave(r);
    }
    ASSERT_EQ(sy::RecordGifOnEvent::savedGifs().size(), 2u);
    // A copy, because sharing takes paths off the list. As a set it also makes the random order of
    // sharing irrelevant.
    const std::set<std::string> saved(sy::RecordGifOnEvent::savedGifs().begin(),
                                      sy::RecordGifOnEvent::savedGifs().end());
    for (const std::string& path : saved)
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_EQ(std::filesystem::path(*saved.begin()).parent_path(), folder.path() / "gifs");

    sy::RecordGifOnEvent::UploadRandomGif();
    sy::RecordGifOnEvent::UploadRandomGif();
    EXPECT_TRUE(sy::RecordGifOnEvent::savedGifs().empty());
    ASSERT_EQ(dialogs->Requests().size(), 2u);
    std::set<std::string> shared;
    for (const engine::DialogRequest& d : dialogs->Requests()) {
        for (const std::string& path : saved)
            if (d.message.find(path) != std::string::npos) shared.insert(path);
    }
    // Two requests were made, so equal sets mean one request for each file; the same file offered
    // twice would leave the other one missing.
    EXPECT_EQ(shared, saved) << "each file offered once";
    sy::RecordGifOnEvent::UploadRandomGif();
    EXPECT_EQ(dialogs->Requests().size(), 2u) << "nothing left to share";
    EXPECT_FALSE(shell->Opened().empty()) << "the folder is shown to the player";
}

TEST_F(CrashGifTest, TheReplayStepsOneFramePerFrameDeltaAndWraps) {
    engine::GameObject& go = engine::GameObject::Create("Playback");
    auto& image = go.AddComponent<engine::ui::RawImage>();
    auto& playback = go.AddComponent<sy::RecordGif_UIPlayback>();
    playback.renderHere = engine::Ref<engine::ui::RawImage>(image);
    // A different colour for each picture lets a single pixel tell which one is shown.
    playback.frames = {engine::Image(4, 4, {255, 0, 0, 255}), engine::Image(4, 4, {0, 255, 0, 255}),
                       engine::Image(4, 4, {0, 0, 255, 255})};
    playback.frameDelta = 0.1f;
    playback.Advance(0.05f);
    EXPECT_EQ(playback.frame, 0) << "not due yet";
    EXPECT_EQ(image.texture(), nullptr);
    // Time adds up across calls: 0.05 + 0.06 = 0.11 passes the 0.1 step.
    playback.Advance(0.06f);
    EXPECT_EQ(playback.frame, 1);
    playback.Advance(0.5f);  // a long step still advances one frame
    EXPECT_EQ(playback.frame, 2);
    // No new time is needed, as the surplus of the long step is carried over: about 0.41 is left,
    // enough for a step in each of these calls.
    playback.Advance(0.0f);
    playback.Advance(0.0f);
    ASSERT_NE(image.texture(), nullptr);
    // The counter itself does not wrap; only the choice of picture does. It is also one ahead of
    // the picture on screen: four steps have shown pictures 0, 1, 2 and 0 again.
    EXPECT_EQ(playback.frame, 4);
    auto* shown = dynamic_cast<engine::Texture2D*>(image.texture().get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetPixel(1, 1).r, 255) << "frame 3 wrapped to the first";
}

TEST_F(CrashGifTest, ThePauseScreensShareButtonShowsOnlyWhenARecordingIsSaved) {
    engine::GameObject& go = engine::GameObject::Create("Share");
    auto& group = go.AddComponent<engine::ui::CanvasGroup>();
    auto& share = go.AddComponent<sy::ShareCrashGifButton>();
    share.canvas = engine::Ref<engine::ui::CanvasGroup>(group);
    eng().Frame(1.0 / 60.0);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(group.interactable);
    // Only the list matters to the button, so the file itself need not exist.
    sy::RecordGifOnEvent::savedGifs().push_back((folder.path() / "x.gif").string());
    // Refresh is called directly, so the change is seen without waiting for a frame.
    share.Refresh();
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(group.interactable);
    sy::RecordGifOnEvent::savedGifs().clear();
    share.Refresh();
    EXPECT_EQ(group.alpha, 0.0f);
}

}  // namespace
