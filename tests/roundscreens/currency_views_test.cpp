// The HUD's cargo count with its lost-cargo box, the round's coins and the crash multiplier.
#include <gtest/gtest.h>

#include <string>

#include "economy/currency/currency.h"
#include "economy/currency/currency_collection_animation.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo_delivery_manager.h"
#include "round/level/level_controller.h"
#include "round_screens_fixture.h"
#include "roundscreens/hud/counters/cargo_collected_view.h"
#include "roundscreens/hud/counters/coins_collected_view.h"
#include "roundscreens/hud/layout/hud_elements.h"
#include "roundscreens/hud/multiplier/crash_multiplier_view.h"
#include "support/played_round.h"
#include "trains/components/crash/crash_counting.h"
#include "trains/trains_moving_events.h"
#include "trains/trains_round.h"

namespace {

using namespace roundscreens_test;
using sy::HUDElement;

// Plays deliveries, crash losses and multiplier changes into the HUD's counters and reads back
// their labels. The views are driven by events but take their numbers from the round's statistics,
// so a test changes the statistics first, raises the event and then steps frames for the delayed
// read or the tween. The fixture turns on the three items under test, and a later ActivateHUDItems
// call replaces that set rather than adding to it.
class CurrencyViewsTest : public RoundScreensTest {
  protected:
    void SetUp() override {
        RoundScreensTest::SetUp();
        // The launch configuration names A as the round's cargo, the kind the cargo view counts.
        // It has to be in place before the screens are built and the round begins.
        sy::LevelLaunchConfig config;
        config.AssignCargo(sy::cargo::Make("A"));
        sy::LevelController::SetStaticLaunchConfiguration(config);
        WithScreens();
        BeginInGame();
        screens->hudElements->ActivateHUDItems(HUDElement::CARGO_COUNT | HUDElement::COINS_COLLECTED |
                                               HUDElement::CRASH_MULTIPLIER);
        Frame();
    }
    void TearDown() override {
        // The configuration is static and would otherwise carry over into the next test.
        sy::LevelController::SetStaticLaunchConfiguration(std::nullopt);
        RoundScreensTest::TearDown();
    }
    sy::CargoCollectedView& cargo() { return *screens->cargo; }
    std::string cargoText() { return cargo().valueLabel->text(); }
    engine::ui::RectTransform& box() { return *cargo().lostCargoDisplay; }
    // Deliver fills the statistics and the event tells the view. The order matters because the
    // view reads the statistics after the event; Deliver alone does not set off the collect
    // trigger.
    void Delivered(const std::string& kind) {
        Deliver(kind, "North");
        sy::CargoDeliveryManager::OnCargoSuccessfullyDelivered.Invoke(sy::cargo::Make(kind),
                                                                      sy::Destination("North"));
    }
};

TEST_F(CurrencyViewsTest, TheCargoViewIsTheScenesOneAndShownByItsFlag) {
    EXPECT_EQ(sy::CargoCollectedView::Current(), &cargo());
    EXPECT_TRUE(cargo().gameObject().activeSelf());
    EXPECT_TRUE(screens->coinsCollected->gameObject().activeSelf());
    // SCORE alone is the complete new set, so the three items switched on in SetUp are hidden
    // without being named.
    screens->hudElements->ActivateHUDItems(HUDElement::SCORE);
    EXPECT_FALSE(cargo().gameObject().activeSelf());
    EXPECT_FALSE(screens->coinsCollected->gameObject().activeSelf());
    EXPECT_FALSE(screens->crashMultiplier->gameObject().activeSelf());
}

TEST_F(CurrencyViewsTest, ADeliveryOfTheRoundsCargoRaisesTheCountAFrameLater) {
    EXPECT_EQ(cargoText(), "0");
    Delivered("A");
    EXPECT_EQ(cargo().collectTriggers(), 1);
    EXPECT_EQ(cargoText(), "0");  // the statistics are read a frame after the event
    Frame(2);
    EXPECT_EQ(cargoText(), "1");
    // Another kind plays the collect trigger but is not counted; units lost in a crash still count.
    Delivered("B");
    Delivered("A");
    // One of the two delivered A units is marked lost, yet the count stays 2; the triggers come to
    // 3 because the B delivery plays one too.
    stats->cargoStats.Get(sy::cargo::Make("A")).LostCargoDueToCrash(1);
    sy::RoundContext::On(*round).cargo().OnCargoReset.Invoke();
    Frame(2);
    EXPECT_EQ(cargo().collectTriggers(), 3);
    EXPECT_EQ(cargoText(), "2");
}

TEST_F(CurrencyViewsTest, TheLostCargoBoxOpensOnLossAndClosesAfterItsTween) {
    EXPECT_FALSE(box().gameObject().activeSelf());
    // A negative loss neither opens the box nor is stored: the count stays at 0, not -3.
    cargo().UpdateLostCargoCount(-3);
    EXPECT_FALSE(box().gameObject().activeSelf());
    EXPECT_EQ(cargo().lostCargo(), 0);

    cargo().UpdateLostCargoCount(2);
    EXPECT_TRUE(box().gameObject().activeSelf());
    EXPECT_EQ(cargo().lostCargo(), 2);
    Seconds(0.5);
    // The tween lasts about a second, so at 0.5 s the height must be clearly away from both ends;
    // at 1.1 s it has to equal the open height exactly.
    EXPECT_GT(box().sizeDelta().y, 5.0f);
    EXPECT_LT(box().sizeDelta().y, cargo().lostCargoHeightOpen - 5.0f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(box().sizeDelta().y, cargo().lostCargoHeightOpen);

    // A salvaged unit arriving takes one off; the end of the salvage closes the box.
    cargo().HandleCargoArrived();
    EXPECT_EQ(cargo().lostCargo(), 1);
    EXPECT_TRUE(cargo().lostCargoBoxOpen());
    testing_support::PlayedRound().moving.OnCargoSalvageFinished.Invoke(
        sy::CargoSalvageResult::CONTINUE_ROUND);
    // The count and the open flag change at once, while the object stays active until the closing
    // tween ends; 0.5 s is too early for that and 1.1 s is enough.
    EXPECT_EQ(cargo().lostCargo(), 0);
    EXPECT_FALSE(cargo().lostCargoBoxOpen());
    Seconds(0.5);
    EXPECT_TRUE(box().gameObject().activeSelf());  // still closing
    Seconds(0.6);
    EXPECT_FALSE(box().gameObject().activeSelf());
    EXPECT_FLOAT_EQ(box().sizeDelta().y, cargo().lostCargoHeightClosed);
}

TEST_F(CurrencyViewsTest, TheCoinsCountUpWhenAFlyInLands) {
    // Neither kind is the round's cargo A, and still the two deliveries are worth five coins
    // together.
    Deliver("B", "North");
    Deliver("C", "North");
    Seconds(1);
    EXPECT_EQ(screens->coinsCollected->label->text(), "0");  // nothing has landed yet
    // The end of the collection animation is what starts the count; the coins already stand in the
    // statistics before it.
    sy::economy::CurrencyCollectionAnimation::OnCurrencyCollectionAnimationFinished.Invoke(
        sy::CurrencyQueueID::NONE, sy::economy::Currency(sy::economy::Currency::COINS));
    Frame();
    const int early = std::stoi(screens->coinsCollected->label->text());
    // The first frame must already have moved off 0 without jumping to the full 5.
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 5);
    Seconds(0.5);  // one second of counting at twice the speed
    EXPECT_EQ(screens->coinsCollected->label->text(), "5");
}

TEST_F(CurrencyViewsTest, TheCrashMultiplierStepsOnlyOnANewValue) {
    sy::CrashMultiplierView& view = *screens->crashMultiplier;
    EXPECT_EQ(view.multiplierLabel->text(), "x1");
    const int before = view.steps();
    testing_support::PlayedRound().crashes.OnMultiplierChanged.Invoke(3);
    EXPECT_EQ(view.multiplierLabel->text(), "x3");
    EXPECT_EQ(view.steps(), before + 1);
    // A marker in place of x3: if the repeated value were drawn again, the label would read x3 and
    // the redraw could be told apart.
    view.multiplierLabel->SetText("untouched");
    testing_support::PlayedRound().crashes.OnMultiplierChanged.Invoke(3);
    EXPECT_EQ(view.multiplierLabel->text(), "untouched");
    EXPECT_EQ(view.steps(), before + 1);
    // Hidden, it no longer listens.
    screens->hudElements->ActivateHUDItems(HUDElement::SCORE);
    // Hiding the item ends its listening, so the 4 is missed and the stored value stays 3.
    testing_support::PlayedRound().crashes.OnMultiplierChanged.Invoke(4);
    EXPECT_EQ(view.currentValue, 3);
}

}  // namespace
