// The world map's promotion slot: the weighted pick among the buttons that may show, the empty slot, the
// tutorial steps a button waits for, a button shown twice, and the event button's rewriting of its time.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/object/game_object.h"
#include "presentation/map/promo/ui_promo_area.h"
#include "presentation/map/promo/ui_promo_button.h"
#include "presentation/map/promo/ui_promo_button_event_active.h"
#include "support/engine_fixture.h"

namespace {

using sy::UIPromoArea;
using sy::UIPromoButton;
using Type = UIPromoArea::ButtonTypes;

// Counts the calls of the hook. The override does not call the base version, so a button of this
// type does nothing else when announced.
class CountingButton : public UIPromoButton {
  public:
    void OnWillShow() override { ++willShow; }
    int willShow = 0;
};

// Each test fills slots through Button, sets the weights it needs and asks the area to pick. The
// slots and weights are separate: a weight may name a kind that has no button.
class PromoAreaTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        area = &engine::GameObject::Create("Promo").AddComponent<UIPromoArea>();
        // The slots are indexed by the numeric value of ButtonTypes, and Button writes to them
        // without a bounds check, so a type used in these tests must have a value below 9.
        area->buttons.resize(9);
    }
    // Puts a new button of class T in the slot of its type, as a child of the area. It starts
    // hidden, so a button seen active later was shown after this call.
    template <typename T>
    T& Button(Type type) {
        engine::GameObject& go = engine::GameObject::Create("Button", &area->transform());
        auto& b = go.AddComponent<T>();
        go.SetActive(false);
        area->buttons[static_cast<std::size_t>(type)] = b;
        return b;
    }
    UIPromoArea* area = nullptr;
};

TEST_F(PromoAreaTest, WithNoEventRunningTheShareButtonIsAlwaysTheOneShown) {
    auto& share = Button<sy::UIPromoButton_ShareMap>(Type::SHARE_MAP);
    auto& event = Button<sy::UIPromoButton_EventActive>(Type::EVENT_RUNNING);  // no remote sync: not showable
    area->weightings.Add(Type::SHARE_MAP, 1.0f);
    area->weightings.Add(Type::EVENT_RUNNING, 1.0f);
    // The weights are equal, so if the event button took part, twenty picks in a row for sharing
    // would have a chance of about one in a million.
    for (int i = 0; i < 20; ++i) {
        area->CheckWhichButtonToDisplay();
        ASSERT_EQ(area->shownType(), Type::SHARE_MAP);
        EXPECT_TRUE(share.gameObject().activeSelf());
        EXPECT_FALSE(event.gameObject().activeSelf());
    }
}

TEST_F(PromoAreaTest, WhenNothingIsAllowedEverySlotButtonIsHidden) {
    auto& share = Button<sy::UIPromoButton_ShareMap>(Type::SHARE_MAP);
    // Active beforehand, since a button from Button starts hidden and the check below would pass
    // even if the area hid nothing.
    share.gameObject().SetActive(true);
    share.canWriteShareFile = [] { return false; };
    area->weightings.Add(Type::SHARE_MAP, 1.0f);
    area->weightings.Add(Type::FREE_COINS, 3.0f);  // no button of that kind: never allowed
    area->CheckWhichButtonToDisplay();
    EXPECT_EQ(area->shownType(), Type::NONE);
    EXPECT_FALSE(share.gameObject().activeSelf());
}

TEST_F(PromoAreaTest, AWeightOnNoneLeavesTheSlotEmptyWithItsChance) {
    auto& tiles = Button<sy::UIPromoButton_BuyTiles>(Type::BUY_TILES);
    area->weightings.Add(Type::NONE, 1.0f);
    area->weightings.Add(Type::BUY_TILES, 1.0f);
    int empty = 0;
    for (int i = 0; i < 200; ++i) {
        area->CheckWhichButtonToDisplay();
        if (area->shownType() == Type::NONE) {
            ++empty;
            EXPECT_FALSE(tiles.gameObject().activeSelf());
        }
    }
    // An even chance over 200 picks gives 100 empty ones on average, with a standard deviation of
    // about 7. Limits 50 away on either side practically never fail by luck, yet catch a weight on
    // NONE that is ignored or always wins.
    EXPECT_GT(empty, 50);
    EXPECT_LT(empty, 150);
}

TEST_F(PromoAreaTest, AButtonWaitingForTutorialStepsIsNeverPicked) {
    auto& tiles = Button<sy::UIPromoButton_BuyTiles>(Type::BUY_TILES);
    tiles.requiredTutorialFlags = static_cast<sy::TutorialCompleteFlags>(4);
    auto& share = Button<sy::UIPromoButton_ShareMap>(Type::SHARE_MAP);
    // If the waiting button were weighed at all, it would win 100 of 100.01 parts, nearly every
    // pick. Twenty picks for the other show that it is left out before the draw.
    area->weightings.Add(Type::BUY_TILES, 100.0f);
    area->weightings.Add(Type::SHARE_MAP, 0.01f);
    for (int i = 0; i < 20; ++i) {
        area->CheckWhichButtonToDisplay();
        ASSERT_EQ(area->shownType(), Type::SHARE_MAP);
    }
    EXPECT_FALSE(tiles.gameObject().activeSelf());
    EXPECT_TRUE(share.gameObject().activeSelf());
}

// The count goes 1, 1, 2: the second Show finds the button active and skips the hook, and Hide
// makes the next Show count again.
TEST_F(PromoAreaTest, ShowingAVisibleButtonDoesNotAnnounceItAgain) {
    auto& b = Button<CountingButton>(Type::BUY_TILES);
    b.Show();
    b.Show();
    EXPECT_EQ(b.willShow, 1);
    b.Hide();
    b.Show();
    EXPECT_EQ(b.willShow, 2);
}

TEST_F(PromoAreaTest, IndependentButtonsShowEachByItsOwnCondition) {
    auto& on =
        engine::GameObject::Create("On", &area->transform()).AddComponent<sy::UIPromoButton_BuyTiles>();
    auto& off =
        engine::GameObject::Create("Off", &area->transform()).AddComponent<sy::UIPromoButton_BuyTiles>();
    // Each button starts in the state opposite to the one expected, this one hidden and the other
    // active, so both checks need the area to have acted.
    on.gameObject().SetActive(false);
    off.requiredTutorialFlags = static_cast<sy::TutorialCompleteFlags>(2);
    area->independentButtons = {on, off};
    eng().Frame(1.0 / 60.0);  // the area's first frame
    EXPECT_TRUE(on.gameObject().activeSelf());
    EXPECT_FALSE(off.gameObject().activeSelf());
}

// The long span is 76 h 30 min 30 s: one second less stays in minute 30, 61 seconds less falls in
// minute 29. The short one is 40 min 30.5 s: one second less turns 30 into 29, while 200 ms less
// leaves 30.3, still second 30. Starting mid-minute and mid-second keeps the small steps from
// crossing a boundary.
TEST(PromoEventButtonTest, TheTimeLeftIsRewrittenOncePerMinuteOverAnHourAndPerSecondUnder) {
    using namespace std::chrono;
    using sy::UIPromoButton_EventActive;
    const auto at = [](auto d) { return duration_cast<sy::TimeSpan>(d); };
    const auto long_ = at(hours(24 * 3 + 4) + minutes(30) + seconds(30));
    EXPECT_FALSE(UIPromoButton_EventActive::WouldTextChange(long_, long_ - at(seconds(1))));
    EXPECT_TRUE(UIPromoButton_EventActive::WouldTextChange(long_, long_ - at(seconds(61))));
    const auto short_ = at(minutes(40) + milliseconds(30500));
    EXPECT_TRUE(UIPromoButton_EventActive::WouldTextChange(short_, short_ - at(seconds(1))));
    EXPECT_FALSE(UIPromoButton_EventActive::WouldTextChange(short_, short_ - at(milliseconds(200))));
}

}  // namespace
