// The UI kit's shop components against the currencies and the tutorials, once linked: a spend the bank
// refuses opens the shop tab for that currency, and a button that flashes before the first container
// follows the save's tutorial flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currency/currency_manager.h"
#include "engine/object/game_object.h"
#include "tutorial_test_support.h"
#include "tutorials/links/ui_shop_signals_link.h"
#include "ui/buttons/open_shop_when_cant_afford.h"
#include "ui/components/container_flashing.h"
#include "ui/controls/two_tone_button.h"
#include "ui/events/ui_shop_signals.h"

namespace tutorial_test {
namespace {

// Runs the shop components against the real currency manager and the player's save, joined by
// UIShopSignalsLink. The currency manager is reset before the link is installed and again after it
// is uninstalled, so balances and listeners do not pass between tests. Tests let frames run after
// adding components and then look at the opened tabs or the flashing state.
class UIShopSignalsLinkTest : public TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        sy::economy::CurrencyManager::ResetInstance();
        link.Install();
    }
    void TearDown() override {
        // Takes things down in reverse order of SetUp. The first test has already uninstalled the
        // link by then, so Uninstall has to bear a second call.
        link.Uninstall();
        sy::economy::CurrencyManager::ResetInstance();
        TutorialTest::TearDown();
    }
    sy::UIShopSignalsLink link;
};

TEST_F(UIShopSignalsLinkTest, ASpendTheBankRefusesOpensTheShopTabOfThatCurrency) {
    std::vector<std::string> tabs;  // the tabbed shop's stand-in
    sy::UIShopSignals::Get().showShopTab = [&](engine::GameObject& shop, const std::string& tab) {
        tabs.push_back(shop.name + "/" + tab);
    };
    engine::GameObject& coinShop = engine::GameObject::Create("CoinShop");
    auto& opener = engine::GameObject::Create("Opener").AddComponent<sy::OpenShopWhenCantAfford>();
    // Each entry pairs a currency name with a shop object and a tab; the handler above joins the
    // last two into "CoinShop/Bundles".
    opener.shopsForCurrencies = {{"Coins", &coinShop, "Bundles"}};
    eng().RunFrames(1);

    // A new player's save holds fewer than 5000 coins, so the spend returns false and the refusal
    // is what opens the tab.
    EXPECT_FALSE(
        sy::economy::CurrencyManager::Instance().SpendCurrency(sy::economy::Currency::Coins(), 5000));
    EXPECT_EQ(tabs, std::vector<std::string>{"CoinShop/Bundles"});

    link.Uninstall();
    // This handler would add a second entry if the refusal still arrived, so a size of 1 proves
    // that it was not called.
    sy::UIShopSignals::Get().showShopTab = [&](engine::GameObject&, const std::string&) {
        tabs.push_back("?");
    };
    sy::economy::CurrencyManager::Instance().SpendCurrency(sy::economy::Currency::Coins(), 5000);
    EXPECT_EQ(tabs.size(), 1u) << "unlinked, nobody hears the refusal";
}

TEST_F(UIShopSignalsLinkTest, TheFirstContainerButtonFlashesOnlyOnceTheSaveHasTheFlag) {
    engine::GameObject& go = engine::GameObject::Create("ShopButton");
    auto& button = go.AddComponent<sy::TwoToneButton>();
    auto& flash = go.AddComponent<sy::FlashButtonBeforeFirstContainer>();
    flash.tutorialFlagCondition =
        nlohmann::json::parse(R"({"flagOperatorPairs": [{"operation": "And", "flags": "PlacedTiles"}]})");
    eng().RunFrames(2);
    EXPECT_FALSE(button.isFlashing) << "a new save has not placed tiles";
    // The flag is set while the button is already running, so the component has to notice the
    // change without being made again.
    Progress().SetFlag(sy::TutorialCompleteFlags::PlacedTiles, true);
    eng().RunFrames(2);
    EXPECT_TRUE(button.isFlashing);
}

}  // namespace
}  // namespace tutorial_test
