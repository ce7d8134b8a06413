// The UI kit's social buttons against the platform sign-in, once the platform hooks are linked: the
// achievements and leaderboard buttons open the platform's pages for the signed-in player, the kit hears
// the sign-in, and the back end's login answers for itself.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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

class UIPlatformHooksLinkTest : public services_test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        if (!LeaderboardList::IsInitialised())
            data().Write("services/LeaderboardList.json",
                         R"({"type": "LeaderboardList", "list": {"Mons": {"gpgs_id": "board_mons"}}})");
        engine::GameObject::Create("PlayerProgression").AddComponent<PlayerProgression>();
        IGameServices::SetCurrent(twin);
        UIPlatformHooksLink::Install();
        if (!ZintuSocial::instance()) ZintuSocial::Init();
    }
    void TearDown() override {
        UIPlatformHooksLink::Uninstall();
        IGameServices::Reset();
        ServicesTest::TearDown();
    }
    template <class T>
    static T& WithButton(const char* name) {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.AddComponent<engine::ui::Button>();
        return go.AddComponent<T>();
    }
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
    ZintuSocial::instance()->DoLogin();
    EXPECT_TRUE(UIPlatformHooks::SocialLoggedIn());
    EXPECT_EQ(heard, 1);

    auto& achievements = WithButton<OpenSocialButton>("Achievements");
    achievements.openPage = OpenSocialButton::SocialPage::Achievements;
    auto& board = WithButton<OpenSocialLeaderboardButton>("MonsBoard");
    board.leaderboard = static_cast<int>(LeaderboardId::Mons);
    eng().Frame(0.02);
    EXPECT_TRUE(achievements.gameObject().activeSelf()) << "the platform offers sign-in";
    Press(achievements);
    Press(board);
    EXPECT_EQ(twin->pagesShown, (std::vector<std::string>{"achievements", "leaderboard board_mons"}));
}

TEST_F(UIPlatformHooksLinkTest, WithoutABackEndNobodyIsLoggedInThereAndUnlinkedNothingOpens) {
    EXPECT_FALSE(UIPlatformHooks::BackendLoggedIn());
    EXPECT_EQ(UIPlatformHooks::BackendPlayerId(), "");

    UIPlatformHooksLink::Uninstall();
    EXPECT_FALSE(UIPlatformHooks::SocialCanLogin());
    ZintuSocial::instance()->DoLogin();
    auto& board = WithButton<OpenSocialLeaderboardButton>("MonsBoard");
    board.leaderboard = static_cast<int>(LeaderboardId::Mons);
    eng().Frame(0.02);
    Press(board);
    EXPECT_TRUE(twin->pagesShown.empty());
}

}  // namespace
