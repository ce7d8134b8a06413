// A time-limited offer's button and marker on the fixed clock: the button is pressable only once the wait
// is over, counts an unaffordable price as affordable while the wait is long (so it stays out with its
// countdown), and the "new" marker shows exactly for an offer on now, not seen today, and not an advert
// that is not ready.
#include <gtest/gtest.h>

#include "economy/purchase/purchases.h"
#include "economy/purchase/rewarded_adverts.h"
#include "economy/purchase/scene_purchases.h"
#include "economy/purchase/time_limited_purchase_button.h"
#include "economy/screens/shop/activate_based_on_shop_item_availability.h"
#include "economy/screens/shop/shop_widgets.h"
#include "economy/shop/reward_item_currency.h"
#include "economy/shop/tabbed_shop_item_data_item.h"
#include "economy_fixture.h"
#include "ui/controls/two_tone_button.h"

namespace {

using namespace sy::economy;
using economy_test::EconomyTest;

// Only readiness matters to these tests: a request to show an advert is refused, and the callback
// is never called.
struct OfferAdverts : RewardedAdverts {
    bool ready = false;
    bool IsReady(const std::string&) const override { return ready; }
    bool ShowAdWithCallback(const std::string&, std::function<void(AdvertResult)>) override { return false; }
};

// Offers here are judged against 100 Coins and a wait counted from the item's last purchase. No
// limiter is given to the buttons, so a refusal comes from the price or the wait.
class TimeLimitedOfferTest : public EconomyTest {
  protected:
    void SetUp() override {
        openingBalances = {{"Coins", 100}};
        EconomyTest::SetUp();
        PurchasePrice::ResetForTest();
        canvas = &MakeCanvas(640, 360);
        // The shop's buttons find the run's purchases, with this advert service, on their scene's root.
        purchases.SetAdverts(&adverts);
        ScenePurchases::On(*canvas).Set(&purchases);
    }
    void TearDown() override { EconomyTest::TearDown(); }
    /// Every `hours` hours, for `price` Coins (or an advert).
    static std::shared_ptr<TabbedShopItemData_Item> Offer(int price, float hours, bool advert = false) {
        auto gift = std::make_shared<RewardItem_Currency>();
        gift->amount = CurrencyAmount(Currency::Tokens(), 1);
        auto item = std::make_shared<TabbedShopItemData_Item>();
        // A shared default name. The tests give each item another one before they record a
        // purchase or a sighting, so that nothing kept by name passes from case to case.
        item->name = "offer";
        item->item = gift;
        item->isTimeLimited = true;
        item->timeBetweenPurchases = hours;
        item->timeUnit = sy::TimeUnit::HOURS;
        if (advert) {
            item->purchasePrice.purchaseType = PurchasePrice::Method::ADVERT;
            item->purchasePrice.rewardedVideo = "offer_placement";
        } else {
            item->purchasePrice.virtualCurrency = CurrencyAmount(price);
        }
        return item;
    }
    TimeLimitedPurchaseButton& Button(std::shared_ptr<TabbedShopItemData> item) {
        sy::TwoToneButton& face = shopui::Button(canvas->transform(), "Offer", "", {0.5f, 0.5f}, {0, 0},
                                                 {200, 60}, shopui::kConfirm);
        // Off while the button is wired, so that it is first enabled with its face, item and label
        // set; the frame after lets it start before the caller looks.
        face.gameObject().SetActive(false);
        auto& button = face.gameObject().AddComponent<TimeLimitedPurchaseButton>();
        button.button = &face;
        button.itemToBuy = std::move(item);
        button.priceLabel.label = &shopui::ButtonLabel(face);
        button.priceLabel.formatString.key = "UI_Shop_BuyFor";
        face.gameObject().SetActive(true);
        eng().RunFrames(1);
        return button;
    }
    void Bought(TabbedShopItemData& item, double hoursAgo) {
        // Counts back from now in whole seconds: 17 hours ago is 61200 seconds, which leaves 3
        // hours of a 20-hour wait.
        item.SetLastPurchaseTime(sy::ZintuTime::UtcNow() -
                                 std::chrono::seconds(static_cast<long long>(hoursAgo * 3600)));
    }

    OfferAdverts adverts;
    Purchases purchases;
    engine::GameObject* canvas = nullptr;
};

TEST_F(TimeLimitedOfferTest, TheButtonWaitsOutTheOfferAndALongWaitCountsAsAffordable) {
    struct Case {
        const char* name;
        int price;
        // What matters is the time left, 20 less this. At 17 hours ago 3 are left and a price of
        // 500 still counts as too dear; at 5 hours ago 15 are left and it counts as affordable.
        // The turning point lies between the two and is not fixed by these cases.
        double boughtHoursAgo;  // negative: never bought
        bool affordable;
        bool pressable;
    } cases[] = {
        {"never bought, affordable", 50, -1, true, true},
        {"never bought, too dear", 500, -1, false, false},
        {"waiting 3 of 20 hours, too dear", 500, 17, false, false},
        {"waiting 15 of 20 hours, too dear", 500, 5, true, false},
        {"waiting, affordable", 50, 5, true, false},
        {"wait over", 50, 21, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = Offer(c.price, 20.0f);
        // Price and time together make the name, as in offer_500_17.000000, and no two cases share
        // both. It is set before Bought records the purchase.
        item->name = std::string("offer_") + std::to_string(c.price) + "_" + std::to_string(c.boughtHoursAgo);
        if (c.boughtHoursAgo >= 0) Bought(*item, c.boughtHoursAgo);
        TimeLimitedPurchaseButton& button = Button(item);
        // Affordable and pressable are separate answers: during a long wait the first is true for
        // a price of 500 against 100 Coins, while the second stays false until the wait is over.
        EXPECT_EQ(button.CanAfford(), c.affordable);
        EXPECT_EQ(button.button->interactable(), c.pressable);
        // Pressed in every case, so the refusals are tested in the click handling too. The two
        // pressable offers cost 50 and leave 50.
        button.HandleClick();
        EXPECT_EQ(Balance("Coins"), c.pressable ? 100 - c.price : 100) << "only a pressable offer is bought";
        SetBalance("Coins", 100);
        PurchasePrice::ResetForTest();
    }
}

TEST_F(TimeLimitedOfferTest, TheMarkerShowsAnOfferOnNowThatWasNotSeenToday) {
    struct Case {
        const char* name;
        bool advert;
        bool advertReady;
        double boughtHoursAgo;
        bool seenToday;
        // Set, the marker shows for an available, unseen offer. Clear, the whole answer is turned
        // round, so the same offer hides it and one still waiting shows it.
        bool flag;
        bool active;
    } cases[] = {
        {"on offer, unseen", false, false, -1, false, true, true},
        {"on offer, seen today", false, false, -1, true, true, false},
        {"waiting", false, false, 1, false, true, false},
        {"advert not ready", true, false, -1, false, true, false},
        {"advert ready", true, true, -1, false, true, true},
        {"flag clear inverts: on offer", false, false, -1, false, false, false},
        {"flag clear inverts: waiting", false, false, 1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the marker exists, because this fake does not announce a change of readiness.
        adverts.ready = c.advertReady;
        auto item = Offer(10, 20.0f, c.advert);
        item->name = std::string("marked_") + c.name;
        // One hour into a 20-hour wait leaves 19 to go, so the offer is not on; a negative value
        // records no purchase and leaves it available.
        if (c.boughtHoursAgo >= 0) Bought(*item, c.boughtHoursAgo);
        if (c.seenToday) item->SetLastSeenTime(sy::ZintuTime::UtcNow());
        engine::GameObject& dot = engine::GameObject::Create("Dot", &canvas->transform());
        auto& marker = dot.AddComponent<ActivateBasedOnShopItemAvailability>();
        marker.itemThatShouldBeAvailable = item;
        marker.activeWhenAvailableAndUnseenToday = c.flag;
        // The marker works out its state in a frame, after its item and flag were set above, and
        // then switches its own object on or off, which is what the check reads.
        eng().RunFrames(1);
        EXPECT_EQ(dot.activeSelf(), c.active);
    }
}

}  // namespace
