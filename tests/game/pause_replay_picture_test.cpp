// The pause screen of a round that has recorded a crash, drawn by the real renderer offscreen and kept as
// artefacts/roundscreens/pause_crash_replay.png: the pause panel with the replay panel beside it, the
// recording looping in its frame and the share button under it, all inside the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/image.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/raw_image.h"
#include "presentation/capture/crash_replay_panel.h"
#include "presentation/capture/record_gif_manager.h"
#include "presentation/capture/record_gif_on_event.h"
#include "presentation/capture/record_gif_ui_playback.h"
#include "roundscreens/hud/buttons/pause_button.h"
#include "roundscreens/round_screens_fixture.h"
#include "support/offscreen_gl.h"
#include "ui/localisation/language/localisation.h"

namespace {

using namespace roundscreens_test;

constexpr int W = 1280;
constexpr int H = 720;

/// A recorded crash, 480 by 360: two trains running into each other over grass, a flash where they meet.
std::vector<engine::Image> CrashFrames(int count) {
    std::vector<engine::Image> frames;
    for (int f = 0; f < count; ++f) {
        engine::Image img(480, 360, {84, 132, 78, 255});
        const auto fill = [&img](int x0, int y0, int x1, int y1, engine::Color32 c) {
            for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
                for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x)
                    img.SetPixel(x, y, c);
        };
        fill(0, 170, 480, 190, {120, 104, 88, 255});  // the track
        const int gap = std::max(0, 160 - f * 12);
        fill(240 - gap - 120, 164, 240 - gap, 200, {196, 52, 46, 255});
        fill(240 + gap, 164, 240 + gap + 120, 200, {52, 104, 196, 255});
        if (gap == 0) fill(200, 140, 280, 230, {250, 196, 70, 255});
        frames.push_back(std::move(img));
    }
    return frames;
}

class PauseReplayPicture : public testing_support::OffscreenGlTest<RoundScreensTest, W, H> {
  protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        if (IsSkipped()) return;
        sy::RecordGifOnEvent::savedGifs().clear();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        localisation = engine::Resources::Load<sy::Localisation>(sy::Localisation::kResourceName);
        ASSERT_TRUE(localisation);
        sy::Localisation::SetCurrentForTest(localisation);
        ASSERT_TRUE(localisation->SetLang(sy::LanguageId::English));
        WithScreens();
        BeginInGame();
    }
    void TearDown() override {
        sy::RecordGifOnEvent::savedGifs().clear();
        sy::Localisation::SetCurrentForTest(nullptr);
        OffscreenGlTest::TearDown();
    }
    std::shared_ptr<sy::Localisation> localisation;
};

TEST_F(PauseReplayPicture, ThePauseScreenShowsTheCrashReplayBesideItsButtons) {
    engine::Transform* panel = screens->pauseView->transform().Find("Panel");
    ASSERT_NE(panel, nullptr);
    auto& manager = engine::GameObject::Create("CrashGifRecorder").AddComponent<sy::RecordGifManager>();
    sy::RecordGif_UIPlayback& playback = sy::CrashReplayPanel::Build(panel->gameObject(), manager);
    sy::RecordGifOnEvent::savedGifs().push_back("crash.gif");
    screens->pauseButton->OnClicked();
    Frame(18);  // the panel has popped out
    ASSERT_EQ(gsm->CurrentState(), GameState::Pause);
    EXPECT_FALSE(playback.gameObject().activeSelf()) << "nothing recorded yet: the frame is hidden";
    // A recording is ready (as its manager announces one): it loops in the frame.
    playback.gameObject().SetActive(true);
    playback.frames = CrashFrames(16);
    playback.frameDelta = 1.0f / 15.0f;
    // Show the moment of the crash.
    playback.frame = 14;
    playback.time = 1.0f;
    playback.Advance(0.0f);
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Image img =
        testing_support::DrawOverlays(*device_, W, H, {0.33f, 0.52f, 0.31f, 1.0f},
                                      testing_support::ArtefactPath("roundscreens", "pause_crash_replay"));
    ASSERT_EQ(img.width, W);
    // Colours near `c` in a box of the picture (from its top left, as it is seen).
    const auto count = [&img](int x0, int y0, int x1, int y1, engine::Color32 c) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const engine::Color32 p = img.GetPixel(x, H - 1 - y);
                n += std::abs(p.r - c.r) < 30 && std::abs(p.g - c.g) < 30 && std::abs(p.b - c.b) < 30 ? 1 : 0;
            }
        return n;
    };
    // The replay's frame right of the pause panel: the two trains and the flash where they meet.
    EXPECT_GT(count(880, 240, 1170, 470, {250, 196, 70, 255}), 800) << "the crash's flash";
    EXPECT_GT(count(880, 240, 1170, 470, {196, 52, 46, 255}), 800) << "the red train";
    EXPECT_GT(count(880, 240, 1170, 470, {52, 104, 196, 255}), 800) << "the blue train";
    EXPECT_EQ(count(430, 170, 850, 550, {250, 196, 70, 255}), 0) << "the pause panel is not covered";
    // The share button's blue under the recording.
    EXPECT_GT(count(900, 470, 1150, 530, {92, 158, 219, 255}), 3000) << "the share button";
}

}  // namespace
