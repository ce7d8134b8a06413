// The shops' components on their own, with shop items made in code: the buy button's states (affordable,
// not affordable, rate-limited, waiting for its advert, bought), the tabbed shop's tabs and refusals, and
// the tile shop's pages: made in template order, their packs made half a second apart on the engine's
// frame clock, the badge of unseen pages, and a page dropped once its item is sold out.
#include <gtest/gtest.h>

#include "core/time/zintu_time.h"
#include "economy/ab/ab_modified_show_purchase_panel.h"
#include "economy/ab/ab_modified_simple_purchase_button.h"
#include "economy/purchase/auto_purchase_xp_bar.h"
#include "economy/purchase/purchase_price.h"
#include "economy/purchase/purchase_rate_limiter.h"
#include "economy/purchase/purchases.h"
#include "economy/purchase/rewarded_adverts.h"
#include "economy/purchase/scene_purchases.h"
#include "economy/purchase/simple_purchase_button.h"
#include "economy/screens/shop/purchase_panel.h"
#include "economy/screens/shop/purchase_panel_pack.h"
#include "economy/screens/shop/purchase_panel_year_options.h"
#include "economy/screens/shop/shop_state_window.h"
#include "economy/screens/shop/shop_widgets.h"
#include "economy/screens/tabs/tabbed_shop_control.h"
#include "economy/screens/tabs/tabbed_shop_item.h"
#include "economy/screens/tabs/tabbed_shop_panel.h"
#include "economy/screens/tabs/tabbed_shop_tab_data.h"
#include "economy/screens/tiles/tile_shop_screen.h"
#include "economy/shop/reward_item_currency.h"
#include "economy/shop/tabbed_shop_item_data_item.h"
#include "economy_fixture.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/text/text.h"
#include "playerdata/ab/ab_testing_controller.h"
#include "ui/controls/two_tone_button.h"
#include "ui/events/ui_platform_hooks.h"
#include "ui/layout/ui_node.h"
#include "ui/tabs/custom_tab_view.h"

namespace {

using namespace sy::economy;
using economy_test::EconomyTest;

// Keeps the advert's answer in the test's hands: a request stores the callback in waiting and
// returns, and the purchase stays open until the test calls it.
struct ShopFakeAdverts : RewardedAdverts {
    bool ready = true;
    // Empty until an advert is asked for. Nothing here empties it again, so one advert is the most
    // a test can start; a second request is refused.
    std::function<void(AdvertResult)> waiting;
    bool IsReady(const std::string&) const override { return ready; }
    bool ShowAdWithCallback(const std::string&, std::function<void(AdvertResult)> done) override {
        // A refusal returns false and drops the callback uncalled, so the caller learns of it by
        // the return value alone.
        if (!ready || waiting) return false;
        waiting = std::move(done);
        return true;
    }
    // The parameter hides the flag of the same name: what is moved into the event here is the
    // callback, not the bool.
    engine::Subscription OnVideoBecameReady(std::function<void()> ready) override {
        return becameReady.Subscribe(std::move(ready));
    }
    /// The placement turning ready, as the advert service says it.
    void BecomeReady() {
        // The flag goes first, so that a listener asking IsReady from inside the event already
        // gets true.
        ready = true;
        becameReady.Invoke();
    }
    engine::Event<> becameReady;
};

// Base of the shop tests. It hands out items, buy buttons and one shared limiter, all working on
// the same canvas, purchases and fake adverts; tests change the balance, the limiter's last
// purchase or the adverts, then look at the button and the balances.
class ShopScreensTest : public EconomyTest {
  protected:
    void SetUp() override {
        // The figures in the tests rest on these: a price of 100 leaves 400 Coins, and one gift of
        // 3 makes 8 Tokens. They are set before the base SetUp so that it can start from them.
        openingBalances = {{"Coins", 500}, {"Tokens", 5}};
        EconomyTest::SetUp();
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);  // the texts of refusals
        // PurchasePrice counts running purchases in static state, which outlives a test. It is
        // cleared on both sides of each test, so a purchase still open in one cannot hold back the
        // buttons of the next.
        PurchasePrice::ResetForTest();
        canvas = &MakeCanvas(960, 540);
        // The shop's buttons find the run's purchases, with this advert service, on their scene's root.
        purchases.SetAdverts(&adverts);
        // Done before any button exists, since Button lets a button start as soon as it is wired.
        ScenePurchases::On(*canvas).Set(&purchases);
    }
    void TearDown() override {
        PurchasePrice::ResetForTest();
        EconomyTest::TearDown();
    }
    /// An item giving 3 Tokens for `price` Coins (or for an advert), at most `limit` times.
    static std::shared_ptr<TabbedShopItemData_Item> Item(const std::string& name, int price, int limit = 0,
                                                         bool advert = false) {
        auto gift = std::make_shared<RewardItem_Currency>();
        gift->amount = CurrencyAmount(Currency::Tokens(), 3);
        auto item = std::make_shared<TabbedShopItemData_Item>();
        // The name also serves in saved keys, as SEEN_b for the item b in the badge test, so items
        // that live together need different names.
        item->name = name;
        item->itemName = name;
        item->item = gift;
        // 0, the default, sets no limit: such items can be bought in these tests. With 1, a single
        // purchase sells the item out.
        item->maxNumberPurchasable = limit;
        // An advert item ignores the price argument and leaves its currency price as it was made;
        // the placement name is what the advert service is asked about.
        if (advert) {
            item->purchasePrice.purchaseType = PurchasePrice::Method::ADVERT;
            item->purchasePrice.rewardedVideo = "test_placement";
        } else {
            item->purchasePrice.virtualCurrency = CurrencyAmount(price);
        }
        return item;
    }
    /// `settle`: a frame runs so the button starts (not from inside a frame).
    SimplePurchaseButton& Button(std::shared_ptr<TabbedShopItemData> item, bool settle = true) {
        // The face is made under the canvas, where the button can reach the purchases set on it.
        sy::TwoToneButton& face = shopui::Button(canvas->transform(), "Buy", "", {0.5f, 0.5f}, {0.0f, 0.0f},
                                                 {200.0f, 60.0f}, shopui::kConfirm);
        engine::ui::RectTransform& spin =
            sy::UiNode(face.transform(), "Spinner", {0.5f, 0.5f}, {0, 0}, {10, 10});
        // Off while the component is added and filled in, so that it is first enabled with its
        // face, item, label, spinner and limiter in place. Adding it to an active object would
        // enable it with these still unset.
        face.gameObject().SetActive(false);
        auto& button = face.gameObject().AddComponent<SimplePurchaseButton>();
        button.button = &face;
        button.itemToBuy = std::move(item);
        button.priceLabel.label = &shopui::ButtonLabel(face);
        button.priceLabel.formatString.key = "UI_Shop_BuyFor";
        button.spinner = &spin.gameObject();
        button.rateLimiter = &limiter();
        face.gameObject().SetActive(true);
        // The tile shop's pack maker passes false: it can be called while a frame is already
        // running, and running another from inside it would nest the frame loop.
        if (settle) eng().RunFrames(1);
        return button;
    }
    // Made on first use and then shared, so a purchase through one button or row holds back the
    // others. Tests free it by moving the last purchase an hour back, far beyond the limit set
    // here, and engage it by setting that time to now.
    PurchaseRateLimiter& limiter() {
        if (!limiter_) {
            engine::GameObject& go = engine::GameObject::Create("Limiter");
            limiter_ = &go.AddComponent<PurchaseRateLimiter>();
            limiter_->timeLimit = 1.0f;
            limiter_->saveKey = "TEST_SHOP_RATE";
        }
        return *limiter_;
    }

    // Declared before purchases, which holds a pointer to it: members are destroyed in reverse
    // order, so the adverts outlive their user.
    ShopFakeAdverts adverts;
    Purchases purchases;
    engine::GameObject* canvas = nullptr;
    // Null at the start of each test, since the framework makes a new fixture object for each one.
    // Use limiter(), which fills it.
    PurchaseRateLimiter* limiter_ = nullptr;
};

TEST_F(ShopScreensTest, TheBuyButtonIsPressableOnlyWhenThePurchaseCouldGoAhead) {
    struct Case {
        const char* name;
        int price;
        // Not passed on as it stands: -1 marks the sold-out case, which becomes an item with a
        // limit of 1 and one purchase already made, while 0 stays unlimited.
        int limit;
        bool limited;  // a purchase was just made elsewhere on the screen
        bool pressable;
    } cases[] = {
        {"affordable", 300, 0, false, true},
        {"not affordable", 800, 0, false, false},
        {"rate-limited", 300, 0, true, false},
        {"sold out", 300, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = Item(std::string("item_") + c.name, c.price, c.limit < 0 ? 1 : 0);
        if (c.limit < 0) item->ForceNumPurchased(1);
        // Set before the button is made, because the first state checked below is the one the
        // button works out when it starts.
        limiter().SetLastPurchaseTime(c.limited ? sy::ZintuTime::UtcNow()
                                                : sy::ZintuTime::UtcNow() - std::chrono::hours(1));
        SimplePurchaseButton& button = Button(item);
        EXPECT_EQ(button.button->interactable(), c.pressable);
        const std::int64_t coins = Balance("Coins");
        // Called directly, whatever the face says. A button that is not pressable must refuse in
        // its own click handling too, not only by looking disabled.
        button.HandleClick();
        // The affordable case goes from 500 to 200 Coins and from 5 to 8 Tokens; the three refused
        // cases stay at 500 and 5.
        EXPECT_EQ(Balance("Coins"), c.pressable ? coins - c.price : coins) << "a refused press pays nothing";
        EXPECT_EQ(Balance("Tokens"), c.pressable ? 8 : 5) << "and is given nothing";
        if (c.pressable) SetBalance("Tokens", 5);
        // Puts the balance back, so that the next case is again judged against 500: 300 is
        // affordable and 800 is not.
        SetBalance("Coins", 500);
        // Removed at once, so that one case's button is not still reacting to the balance and
        // limiter changes of the next.
        engine::DestroyImmediate(&button.gameObject());
    }
}

TEST_F(ShopScreensTest, ADoubleClickBuysOnceAndTheLimiterLettingGoFreesTheButton) {
    limiter().SetLastPurchaseTime(sy::ZintuTime::UtcNow() - std::chrono::hours(1));
    SimplePurchaseButton& button = Button(Item("double", 100));
    int finished = 0;
    // Counts successes only. A refused second click that reported false would not show here; the
    // balance and this count together prove a single purchase.
    auto sub = button.OnPurchaseFinished.Subscribe([&](bool ok) { finished += ok ? 1 : 0; });
    button.HandleClick();
    // No frame runs between the clicks, so the first must engage the limiter within its own call.
    // Otherwise the second would pay too and leave 300.
    button.HandleClick();
    EXPECT_EQ(Balance("Coins"), 400);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(button.button->interactable()) << "rate-limited";
    // Moving the last purchase back stands in for waiting. It takes a frame for the button to
    // notice, unlike a change of balance, which reaches it by an event.
    limiter().SetLastPurchaseTime(sy::ZintuTime::UtcNow() - std::chrono::hours(1));
    eng().RunFrames(1);
    EXPECT_TRUE(button.button->interactable()) << "pressable again once the limit is over";
}

TEST_F(ShopScreensTest, AnAdvertPurchaseShowsTheSpinnerAndCompletesOnceWhenItsAnswerComesTwice) {
    limiter().SetLastPurchaseTime(sy::ZintuTime::UtcNow() - std::chrono::hours(1));
    auto item = Item("advert", 0, 0, true);
    SimplePurchaseButton& button = Button(item);
    ASSERT_TRUE(button.button->interactable());
    button.HandleClick();
    // Stops the test here if no advert was asked for, since calling an empty function below would
    // throw.
    ASSERT_TRUE(adverts.waiting);
    EXPECT_TRUE(button.spinner->activeSelf()) << "waiting for the advert";
    EXPECT_FALSE(button.button->interactable());
    EXPECT_TRUE(PurchasePrice::IsProcessingPurchases());
    // A copy, so that both answers go to the same callback whatever becomes of the one the fake
    // holds.
    auto answer = adverts.waiting;
    // The first answer gives the gift and closes the purchase; the second must find nothing left
    // to close. Handled twice, it would make 11 Tokens, two purchases and a running count of -1.
    answer(AdvertResult::Finished);
    answer(AdvertResult::Finished);  // the platform answers twice
    EXPECT_EQ(Balance("Tokens"), 8) << "given once";
    EXPECT_EQ(item->numPurchased(), 1);
    EXPECT_EQ(PurchasePrice::activePurchaseCount(), 0) << "the running count never goes below zero";
    EXPECT_FALSE(button.spinner->activeSelf());
}

TEST_F(ShopScreensTest, TheButtonFollowsBalanceAdvertAndXPBarWithoutBeingReEnabled) {
    limiter().SetLastPurchaseTime(sy::ZintuTime::UtcNow() - std::chrono::hours(1));
    SimplePurchaseButton& coins = Button(Item("costly", 800));
    bool barBusy = false;
    // The button asks this function when it works out its state. It reads the local flag by
    // reference, so changing the flag alone does nothing until an event makes the button ask
    // again.
    coins.barBusy = [&] { return barBusy; };
    EXPECT_FALSE(coins.button->interactable());
    // 500 + 400 is 900, enough for the price of 800. No frame runs before the check, so the button
    // must react to the balance event itself.
    ASSERT_TRUE(CurrencyManager::Instance().GiveCurrency(Currency::Coins(), 400));
    EXPECT_TRUE(coins.button->interactable()) << "the balance now pays for it";
    barBusy = true;
    // The flag is changed before the event, as the button asks barBusy while handling it. In the
    // other order it would keep the old answer.
    AutoPurchaseXPBar::OnXPBarChangedState.Invoke(AutoPurchaseXPBar::State::GETTING_CONTAINER);
    EXPECT_FALSE(coins.button->interactable()) << "the XP bar is busy";
    barBusy = false;
    AutoPurchaseXPBar::OnXPBarChangedState.Invoke(AutoPurchaseXPBar::State::IDLE);
    EXPECT_TRUE(coins.button->interactable());

    // Turned off before the button is made, so that it starts in the waiting state, and no
    // purchase is under way: here the spinner stands for an advert that has yet to load.
    adverts.ready = false;
    SimplePurchaseButton& advert = Button(Item("advert_later", 0, 0, true));
    EXPECT_TRUE(advert.spinner->activeSelf()) << "no advert ready yet";
    EXPECT_FALSE(advert.button->interactable());
    adverts.BecomeReady();
    EXPECT_FALSE(advert.spinner->activeSelf());
    EXPECT_TRUE(advert.button->interactable()) << "ready: pressable at once";

    // A disabled button listens no more; enabling it catches up.
    coins.gameObject().SetActive(false);
    // 900 - 850 leaves 50, below the price of 800. The button is off and misses the event, so the
    // check after enabling passes only if it works out its state afresh.
    ASSERT_TRUE(CurrencyManager::Instance().SpendCurrency(Currency::Coins(), 850));
    coins.gameObject().SetActive(true);
    EXPECT_FALSE(coins.button->interactable());
}

TEST_F(ShopScreensTest, APressTurnedAwayByTheConnectionCheckStillSaysItStarted) {
    limiter().SetLastPurchaseTime(sy::ZintuTime::UtcNow() - std::chrono::hours(1));
    auto item = Item("offline_advert", 0, 0, true);
    SimplePurchaseButton& button = Button(item);
    int started = 0;
    int alerts = 0;
    auto sub = button.OnPurchaseStarted.Subscribe([&] { ++started; });
    // The hooks are shared by the whole program, so a copy is kept and put back straight after the
    // press, before any check; otherwise later tests would run without a connection.
    const sy::UIPlatformHooks saved = sy::UIPlatformHooks::Get();
    sy::UIPlatformHooks::Get().networkReachable = [] { return false; };
    sy::UIPlatformHooks::Get().showInternetUnavailable = [&] { ++alerts; };
    button.HandleClick();
    sy::UIPlatformHooks::Get() = saved;
    // The start is announced before the connection is checked. A listener must therefore not take
    // it as proof that a purchase is running or that a finish will follow.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(alerts, 1);
    EXPECT_FALSE(adverts.waiting) << "no purchase without a connection";
}

TEST_F(ShopScreensTest, TheBoughtButtonGoesWhenItShouldAndABlockedPanelHoldsItBack) {
    // With no time limit a recent purchase holds nothing back, so what the button shows below
    // comes from the block and from disableAfterPurchase alone.
    limiter().timeLimit = 0.0f;
    SimplePurchaseButton& button = Button(Item("once", 100));
    button.disableAfterPurchase = true;
    // Takes effect within the call, on the face and on the click handling alike; no frame is
    // needed either to block or to release.
    button.setBlockPurchase(true);
    EXPECT_FALSE(button.button->interactable());
    button.HandleClick();
    EXPECT_EQ(Balance("Coins"), 500) << "blocked by its panel";
    button.setBlockPurchase(false);
    EXPECT_TRUE(button.button->interactable());
    button.HandleClick();
    EXPECT_EQ(Balance("Coins"), 400);
    EXPECT_FALSE(button.gameObject().activeSelf()) << "bought: the button goes";
}

// The index is the distance from the base year, wrapped to the list's length. With three items
// 2022 is 3 years on and gives index 0; 2018 is 1 year back and must give 2, where the plain
// remainder in C++ would be -1.
TEST(PurchasePanelYearOptionsTest, EachYearHasItsItemTheListWrappingBothWays) {
    std::vector<std::shared_ptr<TabbedShopItemData>> items;
    for (const char* name : {"first", "second", "third"}) {
        auto item = std::make_shared<TabbedShopItemData_Item>();
        item->name = name;
        items.push_back(item);
    }
    const struct {
        int year;
        const char* item;
    } cases[] = {{2019, "first"}, {2020, "second"}, {2021, "third"},
                 {2022, "first"}, {2018, "third"},  {2016, "first"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const auto chosen = PurchasePanelYearOptions::ItemForYear(items, 2019, c.year);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->name, c.item);
    }
    // An empty list has no length to wrap by, so it has to be turned away before any remainder is
    // taken.
    EXPECT_EQ(PurchasePanelYearOptions::ItemForYear({}, 2019, 2020), nullptr) << "no items, no page";
}

// Builds a tabbed shop in layers: the control calls a tab's function for its page, and the page's
// panel calls itemPrefab for its rows. The rows share the fixture's limiter.
class TabbedShopTest : public ShopScreensTest {
  protected:
    std::shared_ptr<TabbedShopTabData> Tab(const std::string& name,
                                           std::vector<std::shared_ptr<TabbedShopItemData>> items) {
        auto tab = std::make_shared<TabbedShopTabData>();
        tab->name = name;
        tab->tabPanelTitle.key = "UI_Shop_Title";
        tab->items = std::move(items);
        return tab;
    }
    TabbedShopControl& Shop(std::vector<std::shared_ptr<TabbedShopTabData>> tabs) {
        engine::GameObject& go = engine::GameObject::Create("Shop", &canvas->transform());
        // Off until the tabs and the status label are set, so that the control is not enabled
        // without them.
        go.SetActive(false);
        auto& control = go.AddComponent<TabbedShopControl>();
        engine::ui::RectTransform& status =
            sy::UiNode(go.transform(), "Status", {0.5f, 0.5f}, {0, 0}, {400, 30});
        control.statusLabel = &shopui::Text(status, 18.0f, shopui::kInk);
        // Only the makers are stored here; a page exists once the control calls its maker. They
        // capture the fixture, not the loop variable, so they stay valid after this function
        // returns.
        for (auto& tab : tabs)
            control.tabs.emplace_back(tab, [this](engine::Transform& parent) -> engine::GameObject& {
                engine::GameObject& page = engine::GameObject::Create("Page", &parent);
                auto& panel = page.AddComponent<TabbedShopPanel>();
                panel.itemPrefab = [this](engine::Transform& at) -> TabbedShopItem& {
                    sy::TwoToneButton& buy =
                        shopui::Button(at, "Row", "", {0.5f, 0.5f}, {0, 0}, {100, 40}, shopui::kConfirm);
                    auto& row = buy.gameObject().AddComponent<TabbedShopItem>();
                    row.purchaseButton = &buy;
                    row.priceText = &shopui::ButtonLabel(buy);
                    row.rateLimiter = &limiter();
                    return row;
                };
                return page;
            });
        // No frame is run, so the shop is enabled but not yet started. The tab test needs that gap
        // to ask for a tab early; the row test runs the frame itself.
        go.SetActive(true);
        return control;
    }
};

TEST_F(TabbedShopTest, TabsShowOnePanelAtATimeAndAnUnknownTabChangesNothing) {
    auto first = Tab("first", {Item("a", 100), Item("b", 200)});
    auto second = Tab("second", {Item("c", 300)});
    TabbedShopControl& shop = Shop({first, second});
    shop.ShowTab(second);  // before the shop's start: its panels are made first
    ASSERT_EQ(shop.currentSelectedTab(), second);
    // Both panels exist at the same time and are told apart by alpha, so a hidden tab already has
    // its rows, as the count of 2 for the first one shows.
    EXPECT_EQ(shop.Info(*first)->panel->alpha, 0.0f);
    EXPECT_EQ(shop.Info(*second)->panel->alpha, 1.0f);
    EXPECT_EQ(shop.Info(*first)->panelControl->panelItems.size(), 2u);

    auto stranger = Tab("stranger", {Item("d", 1)});
    shop.ShowTab(stranger);
    EXPECT_EQ(shop.currentSelectedTab(), second);
    // The text has to match the control's message letter for letter, as does the one for hiding
    // below.
    EXPECT_TRUE(log.Contains("Attempting to show a shop tab that doesn't exist!"));
    shop.HideTab(stranger);
    EXPECT_TRUE(log.Contains("Attempting to hdie a shop tab that doesn't exist!"));
    eng().RunFrames(1);
    EXPECT_EQ(shop.currentSelectedTab(), second) << "its start keeps the tab asked for";
}

TEST_F(TabbedShopTest, ARowThePlayerCannotPayForSaysWhyAndLeavesTheBalance) {
    limiter().SetLastPurchaseTime(sy::ZintuTime::UtcNow() - std::chrono::hours(1));
    auto tab = Tab("tab", {Item("dear", 800), Item("cheap", 100)});
    TabbedShopControl& shop = Shop({tab});
    eng().RunFrames(1);
    auto& rows = shop.Info(*tab)->panelControl->panelItems;
    ASSERT_EQ(rows.size(), 2u);
    std::vector<std::string> bought;
    auto sub = shop.OnPurchasedItem.Subscribe([&](TabbedShopItemData& i) { bought.push_back(i.name); });
    // 800 - 500 gives the 300 in the message. The refusal must also leave the limiter alone, or
    // the cheap row pressed next would be turned away.
    rows[0]->PurchaseButtonPressed();
    EXPECT_EQ(Balance("Coins"), 500);
    EXPECT_EQ(shop.statusLabel->text(), "You need 300 more coins");
    rows[1]->PurchaseButtonPressed();
    // The limiter was engaged by the press before, so this one neither pays nor reports: 400 Coins
    // and one name in the list.
    rows[1]->PurchaseButtonPressed();  // the double click's second
    EXPECT_EQ(Balance("Coins"), 400);
    EXPECT_EQ(bought, std::vector<std::string>{"cheap"});
}

// Builds a tile shop in which each template carries an item and a function for its page. The page
// in turn holds a function for its pack, which LoadPacks sets going later, so pages and packs come
// at different times.
class TileShopTest : public ShopScreensTest {
  protected:
    TileShopScreen& Shop(std::vector<std::shared_ptr<TabbedShopItemData>> items) {
        engine::GameObject& go = engine::GameObject::Create("TileShop", &canvas->transform());
        go.SetActive(false);
        engine::ui::RectTransform& viewRect =
            sy::UiNode(go.transform(), "Pages", {0.5f, 0.5f}, {0, 0}, {400, 300});
        engine::Transform* content = nullptr;
        sy::CustomTabView& view = shopui::PageView(viewRect, content);
        auto& shop = go.AddComponent<TileShopScreen>();
        shop.tabView = &view;
        shop.attachPointForPanels = content;
        shop.pageSize = {400.0f, 300.0f};
        // The maker takes its own copy of the item pointer. It is called after this loop, when the
        // loop's reference is gone.
        for (auto& item : items)
            shop.panels.push_back(
                {item, [this, item](engine::Transform& parent) -> PurchasePanel& {
                     engine::GameObject& page = engine::GameObject::Create("Page", &parent);
                     // The page stays off until the tab view item, the panel and the pack maker
                     // are joined, and is only then enabled.
                     page.SetActive(false);
                     page.AddComponent<sy::CustomTabViewItem>();
                     auto& panel = page.AddComponent<PurchasePanel>();
                     panel.tabViewItem = page.GetComponent<sy::CustomTabViewItem>();
                     panel.purchasePackRef =
                         [this](engine::Transform& at,
                                const std::shared_ptr<TabbedShopItemData>& i) -> PurchasePanelPack& {
                         SimplePurchaseButton& b = Button(i, false);
                         // Button puts its face under the canvas, so it is moved to the page here;
                         // the page is under the same canvas, and the purchases can still be
                         // found.
                         b.transform().SetParent(&at, false);
                         auto& pack = b.gameObject().AddComponent<PurchasePanelPack>();
                         pack.simplePurchaseButton = &b;
                         return pack;
                     };
                     page.SetActive(true);
                     return panel;
                 }});
        go.SetActive(true);
        // The shop makes its pages when it starts, so callers find createdPanels filled on return.
        eng().RunFrames(1);
        return shop;
    }
};

TEST_F(TileShopTest, PagesFollowTheTemplatesTheirPacksComeHalfASecondApartAndASoldOutPageGoes) {
    auto a = Item("a", 100);
    auto b = Item("b", 100, 1);
    auto c = Item("c", 100);
    TileShopScreen& shop = Shop({a, b, c});
    ASSERT_EQ(shop.createdPanels.size(), 3u);
    EXPECT_EQ(shop.tabView->screens(), 3);
    shop.LoadPacks();
    const auto loaded = [&] {
        int n = 0;
        for (const auto& p : shop.createdPanels)
            n += p->IsLoaded() ? 1 : 0;
        return n;
    };
    // Asking for the packs makes none within the call while the shop is on: they come from a
    // routine that needs frames to run.
    EXPECT_EQ(loaded(), 0);
    eng().RunFrames(2);
    EXPECT_EQ(loaded(), 1) << "the first page's pack at once";
    // 0.5 * 60 is 30 frames, half a second at 60 frames a second. The two frames run before give
    // the routine its start.
    eng().RunFrames(static_cast<int>(0.5f * 60));
    EXPECT_EQ(loaded(), 2) << "the next half a second later";
    eng().RunFrames(static_cast<int>(0.5f * 60));
    EXPECT_EQ(loaded(), 3);

    // The one "b" the player may buy: bought, its page goes at the next rebuild; the others keep their order.
    shop.createdPanels[1]->purchasePack()->ClickButton();
    EXPECT_EQ(b->numPurchased(), 1);
    // The result says whether the set of pages changed. Buying alone does not remove the page; b,
    // with its limit of 1 reached, is dropped only here.
    EXPECT_TRUE(shop.RebuildPanels());
    ASSERT_EQ(shop.createdPanels.size(), 2u);
    EXPECT_EQ(shop.createdPanels[0]->itemData, a);
    EXPECT_EQ(shop.createdPanels[1]->itemData, c);
    EXPECT_FALSE(shop.RebuildPanels()) << "nothing changed since";
}

// A page whose item a tutorial flag unlocks comes at the end of the frame in which the flag is set, in its
// template's place, and goes at the end of the frame in which it is cleared.
TEST_F(TileShopTest, APageComesAndGoesWithTheTutorialFlagThatUnlocksItsItem) {
    auto a = Item("a", 100);
    auto b = Item("b", 100);
    auto c = Item("c", 100);
    b->unlockedFlags = sy::TutorialCompleteFlags::PlacedTiles;
    TileShopScreen& shop = Shop({a, b, c});
    // Reads createdPanels anew at each call, since the shop changes that list between the checks.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& p : shop.createdPanels)
            names.push_back(p->itemData->name);
        return names;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", "c"}));
    save().tutorialProgress.SetFlag(sy::TutorialCompleteFlags::PlacedTiles, true);
    eng().RunFrames(1);
    // The page of b goes between its neighbours, not at the end, so the list must be built by
    // template order and not by order of arrival.
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(shop.tabView->screens(), 3);
    save().tutorialProgress.SetFlag(sy::TutorialCompleteFlags::PlacedTiles, false);
    eng().RunFrames(1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(shop.tabView->screens(), 2);
}

// A tile shop told to load while its object is off (its window shown under a parent that is off) cannot
// run routines: every pack loads at once, and nothing is logged as an error.
TEST_F(TileShopTest, PacksLoadAtOnceWhenTheShopIsOff) {
    auto a = Item("a", 100);
    auto b = Item("b", 100);
    TileShopScreen& shop = Shop({a, b});
    ASSERT_EQ(shop.createdPanels.size(), 2u);
    shop.gameObject().SetActive(false);
    // Hides the fixture's own log and starts after the shop is built, so the count of errors
    // covers the loading and nothing before it.
    engine::LogCapture log;
    shop.LoadPacks();
    // No frame has run since LoadPacks, so the packs must have been made within that call.
    for (const auto& p : shop.createdPanels)
        EXPECT_TRUE(p->IsLoaded());
    EXPECT_FALSE(log.Contains("Routine couldn't be started"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TileShopTest, TheBadgeCountsThePagesNeverSeenAndAPageOnceSeenStopsCounting) {
    auto a = Item("a", 100);
    auto b = Item("b", 100);
    auto c = Item("c", 100);
    // Pages that came with a tutorial step are new to the player until seen; one there from the start is not.
    b->unlockedFlags = c->unlockedFlags = sy::TutorialCompleteFlags::GoToEditTiles;
    // Set before the shop is built, so that b and c have their pages from the first build. All
    // three pages exist, but a has no unlock flag and is not counted, which gives 2.
    save().tutorialProgress.AddFlag(sy::TutorialCompleteFlags::GoToEditTiles);
    TileShopScreen& shop = Shop({a, b, c});
    ASSERT_EQ(shop.createdPanels.size(), 3u);
    EXPECT_EQ(shop.CountUnseenShopPanels(), 2);
    EXPECT_EQ(shop.createdPanels[0]->GetPriority(), sy::TabPriority::LOWEST);
    EXPECT_EQ(shop.createdPanels[1]->GetPriority(), sy::TabPriority::NORMAL) << "an unseen page comes first";
    std::vector<std::string> viewed;
    auto sub = shop.OnPanelViewed.Subscribe([&](TabbedShopItemData& i) { viewed.push_back(i.name); });
    // One call does three things: it saves the mark under the item's name, takes the page off the
    // badge's count and tells the shop's listeners which item was viewed.
    shop.createdPanels[1]->MarkAsSeen();
    EXPECT_EQ(shop.CountUnseenShopPanels(), 1);
    EXPECT_EQ(save().GetInt("SEEN_b", 0), 1);
    EXPECT_EQ(viewed, std::vector<std::string>{"b"});
    // The boost holds until the page is marked as seen, so marking must clear both it and the
    // unseen state for the priority to fall to LOWEST.
    shop.createdPanels[2]->BoostPriorityUntilExplicitlySeen();
    shop.createdPanels[2]->MarkAsSeen();
    EXPECT_EQ(shop.createdPanels[2]->GetPriority(), sy::TabPriority::LOWEST) << "seen: the boost is gone";
    EXPECT_EQ(shop.CountUnseenShopPanels(), 0);
}

}  // namespace

namespace {

// The shop's A/B variants: a panel carrying a show test shows only to its group's players, and a buy
// button redirected by the tile shop variant opens the tile shop at its item instead of buying it.
class ShopABTest : public TileShopTest {
  protected:
    void SetUp() override {
        TileShopTest::SetUp();
        controller = &engine::GameObject::Create("ABTesting").AddComponent<sy::ABTestingController>();
        // Only group B is enabled. The tests then move the player between groups through the save,
        // without touching the controller.
        controller->enabledGroups = {sy::ABGroup::TileShopPromotionLabels_B};
    }
    sy::ABTestingController* controller = nullptr;
};

TEST_F(ShopABTest, APanelWithAShowTestIsShownOnlyToItsGroup) {
    auto a = Item("a", 100);
    TileShopScreen& shop = Shop({a});
    PurchasePanel& panel = *shop.createdPanels.at(0);
    EXPECT_TRUE(panel.ShouldBeShowing()) << "without a test every player sees it";
    // Added after the page was made and already checked once, so the panel has to look for a show
    // test each time it is asked.
    auto& test = panel.gameObject().AddComponent<ABModifiedShowPurchasePanel>();
    test.enableWhenInGroup = sy::ABGroup::TileShopPromotionLabels_B;
    for (auto [group, shows] : {std::pair{sy::ABGroup::TileShopPromotionLabels_B, true},
                                std::pair{sy::ABGroup::TileShopPromotionLabels_A, false},
                                std::pair{sy::ABGroup::Unassigned, false}}) {
        // The group is read from the save at the moment of the question; no frame or rebuild comes
        // between. A player without a group is treated like one outside the test's group.
        save().abGroup = group;
        EXPECT_EQ(panel.ShouldBeShowing(), shows) << sy::EnumName(group);
    }
}

TEST_F(ShopABTest, ARedirectedBuyButtonOpensTheTileShopAtItsItemAndBuysNothing) {
    limiter().SetLastPurchaseTime(sy::ZintuTime::UtcNow() - std::chrono::hours(1));
    auto offered = Item("offered", 100);
    auto instead = Item("instead", 100);
    for (auto [group, redirected] : {std::pair{sy::ABGroup::TileShopPromotionLabels_B, true},
                                     std::pair{sy::ABGroup::TileShopPromotionLabels_A, false}}) {
        SCOPED_TRACE(sy::EnumName(group));
        save().abGroup = group;
        SimplePurchaseButton& button = Button(offered);
        // The button has already started as a plain one. It is switched off so that the variant is
        // enabled with its group, button and item set, and the frame after lets it start before
        // the press.
        button.gameObject().SetActive(false);
        auto& variant = button.gameObject().AddComponent<ABPurchaseItemFromTileShop>();
        variant.enableWhenInGroup = sy::ABGroup::TileShopPromotionLabels_B;
        variant.modifiedPurchaseButton = &button;
        variant.modifiedItemOffering = instead;
        std::vector<std::string> opened;
        // Writes to a list that lives for one round of the loop; the button is destroyed at the
        // end of that round, before the list goes.
        variant.openTileShopToItem = [&](const std::shared_ptr<TabbedShopItemData>& item) {
            opened.push_back(item->name);
        };
        button.gameObject().SetActive(true);
        eng().RunFrames(1);
        button.HandleClick();
        EXPECT_EQ(opened, redirected ? std::vector<std::string>{"instead"} : std::vector<std::string>{});
        // In group B the press opens the shop at "instead" and leaves 500. In group A the same
        // button buys "offered" for 100, leaving 400 and opening nothing.
        EXPECT_EQ(Balance("Coins"), redirected ? 500 : 400) << "the variant's press buys nothing";
        SetBalance("Coins", 500);
        SetBalance("Tokens", 5);
        // The purchase made in group A engages the limiter, so it is freed together with the
        // balances; each round then starts alike, whatever the order of the groups.
        limiter().SetLastPurchaseTime(sy::ZintuTime::UtcNow() - std::chrono::hours(1));
        engine::DestroyImmediate(&button.gameObject());
    }
}

}  // namespace
