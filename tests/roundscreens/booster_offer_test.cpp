// The rocket booster offer in the crash window of a round that trains crashed to an end: it comes out on the
// count-up for a player short of boosters (even when no salvage advert is ready), says what the boosters
// cost, and a press buys them once: the coins go, the boosters come, the offer goes. A round that ended
// otherwise, a player holding boosters, and a salvage answered make it go. Drawn in English and German, kept
// as artefacts/roundscreens/booster_offer_<language>.png, every text inside its box.
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/purchase/purchase_price.h"
#include "economy/purchase/purchases.h"
#include "economy/purchase/rewarded_adverts.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/touch_input_module.h"
#include "engine/ui/text/text.h"
#include "round/scoring/level_stats_services.h"
#include "round_screens_fixture.h"
#include "roundscreens/postgame/game_salvage_cargo_window.h"
#include "roundscreens/postgame/purchase_button_boosters_ingame.h"
#include "support/offscreen_gl.h"
#include "support/text_fit.h"
#include "ui/localisation/language/localisation.h"

namespace booster_offer_test {

using namespace roundscreens_test;
using sy::economy::AdvertResult;

class BoosterCrashScreenOn final : public sy::LevelStatsScreens {
  public:
    bool CrashScreenEnabled() const override { return true; }
};

class BoosterAdverts final : public sy::economy::RewardedAdverts {
  public:
    bool ready = false;
    std::function<void(AdvertResult)> pending;
    bool IsReady(const std::string&) const override { return ready; }
    bool ShowAdWithCallback(const std::string&, std::function<void(AdvertResult)> done) override {
        pending = std::move(done);
        return true;
    }
};

class BoosterOfferTest : public RoundScreensTest {
  protected:
    void SetUp() override {
        RoundScreensTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        localisation = engine::Resources::Load<sy::Localisation>(sy::Localisation::kResourceName);
        ASSERT_TRUE(localisation);
        sy::Localisation::SetCurrentForTest(localisation);
        ASSERT_TRUE(localisation->SetLang(sy::LanguageId::English));
        sy::economy::PurchasePrice::ResetForTest();
        // Taps reach the screens as a player's do: through the event system and the canvas's raycaster.
        engine::Input::Reset();
        engine::GameObject& events = engine::GameObject::Create("EventSystem");
        events.AddComponent<engine::ui::TouchInputModule>();
        events.AddComponent<engine::ui::EventSystem>();
        sy::RoundContext::On(*round).SetStatsScreens(&crashScreen);
        SetBalance("Coins", 1000);
        SetBalance("RocketBoosters", 0);
        sy::GameSalvageCargoWindow::Services services;
        services.stats = stats;
        purchases.SetAdverts(&adverts);
        services.purchases = &purchases;
        services.offeredBefore = [] { return true; };
        screens = &sy::RoundScreens::Create(round->transform(), services);
        BeginInGame();
        for (int i = 0; i < 6; ++i)
            Deliver("B", "2");
    }
    void TearDown() override {
        sy::RoundContext::On(*round).SetStatsScreens(nullptr);
        sy::Localisation::SetCurrentForTest(nullptr);
        engine::Input::Reset();
        RoundScreensTest::TearDown();
    }
    void EndBy(sy::EndGameReason reason) {
        if (reason == sy::EndGameReason::CRASHED_TRAINS) {
            gsm->PushState(GameState::WaitForCrash);
            Frame();
        }
        stats->gameOverReason = reason;
        gsm->ChangeState(GameState::CargoCountScreen);
        Frame();
        ASSERT_EQ(gsm->CurrentState(), GameState::CargoCountScreen);
    }
    sy::PurchaseButtonBoostersIngame& offer() { return *screens->boosterOffer; }
    /// A tap of the primary pointer on the offer's middle, as a player makes it (two frames).
    void Tap() {
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto corners = engine::ui::RectTransform::Of(offer().gameObject()).GetWorldCorners();
        const engine::Vector2 at =
            engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
        engine::Input::QueueMouseMove(at);
        engine::Input::QueueMouseButton(0, true, at);
        Frame();
        engine::Input::QueueMouseButton(0, false, at);
        Frame();
    }
    engine::ui::Button& face() { return *offer().gameObject().GetComponent<engine::ui::Button>(); }

    BoosterCrashScreenOn crashScreen;
    BoosterAdverts adverts;
    sy::economy::Purchases purchases;
    std::shared_ptr<sy::Localisation> localisation;
};

TEST_F(BoosterOfferTest, ACrashedRoundOffersBoostersWithTheirPriceAndBuysThemOnce) {
    ASSERT_NE(screens->boosterOffer.Get(), nullptr)
        << "the shipped booster item is placed in the crash window";
    EXPECT_FALSE(offer().shown()) << "nothing is offered while trains run";
    EndBy(sy::EndGameReason::CRASHED_TRAINS);
    ASSERT_TRUE(offer().shown()) << "no advert is ready, and the offer still comes out";
    EXPECT_TRUE(face().interactable());
    EXPECT_EQ(offer().priceLabel->text(), "3 rocket boosters for 300 coins");
    // Two quick taps: one purchase, after which the player holds boosters and the offer goes.
    Seconds(0.5);                                  // faded in
    const std::int64_t before = Balance("Coins");  // the count-up banks the round's coins meanwhile
    Tap();
    Tap();
    EXPECT_LE(Balance("Coins"), before - 300 + 12);
    EXPECT_GE(Balance("Coins"), before - 300);
    EXPECT_EQ(Balance("RocketBoosters"), 3);
    EXPECT_FALSE(offer().shown());
    EXPECT_FALSE(face().interactable());
}

TEST_F(BoosterOfferTest, APriceThePlayerCannotPayChangesNothing) {
    SetBalance("Coins", 100);
    EndBy(sy::EndGameReason::CRASHED_TRAINS);
    ASSERT_TRUE(offer().shown());
    Seconds(0.5);
    // Its foot shows how far the coins go towards 300, the landed fill easing up to it.
    const std::int64_t before = Balance("Coins");
    EXPECT_LT(before, 300);
    offer().RefreshFill();
    EXPECT_NEAR(offer().realValueSlider->value(), static_cast<float>(before) / 300.0f, 1e-3f);
    EXPECT_GT(offer().tempValueSlider->value(), 0.1f);
    Tap();
    EXPECT_GE(Balance("Coins"), before);
    EXPECT_EQ(Balance("RocketBoosters"), 0);
    EXPECT_TRUE(offer().shown()) << "still offered: nothing was bought";
}

TEST_F(BoosterOfferTest, NoOfferAfterARoundThatRanOutOfTimeOrForAPlayerWithBoosters) {
    EndBy(sy::EndGameReason::TIME_UP);
    EXPECT_FALSE(offer().shown());
    EXPECT_FALSE(offer().canShowPurchaseButton());

    SetBalance("RocketBoosters", 5);
    offer().OnGameStateChanged(GameState::CargoCountScreen);
    stats->gameOverReason = sy::EndGameReason::CRASHED_TRAINS;
    offer().OnGameStateChanged(GameState::CargoCountScreen);
    EXPECT_TRUE(offer().canShowPurchaseButton());
    EXPECT_FALSE(offer().shown()) << "holding more than two boosters";
}

TEST_F(BoosterOfferTest, TheOfferGoesWhenTheSalvageIsAnsweredOrTheCountUpMovesOn) {
    adverts.ready = true;
    EndBy(sy::EndGameReason::CRASHED_TRAINS);
    ASSERT_TRUE(screens->salvage->offering());
    ASSERT_TRUE(offer().shown());
    screens->salvage->skipButton->onClick.Invoke();
    EXPECT_FALSE(offer().shown());

    offer().OnGameStateChanged(GameState::CargoCountScreen);
    ASSERT_TRUE(offer().shown());
    ASSERT_TRUE(RunUntil(GameState::ScoreScreen, 15.0));
    EXPECT_FALSE(offer().shown());
}

// Real GL, offscreen: the crash window with the offer, in English and German.
constexpr int W = 1280;
constexpr int H = 720;

class BoosterOfferPicture : public testing_support::OffscreenGlTest<BoosterOfferTest, W, H> {};

TEST_F(BoosterOfferPicture, TheCrashWindowWithTheOfferInEnglishAndGerman) {
    EndBy(sy::EndGameReason::CRASHED_TRAINS);
    Seconds(0.5);
    ASSERT_TRUE(offer().shown());
    for (const auto& [language, suffix] :
         {std::pair{sy::LanguageId::English, "english"}, std::pair{sy::LanguageId::German, "german"}}) {
        ASSERT_TRUE(localisation->SetLang(language));
        offer().CheckVisibility();  // the price text in the new language
        Frame(2);
        engine::ui::Canvas::ForceUpdateCanvases();
        const engine::Image img =
            testing_support::DrawOverlays(*device_, W, H, engine::Color(0.33f, 0.52f, 0.31f, 1.0f),
                                          (std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts" /
                                           "roundscreens" / (std::string("booster_offer_") + suffix + ".png"))
                                              .string());
        EXPECT_EQ(img.width, W);
        const std::vector<std::string> overflowing =
            testing_support::OverflowingTexts(screens->salvage->gameObject());
        EXPECT_TRUE(overflowing.empty()) << testing_support::JoinLines(overflowing);
    }
    EXPECT_EQ(offer().priceLabel->text(), "3 Raketen für 300 Münzen");
}

}  // namespace booster_offer_test
