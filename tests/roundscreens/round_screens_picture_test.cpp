// The round's screens drawn by the real renderer offscreen, kept under artefacts/roundscreens/: the HUD
// mid-round, the pause screen and the cargo count-up; the HUD and the pause screen in French and German,
// with every text inside its box; and the HUD's score read off the picture before and after a carriage
// leaves by its exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/render/assets/material.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "round/cargo/container_cargo_object.h"
#include "round/level/global_game_settings.h"
#include "round/level/level_controller.h"
#include "round/scoring/game_scoring_system.h"
#include "round_screens_fixture.h"
#include "roundscreens/hud/buttons/pause_button.h"
#include "roundscreens/hud/counters/game_score_view.h"
#include "roundscreens/hud/labels/level_label.h"
#include "roundscreens/hud/layout/hud_elements.h"
#include "roundscreens/hud/multiplier/multiplier_star_panel.h"
#include "roundscreens/postgame/post_game_cargo_unit.h"
#include "roundscreens/postgame/post_game_count_up_cargo.h"
#include "support/offscreen_gl.h"
#include "support/played_round.h"
#include "support/text_fit.h"
#include "track/track_colours.h"
#include "trains/carriage/carriage.h"
#include "trains/trains_round.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/city_location.h"

namespace {

using namespace roundscreens_test;
using engine::Color;
using sy::HUDElement;

constexpr int W = 1280;
constexpr int H = 720;
const Color GRASS{0.33f, 0.52f, 0.31f, 1.0f};

class RoundScreensPicture : public testing_support::OffscreenGlTest<RoundScreensTest, W, H> {
  protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        if (IsSkipped()) return;
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        localisation = engine::Resources::Load<sy::Localisation>(sy::Localisation::kResourceName);
        ASSERT_TRUE(localisation);
        sy::Localisation::SetCurrentForTest(localisation);
        ASSERT_TRUE(localisation->SetLang(sy::LanguageId::English));
        cargo_test::UseRows({cargo_test::Row("A", 1), cargo_test::Row("B", 2), cargo_test::Row("C", 3)});
        WithScreens();
        BeginInGame();
    }
    void TearDown() override {
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        sy::Localisation::SetCurrentForTest(nullptr);
        OffscreenGlTest::TearDown();
    }
    engine::Image Draw(const std::string& name) {
        engine::ui::Canvas::ForceUpdateCanvases();
        return testing_support::DrawOverlays(
            *device_, W, H, GRASS,
            (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" / "roundscreens" / (name + ".png"))
                .string());
    }
    /// Pixels of the labels' near-white ink in a box (from the top left, as the picture is seen).
    static int InkPixels(const engine::Image& img, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const engine::Color32 p = img.GetPixel(x, H - 1 - y);
                n += p.r > 225 && p.g > 225 && p.b > 200 ? 1 : 0;
            }
        }
        return n;
    }
    /// A carriage leaves by its exit with the round's score at `score`.
    void ScoredExit(int score) {
        stats->scoreInRound = score;
        engine::GameObject& go = engine::GameObject::Create("Carriage");
        go.SetActive(false);
        sy::Carriage& carriage = go.AddComponent<sy::Carriage>();
        testing_support::PlayedRound().parts.OnCarriageExited.Invoke(carriage);
    }

    std::shared_ptr<sy::Localisation> localisation;
};

TEST_F(RoundScreensPicture, TheHudMidRound) {
    screens->hudElements->ActivateHUDItems(HUDElement::SCORE | HUDElement::STAR_COUNT |
                                           HUDElement::MULTIPLIER | HUDElement::PICKUP_COUNT);
    sy::economy::CurrencyManager::Instance().GiveCurrency(sy::economy::Currency("RocketBoosters"), 3);
    Seconds(12.0);
    ScoredExit(1250);
    sy::GameScoringSystem::OnMultiplierUpdated.Invoke(3, 1);
    stats->starsCollected = 7;
    screens->stars->ShowStars();
    screens->stars->circleFill->SetFillAmount(2.0f / 3.0f);
    Seconds(1.0);
    EXPECT_EQ(screens->scoreLabel->text(), "1,250");
    EXPECT_TRUE(screens->timeLabel->text() == "47" || screens->timeLabel->text() == "48")
        << screens->timeLabel->text() << ": 13 s into a 60 s round";
    const engine::Image img = Draw("hud_mid_round");
    ASSERT_EQ(img.width, W);
    EXPECT_GT(InkPixels(img, 20, 15, 95, 90), 200) << "the pause button's strokes";
    EXPECT_GT(InkPixels(img, 560, 15, 780, 80), 150) << "the score";
}

TEST_F(RoundScreensPicture, TheScoreOnTheHudChangesAfterAScoredExit) {
    screens->hudElements->ActivateHUDItems(HUDElement::SCORE | HUDElement::STAR_COUNT);
    Seconds(0.5);
    const engine::Image before = Draw("hud_score_before");
    ScoredExit(48620);
    Seconds(0.6);
    const engine::Image after = Draw("hud_score_after");
    ASSERT_EQ(before.width, W);
    // The score's own area: the value right of the caption in the top centre panel.
    const int was = InkPixels(before, 640, 15, 780, 80);
    const int now = InkPixels(after, 640, 15, 780, 80);
    std::printf("score ink: %d before, %d after\n", was, now);
    EXPECT_GT(now, was * 3) << "\"0\" became \"48,620\"";
    int changed = 0;
    for (int y = 15; y < 80; ++y)
        for (int x = 500; x < 780; ++x)
            changed += before.GetPixel(x, H - 1 - y).r != after.GetPixel(x, H - 1 - y).r ? 1 : 0;
    EXPECT_GT(changed, 300);
}

TEST_F(RoundScreensPicture, ThePauseScreen) {
    Seconds(3.0);
    screens->pauseButton->OnClicked();
    Seconds(0.3);  // the buttons have taken their colours
    ASSERT_EQ(gsm->CurrentState(), GameState::Pause);
    const engine::Image img = Draw("pause");
    ASSERT_EQ(img.width, W);
    EXPECT_GT(InkPixels(img, 470, 200, 810, 270), 300) << "the title";
    // The green resume button in the panel's upper half.
    int green = 0;
    for (int y = 300; y < 340; ++y)
        for (int x = 500; x < 780; ++x) {
            const engine::Color32 p = img.GetPixel(x, H - 1 - y);
            green += p.g > 150 && p.r < 120 ? 1 : 0;
        }
    EXPECT_GT(green, 2000);
}

TEST_F(RoundScreensPicture, TheCargoCountUp) {
    SetBalance("Coins", 1200);
    const char* destinations[] = {"1", "2", "3", "4", "5", "6", "7", "*"};
    for (int i = 0; i < 22; ++i)
        Deliver(i % 5 == 0 ? "C" : i % 3 == 0 ? "B" : "A", destinations[i % 8]);
    stats->cargoStats.CollectedCargo(sy::cargo::Make("B"), sy::Destination("3"));
    stats->cargoStats.CrashCargo(0.0f, nullptr);
    EndRound();
    Seconds(1.6);  // the grids have filled; the first pass is under way
    const engine::Image img = Draw("count_up");
    ASSERT_EQ(img.width, W);
    EXPECT_EQ(screens->countUp->leftAttachPoints().size(), 23u);
    EXPECT_GT(InkPixels(img, 400, 150, 880, 200), 300) << "the title";
    Seconds(2.0);
    Draw("count_up_collecting");
}

TEST_F(RoundScreensPicture, TheHudAndPauseInFrenchAndGermanKeepTheirTextsInside) {
    // A round in the city with the longest name in German, every HUD item on. The label shows the level
    // played, counted from 1.
    const std::shared_ptr<sy::CityLocation> city = sy::CityLocation::LoadCity("Copenhagen");
    ASSERT_TRUE(city);
    sy::LevelLaunchConfig config;
    config.SetLocation(city);
    sy::LevelController::SetStaticLaunchConfiguration(config);
    screens->hudElements->ActivateHUDItems(HUDElement::SCORE | HUDElement::STAR_COUNT |
                                           HUDElement::MULTIPLIER | HUDElement::COINS_COLLECTED |
                                           HUDElement::CARGO_COUNT | HUDElement::PICKUP_COUNT |
                                           HUDElement::CRASH_MULTIPLIER | HUDElement::GOAL_PROGRESS);
    ScoredExit(48620);
    sy::GameScoringSystem::OnMultiplierUpdated.Invoke(3, 1);
    const struct {
        sy::LanguageId language;
        const char* suffix;
        const char* cityLevel;
    } languages[] = {{sy::LanguageId::French, "fr", "Copenhague - Niveau 1"},
                     {sy::LanguageId::German, "de", "Kopenhagen - Stufe 1"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.suffix);
        ASSERT_TRUE(localisation->SetLang(l.language));
        Seconds(1.0);
        auto* level = engine::FindObjectOfType<sy::LevelLabel>();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->label.Get()->text(), l.cityLevel) << "refreshed on the language change";
        const engine::Image hud = Draw(std::string("hud_") + l.suffix);
        ASSERT_EQ(hud.width, W);
        const std::vector<std::string> inHud = testing_support::OverflowingTexts(screens->gameObject());
        EXPECT_TRUE(inHud.empty()) << testing_support::JoinLines(inHud);

        screens->pauseButton->OnClicked();
        Seconds(0.3);
        ASSERT_EQ(gsm->CurrentState(), GameState::Pause);
        Draw(std::string("pause_") + l.suffix);
        const std::vector<std::string> inPause = testing_support::OverflowingTexts(screens->gameObject());
        EXPECT_TRUE(inPause.empty()) << testing_support::JoinLines(inPause);
        screens->resumeButton->onClick.Invoke();
        Seconds(0.5);
        ASSERT_EQ(gsm->CurrentState(), GameState::Game);
    }
}

}  // namespace

namespace {

// A crash ended the round after deliveries: half the delivered units are lost and listed on the right.
// Kept as artefacts/roundscreens/count_up_after_crash.png. The chips wear the colours of the round's own
// exit signs.
TEST_F(RoundScreensPicture, TheCargoCountUpAfterACrash) {
    const char* destinations[] = {"1", "2", "3", "4", "5"};
    for (int i = 0; i < 12; ++i)
        Deliver(i % 4 == 0 ? "B" : "A", destinations[i % 5]);
    stats->cargoStats.CrashCargo(0.5f, nullptr);
    EndRound();
    Seconds(1.6);
    const engine::Image img = Draw("count_up_after_crash");
    ASSERT_EQ(img.width, W);
    EXPECT_GT(InkPixels(img, 400, 150, 880, 200), 300) << "the title";

    // The game's settings are read once per process: run after a test with settings of its own, they name no
    // table and the chips keep their fixed colours.
    const std::string& path = sy::GlobalGameSettings::Settings().trackColourData;
    if (path.empty()) GTEST_SKIP() << "this process read settings that name no track colour table";
    auto table = engine::Resources::Load<sy::TrackColours>(path);
    ASSERT_NE(table, nullptr);
    for (const char* d : destinations) {
        const auto sign =
            table->GetMaterialForObject(sy::TrackColours::Model::ExitPlatform, sy::Destination(d));
        ASSERT_NE(sign, nullptr) << d;
        EXPECT_EQ(sy::PostGameCargoUnit::DestinationColour(sy::Destination(d)), sign->color()) << d;
    }
}

}  // namespace
