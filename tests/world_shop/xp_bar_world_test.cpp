// The map's XP bar and daily gift in the shipped World scene: the bar shows on the browsed map with the
// landed coins against its container's price, fills when coins come, pulses full, plays its reward whose
// event buys the container into the row beside it (the price taken and the container queued in the
// save), and rests again; the gift button hands out its coins once, then counts down to the next gift on a
// fake clock and offers it again when the wait is over.
#include <gtest/gtest.h>

#include "core/time/zintu_time.h"
#include "core/time/zintu_time_manual_clock.h"
#include "economy/currency/currency_manager.h"
#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/purchase/time_limited_purchase_button.h"
#include "economy/screens/shop/shop_widgets.h"
#include "economy/shop/queued_container_display.h"
#include "economy/shop/tabbed_shop_item_data.h"
#include "engine/anim/animator.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "mapscreens/widgets/xp_bar_screen.h"
#include "ui/controls/two_tone_button.h"
#include "ui/localisation/language/localisation.h"
#include "ui/tweens/ui_show_hide_tween.h"
#include "world_shop_fixture.h"

namespace world_shop_test {
namespace {

using sy::economy::AutoPurchaseXPBar;
using State = AutoPurchaseXPBar::State;

class XPBarWorldTest : public WorldShopTest {
  protected:
    static sy::XPBarScreen* Screen() { return engine::FindObjectOfType<sy::XPBarScreen>(); }
    static std::string TextAt(const engine::Component& root, const char* path) {
        const engine::Transform* t = root.transform().Find(path);
        const engine::ui::Text* text = t ? t->gameObject().GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }
};

TEST_F(XPBarWorldTest, TheBarFillsWithCoinsAndBuysItsContainerIntoTheRowAndTheSave) {
    OpenWorldForShopping();
    sy::XPBarScreen* screen = Screen();
    ASSERT_NE(screen, nullptr) << "the World scene places the XP bar";
    AutoPurchaseXPBar& bar = *screen->bar();
    ASSERT_TRUE(FrameUntil([&] { return bar.IsShowing(); }, 2.0f)) << "out on the browsed map";
    Frame(30);  // slid in, the fill and the count arrived
    EXPECT_EQ(bar.currentState(), State::IDLE);
    EXPECT_EQ(TextAt(bar, "Track/Value"), "500");
    EXPECT_EQ(TextAt(bar, "Track/Max"), "1000");
    const auto* fill = bar.transform().Find("Track/Current")->gameObject().GetComponent<engine::ui::Image>();
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f) << "500 of 1000 coins";
    Draw("xp_bar_map_half");

    // 600 more: affordable, the bar waits to fill, pulses full, then its reward's event buys.
    std::vector<State> changes;
    engine::Subscription seen =
        AutoPurchaseXPBar::OnXPBarChangedState.Subscribe([&](State s) { changes.push_back(s); });
    sy::economy::CurrencyManager::Instance().GiveCurrency(sy::economy::Currency::Coins(), 600);
    ASSERT_TRUE(FrameUntil([&] { return bar.currentState() == State::WAITING_TO_FILL; }, 1.0f));
    EXPECT_TRUE(bar.animator->GetBool("Full")) << "the full bar's pulse";
    ASSERT_TRUE(FrameUntil([&] { return bar.currentState() == State::GETTING_CONTAINER; }, 3.0f));
    EXPECT_EQ(Save()->GetBalance("Coins"), 1100) << "nothing is taken before the reward's event";
    ASSERT_TRUE(FrameUntil([&] { return Save()->GetBalance("Coins") == 100; }, 2.0f))
        << "the reward's event buys the container";
    EXPECT_EQ(Save()->GetInt("shop_xp_container", 0), 1);
    EXPECT_EQ(Save()->QueuedRewards().queuedContainerNames.size(), 1u) << "the container waits in the save";
    sy::economy::QueuedContainerDisplay& row = *screen->containers();
    EXPECT_TRUE(FrameUntil([&] { return row.HasBoxes() && !row.IsMoving(); }, 3.0f))
        << "and in the row beside the bar";
    Draw("xp_bar_map_container");
    ASSERT_TRUE(FrameUntil([&] { return bar.currentState() == State::IDLE; }, 4.0f));
    EXPECT_FALSE(bar.animator->GetBool("Full"));
    EXPECT_EQ(changes, (std::vector<State>{State::WAITING_TO_FILL, State::GETTING_CONTAINER, State::IDLE}));
    EXPECT_EQ(Save()->GetBalance("Coins"), 100) << "one container for one price";
}

TEST_F(XPBarWorldTest, TheGiftButtonGivesOnceThenCountsDownToTheNextGift) {
    auto clock = std::make_shared<sy::ManualUnbiasedClock>(
        sy::DateTime::FromCivil(2030, 6, 1, 9, 0, 0, sy::DateTimeKind::Utc));
    sy::ZintuTime::SetClock(clock);
    OpenWorldForShopping();
    sy::economy::TimeLimitedPurchaseButton* gift = Shops()->dailyGiftButton();
    ASSERT_NE(gift, nullptr) << "the World scene names a daily gift";
    const engine::Transform* dot = gift->transform().Find("New");
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->gameObject().activeSelf()) << "a gift waits that the player has not looked at";
    EXPECT_TRUE(gift->button->interactable());
    EXPECT_EQ(sy::economy::shopui::ButtonLabel(*gift->button).text(), "Daily gift");
    Draw("daily_gift_waiting_for_player");

    Click(*gift->button);
    EXPECT_EQ(Save()->GetBalance("Coins"), 600) << "a hundred coins given";
    EXPECT_EQ(Save()->GetInt("shop_daily_gift", 0), 1);
    Frame(2);
    EXPECT_FALSE(gift->button->interactable());
    EXPECT_FALSE(dot->gameObject().activeSelf());
    const engine::Transform* waiting = gift->transform().Find("Waiting");
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->gameObject().activeSelf());
    EXPECT_EQ(TextAt(*gift, "Waiting/Countdown"),
              sy::Localisation::GetFormattedTime(sy::Duration::FromHMS(20, 0, 0)));
    Draw("daily_gift_counting_down");

    // A second tap while it waits gives nothing.
    Shops()->rateLimiter()->SetLastPurchaseTime(sy::ZintuTime::UtcNow() - std::chrono::hours(1));
    Click(*gift->button);
    EXPECT_EQ(Save()->GetBalance("Coins"), 600);

    clock->Advance(std::chrono::hours(19));
    Frame(2);
    EXPECT_EQ(TextAt(*gift, "Waiting/Countdown"),
              sy::Localisation::GetFormattedTime(sy::Duration::FromHMS(1, 0, 0)));
    clock->Advance(std::chrono::hours(1) + std::chrono::seconds(1));
    Frame(2);
    EXPECT_TRUE(gift->button->interactable()) << "the next gift is on offer";
    EXPECT_FALSE(waiting->gameObject().activeSelf());
    Click(*gift->button);
    EXPECT_EQ(Save()->GetBalance("Coins"), 700);
    sy::ZintuTime::SetClock(nullptr);
}

}  // namespace
}  // namespace world_shop_test
