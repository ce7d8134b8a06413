// The score screen drawn by the real renderer offscreen, kept under artefacts/roundscreens/: the score page
// once the score and the earnings have counted up, and the star medals page with the played level's medal
// won and the next level opened.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/gl/gl_render_device.h"
#include "engine/ui/core/canvas.h"
#include "roundscreens/scorescreen/game_reward_star_medal.h"
#include "roundscreens/scorescreen/game_reward_star_medals_panel.h"
#include "score_screen_fixture.h"
#include "support/offscreen_gl.h"

namespace score_screen_picture {

using namespace roundscreens_test;

constexpr int W = 1280;
constexpr int H = 720;
const engine::Color GRASS{0.33f, 0.52f, 0.31f, 1.0f};

class ScoreScreenPicture : public testing_support::OffscreenGlTest<ScoreScreenTest, W, H> {
  protected:
    engine::Image Draw(const std::string& name) {
        engine::ui::Canvas::ForceUpdateCanvases();
        return testing_support::DrawOverlays(
            *device_, W, H, GRASS,
            (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "roundscreens" / (name + ".png"))
                .string());
    }
    /// Pixels near `colour` in a box (from the top left, as the picture is seen).
    static int PixelsNear(const engine::Image& img, engine::Color32 colour, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const engine::Color32 p = img.GetPixel(x, H - 1 - y);
                n += std::abs(p.r - colour.r) < 24 && std::abs(p.g - colour.g) < 24 &&
                     std::abs(p.b - colour.b) < 24;
            }
        return n;
    }
    void PlayRound() {
        WithScoreScreen();
        BeginInGame();
        for (int i = 0; i < 3; ++i)
            Deliver("A", "1");
        for (int i = 0; i < 2; ++i)
            Deliver("B", "2");
        Deliver("C", "3");
        stats->scoreInRound = 48620;
        stats->starsSpawnedInLevel = 9;
        stats->starsCollected = 9;
        EndOnScoreScreen();
    }
};

TEST_F(ScoreScreenPicture, TheScorePageAfterItsCount) {
    PlayRound();
    Seconds(3.0);
    const engine::Image img = Draw("score_screen");
    ASSERT_EQ(img.width, W);
    // The score and the coins in near-white ink, on the two cards.
    EXPECT_GT(PixelsNear(img, {247, 245, 232, 255}, 180, 240, 560, 330), 300) << "the score";
    EXPECT_GT(PixelsNear(img, {247, 245, 232, 255}, 760, 430, 960, 490), 120) << "the coins earned";
    EXPECT_GT(PixelsNear(img, {199, 140, 77, 255}, 660, 260, 1060, 330), 600) << "a crate per kind of cargo";
}

TEST_F(ScoreScreenPicture, TheStarMedalsWithTheLevelJustWon) {
    city->levels = {{true, 100}, {false, 0}, {false, 0}, {false, 0}};
    results = {0, 9, 9, true, true};
    PlayRound();
    view->SelectTab(true);
    Seconds(5.0);
    ASSERT_EQ(builder->medals->medals.size(), 3u);
    ASSERT_EQ(builder->medals->medals[0]->unlockState, sy::GameRewardStarMedal::UnlockState::JUST_UNLOCKED);
    const engine::Image img = Draw("score_screen_medals");
    // The won medal's and the opened medal's rings are gold; the locked one's grey.
    const engine::Color32 gold{255, 204, 56, 255};
    EXPECT_GT(PixelsNear(img, gold, 360, 260, 540, 420), 400) << "the won medal";
    EXPECT_GT(PixelsNear(img, gold, 550, 260, 730, 420), 400) << "the opened medal";
    EXPECT_LT(PixelsNear(img, gold, 780, 270, 900, 410), 200) << "the locked medal";
}

}  // namespace score_screen_picture
