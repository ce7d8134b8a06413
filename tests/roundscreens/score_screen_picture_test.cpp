// The score screen drawn by the real renderer offscreen, kept under artefacts/roundscreens/: the score page
// once the score and the earnings have counted up, and the star medals page with the played level's medal
// won and the next level opened; and the salvage offer over the cargo count-up after a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "economy/purchase/purchases.h"
#include "economy/purchase/rewarded_adverts.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text.h"
#include "round/scoring/level_stats_services.h"
#include "roundscreens/postgame/game_salvage_cargo_window.h"
#include "roundscreens/scorescreen/game_reward_high_score_panel.h"
#include "roundscreens/scorescreen/game_reward_quit_button.h"
#include "roundscreens/scorescreen/game_reward_star_medal.h"
#include "roundscreens/scorescreen/game_reward_star_medal_percent_display.h"
#include "roundscreens/scorescreen/game_reward_star_medals_panel.h"
#include "score_screen_fixture.h"
#include "support/offscreen_gl.h"
#include "ui/controls/two_tone_button.h"
#include "ui/controls/two_tone_graphic.h"
#include "ui/round/round_widgets.h"

namespace score_screen_picture {

using namespace roundscreens_test;

// The pixel boxes in the tests below are measured on a picture of this size, so changing either
// number means measuring them all again.
constexpr int W = 1280;
constexpr int H = 720;
// In bytes this is about (84, 133, 79), well outside the tolerance of the gold and ink colours the
// tests count, so bare background never adds to those counts.
const engine::Color GRASS{0.33f, 0.52f, 0.31f, 1.0f};

class ScoreScreenPicture : public testing_support::OffscreenGlTest<ScoreScreenTest, W, H> {
  protected:
    // Canvases are brought up to date first, so the picture shows the widgets' latest state. The
    // name becomes the PNG's file name, so two draws under one name would overwrite each other.
    engine::Image Draw(const std::string& name) {
        engine::ui::Canvas::ForceUpdateCanvases();
        return testing_support::DrawOverlays(
            *device_, W, H, GRASS,
            (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "roundscreens" / (name + ".png"))
                .string());
    }
    /// Pixels near `colour` in a box (from the top left, as the picture is seen).
    static int PixelsNear(const engine::Image& img, engine::Color32 colour, int x0, int y0, int x1, int y1) {
        // The box is half open: x0 and y0 are inside it, x1 and y1 are not.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Boxes count y downwards but the image's rows count upwards, so y = 0 reads row
                // 719.
                const engine::Color32 p = img.GetPixel(x, H - 1 - y);
                // Each channel may differ by at most 23, and alpha is ignored. For the gold (255,
                // 204, 56) that accepts red from 232, green 181 to 227 and blue 33 to 79. The
                // comparison adds 1 or 0 to the count.
                n += std::abs(p.r - colour.r) < 24 && std::abs(p.g - colour.g) < 24 &&
                     std::abs(p.b - colour.b) < 24;
            }
        return n;
    }
    // Plays a full round with all its stars and stops on the score screen. WithScoreScreen copies
    // the level and looks at highScores and xpBar as it builds the services, so a test must set
    // those before calling this.
    void PlayRound() {
        WithScoreScreen();
        BeginInGame();
        // Three kinds of cargo in unequal numbers (3, 2 and 1) give the earnings card three
        // different groups to draw.
        for (int i = 0; i < 3; ++i)
            Deliver("A", "1");
        for (int i = 0; i < 2; ++i)
            Deliver("B", "2");
        Deliver("C", "3");
        // Set after the deliveries, so whatever they do to the score, the screen counts to exactly
        // this number. The high-score tests put the same 48620 in their tables.
        stats->scoreInRound = 48620;
        stats->starsSpawnedInLevel = 9;
        stats->starsCollected = 9;
        EndOnScoreScreen();
    }
};

TEST_F(ScoreScreenPicture, TheScorePageAfterItsCount) {
    PlayRound();
    // The score's count takes 1.5 seconds by default, so three seconds leave it at its final
    // value.
    Seconds(3.0);
    ASSERT_NE(builder->quitLooks.Get(), nullptr);
    EXPECT_FALSE(builder->quitLooks->showingClaim()) << "no container waits";
    const engine::Image img = Draw("score_screen");
    // Checked before any pixel is read, because the boxes below only make sense on a picture of
    // the full width.
    ASSERT_EQ(img.width, W);
    // The score and the coins in near-white ink, on the two cards.
    EXPECT_GT(PixelsNear(img, {247, 245, 232, 255}, 180, 240, 560, 330), 300) << "the score";
    EXPECT_GT(PixelsNear(img, {247, 245, 232, 255}, 760, 430, 960, 490), 120) << "the coins earned";
    EXPECT_GT(PixelsNear(img, {199, 140, 77, 255}, 660, 260, 1060, 330), 600) << "a crate per kind of cargo";
}

/// One leaderboard's local table.
class LocalScores final : public sy::RoundHighScores {
  public:
    // Highest first: GetHighScore takes the front entry as the best, and an empty table gives 0.
    // The leaderboard number is ignored, so every leaderboard sees this one table.
    std::vector<int> scores;
    int GetHighScore(int) const override { return scores.empty() ? 0 : scores.front(); }
    void SetHighscoreFromServer(int, int) override {}
    std::vector<int> GetLocalScoreList(int) const override { return scores; }
};

TEST_F(ScoreScreenPicture, ANewHighScoreFlashesTheBestInFrenchAndAnOrdinaryRoundDoesNot) {
    // SetUp has already chosen English; the switch comes before PlayRound builds the screen.
    ASSERT_TRUE(localisation->SetLang(sy::LanguageId::French));
    auto played = std::make_shared<sy::LevelData>();
    // A level without a leaderboard is treated as a special event and shows no score, so one has
    // to be set for the high-score panel to have anything to mark.
    played->leaderboard = 3;
    level = played;
    LocalScores table;
    table.scores = {48620, 31000};  // the round's score heads the table it was just entered in
    highScores = &table;
    PlayRound();
    Seconds(3.0);
    sy::GameRewardHighScorePanel* panel = builder->highScorePanel.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->enableForHighScore.size(), 1u);
    // Asks for activeInHierarchy rather than activeSelf, so a frame switched on under a hidden
    // parent would fail here.
    EXPECT_TRUE(panel->enableForHighScore[0]->activeInHierarchy()) << "the gold frame";
    ASSERT_EQ(panel->flashForHighScore.size(), 1u);
    EXPECT_TRUE(panel->flashForHighScore[0]->isFlashing());
    const engine::Image img = Draw("score_screen_high_score_fr");
    ASSERT_EQ(img.width, W);
    const engine::Color32 gold{255, 204, 56, 255};
    EXPECT_GT(PixelsNear(img, gold, 20, 320, 440, 380), 500) << "the frame around the best";
}

TEST_F(ScoreScreenPicture, AScoreBelowTheBestMarksNothing) {
    auto played = std::make_shared<sy::LevelData>();
    played->leaderboard = 3;
    level = played;
    LocalScores table;
    // The round's 48620 is in the table but second to 60000, so being listed is not enough to
    // count as a new best.
    table.scores = {60000, 48620};
    highScores = &table;
    PlayRound();
    Seconds(3.0);
    sy::GameRewardHighScorePanel* panel = builder->highScorePanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->enableForHighScore[0]->activeSelf());
    EXPECT_FALSE(panel->flashForHighScore[0]->isFlashing());
}

TEST_F(ScoreScreenPicture, TheStarMedalsWithTheLevelJustWon) {
    // The city already has level 0 complete when the screen opens, as after a real win, while the
    // results say the win belongs to this round: 9 stars of 9 on level 0. That pair makes the
    // medal play its unlocking instead of showing an old tick.
    city->levels = {{true, 100}, {false, 0}, {false, 0}, {false, 0}};
    results = {0, 9, 9, true, true};
    PlayRound();
    view->SelectTab(true);
    // Long enough for the whole sequence: about one second of delay, a count to 100% that ends
    // near two seconds, then two more before the unlock, a little over four in all.
    Seconds(5.0);
    ASSERT_EQ(builder->medals->medals.size(), 3u);
    ASSERT_EQ(builder->medals->medals[0]->unlockState, sy::GameRewardStarMedal::UnlockState::JUST_UNLOCKED);
    const engine::Image img = Draw("score_screen_medals");
    // The won medal's and the opened medal's rings are gold; the locked one's grey.
    const engine::Color32 gold{255, 204, 56, 255};
    EXPECT_GT(PixelsNear(img, gold, 360, 260, 540, 420), 400) << "the won medal";
    EXPECT_GT(PixelsNear(img, gold, 550, 260, 730, 420), 400) << "the opened medal";
    // An upper bound rather than zero leaves room for a few goldish pixels inside the locked
    // medal's box.
    EXPECT_LT(PixelsNear(img, gold, 780, 270, 900, 410), 200) << "the locked medal";
}

TEST_F(ScoreScreenPicture, ThePagesOfARoundWithSomeStarsAgreeOnThem) {
    // Three stars of nine on a level never finished: both pages tell the same round.
    city->levels = {{false, 0}, {false, 0}, {false, 0}, {false, 0}};
    // The medals page reads these results and the score page reads the stats set below, so both
    // must say 3 of 9 for the pages to agree. PlayRound is not used here because it collects all
    // nine stars.
    results = {0, 3, 9, false, false};
    WithScoreScreen();
    BeginInGame();
    for (int i = 0; i < 3; ++i)
        Deliver("A", "1");
    stats->scoreInRound = 12400;
    stats->starsSpawnedInLevel = 9;
    stats->starsCollected = 3;
    EndOnScoreScreen();
    Seconds(3.0);
    // No pixel of this page is checked; the picture is only kept to be looked at beside the medals
    // page.
    Draw("score_screen_some_stars");
    view->SelectTab(true);
    Seconds(5.0);
    const engine::Image medals = Draw("score_screen_some_stars_medals");
    // The played medal's ring is gold for the third won, from the top clockwise, grey for the rest.
    const engine::Color32 gold{255, 204, 56, 255};
    // The two boxes sit on a ring centred near (416, 353) with a radius of about 53. A third won
    // fills 0 to 120 degrees clockwise from the top: the point at 60 degrees, near (462, 326), is
    // gold, and the one at 270 degrees, near (363, 353), is not. Each box holds 100 pixels, so 50
    // is half of it.
    EXPECT_GT(PixelsNear(medals, gold, 457, 321, 467, 331), 50) << "a sixth of the way round: won";
    EXPECT_LT(PixelsNear(medals, gold, 358, 348, 368, 358), 10) << "three quarters round: not won";
    ASSERT_FALSE(builder->medals->medals.empty());
    const auto& played = builder->medals->medals[0];
    EXPECT_EQ(played->percentDisplay->percentLabel->text(), "33%") << "the medal's share is the round's";
    EXPECT_EQ(played->percentDisplay->starCountLabel->text(), "3/9");
}

TEST_F(ScoreScreenPicture, TheQuitButtonFlashesGoldWhileAContainerWaits) {
    // Must be set before PlayRound, since the XP bar callbacks are handed to the screen only when
    // this holds a value. The first field says that a container waits.
    xpBar = FakeXPBar{true, 10};
    PlayRound();
    Seconds(3.0);
    // The flashing state and the tinted graphic are read through the two-tone type; a button of
    // another type gives null and stops the test at the next line.
    auto* quit = dynamic_cast<sy::TwoToneButton*>(view->quitButton.Get());
    ASSERT_NE(quit, nullptr);
    ASSERT_TRUE(quit->isFlashing);
    // And it reads as a claim: the boxes open on the map it goes to.
    ASSERT_NE(builder->quitLooks.Get(), nullptr);
    EXPECT_TRUE(builder->quitLooks->showingClaim());
    EXPECT_EQ(quit->gameObject().GetComponentInChildren<engine::ui::Text>()->text(), "Claim your boxes");
    // On to the gold half of the flash.
    for (int i = 0; i < 60 && quit->targetGraphic->tint() != sy::round_ui::GOLD; ++i)
        Frame();
    // The wait above gives up after 60 frames, so a button that never turns gold is still drawn
    // and then fails the colour count below.
    const engine::Image img = Draw("score_screen_quit_flashing");
    const engine::Color32 gold{255, 204, 56, 255};
    // The box holds 240 by 48, or 11520, pixels, so more than half must be gold; text and edges
    // take up the rest.
    EXPECT_GT(PixelsNear(img, gold, 670, 582, 910, 630), 6000) << "the quit button's face is gold";
    EXPECT_LT(PixelsNear(img, gold, 370, 582, 610, 630), 100) << "play again does not flash";
}

}  // namespace score_screen_picture

namespace salvage_picture {

using namespace roundscreens_test;

class CrashScreenOn final : public sy::LevelStatsScreens {
  public:
    bool CrashScreenEnabled() const override { return true; }
};

class ReadyAdverts final : public sy::economy::RewardedAdverts {
  public:
    bool IsReady(const std::string&) const override { return true; }
    // Reports that the advert started but never calls the callback, so no result arrives and the
    // offer stays open for the picture.
    bool ShowAdWithCallback(const std::string&, std::function<void(sy::economy::AdvertResult)>) override {
        return true;
    }
};

class NoAdverts final : public sy::economy::RewardedAdverts {
  public:
    bool IsReady(const std::string&) const override { return false; }
    bool ShowAdWithCallback(const std::string&, std::function<void(sy::economy::AdvertResult)>) override {
        return false;
    }
};

// Built on the plain round screens' fixture, which does not set up a language here, so each test
// loads the localisation itself and clears it at the end.
class SalvagePicture : public testing_support::OffscreenGlTest<RoundScreensTest, 1280, 720> {};

TEST_F(SalvagePicture, WithoutAnAdvertTheCrashWindowSaysSoAndHasAWayOn) {
    // The desktop never has an advert ready: the window must not ask for a video nor leave the player
    // without a button.
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    auto localisation = engine::Resources::Load<sy::Localisation>(sy::Localisation::kResourceName);
    ASSERT_TRUE(localisation);
    sy::Localisation::SetCurrentForTest(localisation);
    ASSERT_TRUE(localisation->SetLang(sy::LanguageId::English));
    CrashScreenOn crashScreen;
    // The context is given a pointer to a local object, which is why the test sets it back to null
    // before returning.
    sy::RoundContext::On(*round).SetStatsScreens(&crashScreen);
    NoAdverts adverts;
    sy::economy::Purchases purchases;
    purchases.SetAdverts(&adverts);
    sy::GameSalvageCargoWindow::Services services;
    services.stats = stats;
    services.purchases = &purchases;
    services.offeredBefore = [] { return true; };
    screens = &sy::RoundScreens::Create(round->transform(), services);
    BeginInGame();
    for (int i = 0; i < 8; ++i)
        Deliver(i % 2 ? "A" : "B", "2");
    gsm->PushState(GameState::WaitForCrash);
    Frame();
    // The reason is set before the change to the cargo count, so the screens opened by that state
    // already find a crash.
    stats->gameOverReason = sy::EndGameReason::CRASHED_TRAINS;
    gsm->ChangeState(GameState::CargoCountScreen);
    Seconds(1.0);
    ASSERT_TRUE(screens->salvage->shown());
    // Shown but not offering is the state under test: the window is up, yet with no advert ready
    // it makes no offer.
    ASSERT_FALSE(screens->salvage->offering());
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Image img =
        testing_support::DrawOverlays(*device_, 1280, 720, {0.33f, 0.52f, 0.31f, 1.0f},
                                      (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" /
                                       "roundscreens" / "salvage_no_advert.png")
                                          .string());
    ASSERT_EQ(img.width, 1280);
    // One button in the middle of the window's foot, on the window's dark red.
    int face = 0;
    for (int y = 435; y < 485; ++y)
        for (int x = 540; x < 740; ++x) {
            const engine::Color32 p = img.GetPixel(x, 719 - y);
            // Sums the three channel differences from the window's dark red and counts the pixel
            // if the total passes 90. White, for example, gives 163 + 214 + 214 = 591.
            face += std::abs(p.r - 92) + std::abs(p.g - 41) + std::abs(p.b - 41) > 90;
        }
    EXPECT_GT(face, 4000) << "the way-on button";
    sy::RoundContext::On(*round).SetStatsScreens(nullptr);
    sy::Localisation::SetCurrentForTest(nullptr);
}

TEST_F(SalvagePicture, TheSalvageOfferOverTheCountUp) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
    auto localisation = engine::Resources::Load<sy::Localisation>(sy::Localisation::kResourceName);
    ASSERT_TRUE(localisation);
    sy::Localisation::SetCurrentForTest(localisation);
    ASSERT_TRUE(localisation->SetLang(sy::LanguageId::English));
    CrashScreenOn crashScreen;
    sy::RoundContext::On(*round).SetStatsScreens(&crashScreen);
    ReadyAdverts adverts;
    sy::economy::Purchases purchases;
    // With an advert ready, the same crash as in the test above leads to the offer instead of the
    // plain way on.
    purchases.SetAdverts(&adverts);
    sy::GameSalvageCargoWindow::Services services;
    services.stats = stats;
    services.purchases = &purchases;
    services.offeredBefore = [] { return true; };
    screens = &sy::RoundScreens::Create(round->transform(), services);
    BeginInGame();
    for (int i = 0; i < 8; ++i)
        Deliver(i % 2 ? "A" : "B", "2");
    gsm->PushState(GameState::WaitForCrash);
    Frame();
    stats->gameOverReason = sy::EndGameReason::CRASHED_TRAINS;
    gsm->ChangeState(GameState::CargoCountScreen);
    Seconds(2.5);
    ASSERT_TRUE(screens->salvage->offering());
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Image img = testing_support::DrawOverlays(
        *device_, 1280, 720, {0.33f, 0.52f, 0.31f, 1.0f},
        (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "roundscreens" / "salvage_window.png")
            .string());
    ASSERT_EQ(img.width, 1280);
    // The green salvage button in the window's lower left.
    int green = 0;
    for (int y = 400; y < 470; ++y)
        for (int x = 380; x < 620; ++x) {
            const engine::Color32 p = img.GetPixel(x, 719 - y);
            // Green must be above 150, which the background's 133 does not reach, so grass showing
            // through is not taken for the button.
            green += p.g > 150 && p.r < 120 && p.b < 130;
        }
    EXPECT_GT(green, 3000) << "the salvage button";
    // Both pointers are cleared while the objects behind them still exist, so the fixture's
    // teardown and later tests do not meet them.
    sy::RoundContext::On(*round).SetStatsScreens(nullptr);
    sy::Localisation::SetCurrentForTest(nullptr);
}

}  // namespace salvage_picture
