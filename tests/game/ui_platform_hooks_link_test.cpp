// The UI kit's social buttons against the platform sign-in, once the platform hooks are linked: the
// achievements and leaderboard buttons open the platform's pages for the signed-in player, the kit hears
// the sign-in, and the back end's login answers for itself.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/back_end.h"
#include "economy/purchase/purchase_price.h"
#include "economy/purchase/simple_purchase_button.h"
#include "economy/shop/reward_item_currency.h"
#include "economy/shop/tabbed_shop_item_data_item.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/ui/controls/button.h"
#include "game/ui_platform_hooks_link.h"
#include "playerdata/player_progression.h"
#include "services/services_fixture.h"
#include "services/social/leaderboard_list.h"
#include "services/social/recording_game_services.h"
#include "services/social/zintu_social.h"
#include "ui/buttons/social_buttons.h"
#include "ui/events/ui_platform_hooks.h"

namespace {

using namespace sy;

// Each test puts a recording game-services object in place as the platform, installs the hooks
// link and then drives the kit from the button end. A press goes from the button component through
// the static UIPlatformHooks to the platform or the back end, and its effects are read back from
// the pages, dialogs and adverts that the recorders collected. The current services, the link,
// ZintuSocial and the back end are global state, so set-up and tear-down have to bracket every
// test.
class UIPlatformHooksLinkTest : public services_test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The list may already be loaded in this process, so the file is written only while it is
        // not. Its gpgs_id is the text that later comes back in pagesShown, as "leaderboard
        // board_mons".
        if (!LeaderboardList::IsInitialised())
            data().Write("services/LeaderboardList.json",
                         R"({"type": "LeaderboardList", "list": {"Mons": {"gpgs_id": "board_mons"}}})");
        engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
        // The fixture keeps its own reference to the same object, so a test can read what the game
        // asked of the platform.
        IGameServices::SetCurrent(twin);
        UIPlatformHooksLink::Install();
        if (!ZintuSocial::instance()) ZintuSocial::Init();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the link goes while the services it was installed
        // over are still current, and the base fixture goes last.
        UIPlatformHooksLink::Uninstall();
        IGameServices::Reset();
        ServicesTest::TearDown();
    }
    template <class T>
    static T& WithButton(const char* name) {
        // The Button goes on before T, so it is already on the object when T is added. The game
        // object owns both, and the reference is only borrowed.
        engine::GameObject& go = engine::GameObject::Create(name);
        go.AddComponent<engine::ui::Button>();
        return go.AddComponent<T>();
    }
    // Fires the click event itself, with no pointer or layout involved. The component must share
    // its object with a Button, as those made by WithButton do.
    static void Press(engine::Component& action) {
        action.GetComponent<engine::ui::Button>()->onClick.Invoke();
    }

    std::shared_ptr<RecordingGameServices> twin = std::make_shared<RecordingGameServices>();
};

TEST_F(UIPlatformHooksLinkTest, TheSocialButtonsOpenThePlatformPagesOfTheSignedInPlayer) {
    int heard = 0;
    engine::Subscription s = UIPlatformHooks::OnSocialLoggedIn().Subscribe([&] { ++heard; });
    EXPECT_TRUE(UIPlatformHooks::SocialCanLogin());
    EXPECT_FALSE(UIPlatformHooks::SocialLoggedIn());
    // No frame runs between this call and the checks below, so the recorder has to answer the
    // sign-in within the call.
    ZintuSocial::instance()->DoLogin();
    EXPECT_TRUE(UIPlatformHooks::SocialLoggedIn());
    EXPECT_EQ(heard, 1);

    auto& achievements = WithButton<OpenSocialButton>("Achievements");
    achievements.openPage = OpenSocialButton::SocialPage::Achievements;
    auto& board = WithButton<OpenSocialLeaderboardButton>("MonsBoard");
    board.leaderboard = static_cast<int>(LeaderboardId::Mons);
    // The fields are set before this frame, so the first update of the new components already sees
    // them.
    eng().Frame(0.02);
    EXPECT_TRUE(achievements.gameObject().activeSelf()) << "the platform offers sign-in";
    Press(achievements);
    Press(board);
    // Compares the whole list, so a page opened twice, in the wrong order or by the wrong button
    // fails as well.
    EXPECT_EQ(twin->pagesShown, (std::vector<std::string>{"achievements", "leaderboard board_mons"}));
}

TEST_F(UIPlatformHooksLinkTest, WithoutABackEndNobodyIsLoggedInThereAndUnlinkedNothingOpens) {
    EXPECT_FALSE(UIPlatformHooks::BackendLoggedIn());
    EXPECT_EQ(UIPlatformHooks::BackendPlayerId(), "");

    // TearDown uninstalls again, so a repeated Uninstall has to be harmless.
    UIPlatformHooksLink::Uninstall();
    EXPECT_FALSE(UIPlatformHooks::SocialCanLogin());
    // Signing in still goes straight to ZintuSocial, so a page that stays shut below is down to
    // the missing link and not to a missing sign-in.
    ZintuSocial::instance()->DoLogin();
    auto& board = WithButton<OpenSocialLeaderboardButton>("MonsBoard");
    board.leaderboard = static_cast<int>(LeaderboardId::Mons);
    eng().Frame(0.02);
    Press(board);
    EXPECT_TRUE(twin->pagesShown.empty());
}

// Something that needs the network while it is down: an advert purchase tells the player through the
// platform's alert and asks for no advert; with the back end answering, the purchase goes ahead.
TEST_F(UIPlatformHooksLinkTest, AnAdvertPurchaseWithoutTheNetworkShowsTheCannotConnectAlert) {
    engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);  // the alert's texts
    BackEnd::Shutdown();
    EXPECT_FALSE(UIPlatformHooks::NetworkReachable()) << "no back end: no network for the game";
    auto item = std::make_shared<economy::TabbedShopItemData_Item>();
    item->name = "advert_coins";
    auto gift = std::make_shared<economy::RewardItem_Currency>();
    gift->amount = economy::CurrencyAmount(economy::Currency::Tokens(), 3);
    item->item = gift;
    item->purchasePrice.purchaseType = economy::PurchasePrice::Method::ADVERT;
    item->purchasePrice.rewardedVideo = "freeCoins";
    engine::GameObject& go = engine::GameObject::Create("Buy");
    auto& button = go.AddComponent<economy::SimplePurchaseButton>();
    button.itemToBuy = item;
    int started = 0;
    engine::Subscription s = button.OnPurchaseStarted.Subscribe([&] { ++started; });
    button.HandleClick();
    // An ASSERT, because the lines below index the first request.
    ASSERT_EQ(dialogs->Requests().size(), 1u);
    EXPECT_EQ(dialogs->Requests()[0].title, "No connection");
    EXPECT_EQ(dialogs->Requests()[0].message,
              "Switchyard could not reach the server. Please try again later.");
    EXPECT_EQ(dialogs->Requests()[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(started, 1) << "the press is handled (and said so) before the check turns it away";
    EXPECT_TRUE(adverts->Shown().empty());

    // A configured back end that has not failed yet counts as reachable: the purchase starts.
    BackEnd::Init(BackEndOptions{"http://127.0.0.1:9", "title", "", 1.0});
    EXPECT_TRUE(UIPlatformHooks::NetworkReachable());
    button.HandleClick();
    // Still the one alert from the first press. This is what shows the purchase got past the
    // network check, since the started count rises on a refused press too: 1 after the first, 2
    // after this one.
    EXPECT_EQ(dialogs->Requests().size(), 1u);
    EXPECT_EQ(started, 2);
    // The back end is global, so it is shut down here to keep it from later tests.
    BackEnd::Shutdown();
}

}  // namespace
