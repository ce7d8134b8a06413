// A city's star row: folded it shows the earned stars, open it spreads all stars 1.214 apart around the
// middle; the rewards of completed levels are handed out one after another (1 s, then 0.5 s apart) and
// the waiting count holds the map back until the last has been handed out or the row folds.
#include <gtest/gtest.h>

#include <vector>

#include "star_row_fixture.h"
#include "worldmap/drawing/stars/map_star_touch_selector.h"

namespace {

class StarRowTest : public worldmap_test::StarRowFixture {
  protected:
    void SetUp() override {
        StarRowFixture::SetUp();
        waiting = sy::MapStarIndicators::OnWaitingForStarRewardChanged().Subscribe(
            [this](bool on) { waitingEvents.push_back(on); });
    }
    void RunFor(float seconds) {
        const int frames = static_cast<int>(seconds * 100.0f + 0.5f);
        for (int i = 0; i < frames; ++i)
            eng().Frame(0.01);
    }
    std::vector<bool> waitingEvents;
    engine::Subscription waiting;
};

TEST_F(StarRowTest, FoldedTheEarnedStarShowsOpenTheyStandApartAroundTheMiddle) {
    Complete(1);
    sy::MapStarIndicators& stars = MakeRow();
    const std::vector<sy::MapStarTouchSelector*> created = stars.CreatedStars();
    ASSERT_EQ(created.size(), 3u);
    for (const sy::MapStarTouchSelector* s : created) {
        EXPECT_NEAR(s->transform().localPosition.x, 0.0f, 1e-4f);  // all on the one earned star
        EXPECT_NEAR(s->container->localScale.x, 0.0f, 1e-4f);      // large stars folded away
    }
    EXPECT_TRUE(created[0]->star->activeSelf());
    EXPECT_FALSE(created[1]->star->activeSelf());
    EXPECT_FALSE(created[2]->star->activeSelf());
    EXPECT_EQ(stars.GetVisibleStarCount(), 1);

    stars.SetFocused();
    RunFor(stars.duration + 0.05f);
    const float expected[3] = {-1.214f, 0.0f, 1.214f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(created[i]->transform().localPosition.x, expected[i], 1e-3f) << i;
        EXPECT_NEAR(created[i]->container->localScale.x, 1.0f, 1e-3f) << i;
        EXPECT_TRUE(created[i]->IsFocused());
    }
    stars.ClearFocus();
    RunFor(stars.duration + 0.05f);
    for (const sy::MapStarTouchSelector* s : created)
        EXPECT_NEAR(s->transform().localPosition.x, 0.0f, 1e-3f);
}

struct Claim {
    int level;
    float at;
};

TEST_F(StarRowTest, RewardsAreHandedOutOneAfterAnotherAndHoldTheMapUntilTheLast) {
    Complete(2);
    city->starLevelRewards = {"coins", "box", "more"};
    std::vector<Claim> claims;
    float now = 0.0f;
    int shown = 0;
    sy::MapStarIndicators::rewardServices.makeRewardObject = [&](const sy::CityLocation&, int) {
        ++shown;
        return &engine::GameObject::Create("Reward");
    };
    sy::MapStarIndicators::rewardServices.claim = [&](const sy::CityLocation&, int level,
                                                      sy::MapStarTouchSelector&) {
        claims.push_back({level, now});
        return true;
    };
    sy::MapStarIndicators& stars = MakeRow();
    EXPECT_EQ(shown, 3);  // two to hand out, one still to earn
    stars.SetFocused();
    EXPECT_EQ(sy::MapStarIndicators::WaitingForRewardsCount(), 2);
    ASSERT_EQ(waitingEvents, std::vector<bool>{true});
    for (int i = 0; i < 300; ++i) {
        eng().Frame(0.01);
        now += 0.01f;
        if (i == 170) {
            EXPECT_EQ(sy::MapStarIndicators::WaitingForRewardsCount(), 1);  // 1.71 s
        }
    }
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[0].level, 0);
    EXPECT_NEAR(claims[0].at, 1.5f, 0.03f);  // starts after 1 s, handed out 0.5 s later
    EXPECT_EQ(claims[1].level, 1);
    EXPECT_NEAR(claims[1].at, 2.0f, 0.03f);
    EXPECT_EQ(sy::MapStarIndicators::WaitingForRewardsCount(), 0);
    EXPECT_EQ(waitingEvents, (std::vector<bool>{true, false}));
    EXPECT_FALSE(city->CanReceieveRewardForStarLevel(0));  // marked claimed
    EXPECT_FALSE(city->CanReceieveRewardForStarLevel(1));
    EXPECT_TRUE(stars.CreatedStars()[0]->star->activeSelf());  // the earned star shows once its reward left
}

TEST_F(StarRowTest, FoldingTheRowDropsTheRewardsStillWaitingAndLiftsTheHoldAtOnce) {
    Complete(2);
    city->starLevelRewards = {"coins", "box"};
    int claimed = 0;
    sy::MapStarIndicators::rewardServices.claim = [&](const sy::CityLocation&, int,
                                                      sy::MapStarTouchSelector&) {
        ++claimed;
        return true;
    };
    sy::MapStarIndicators& stars = MakeRow();
    stars.SetFocused();
    RunFor(1.2f);  // the first claim has started, its hand-out is pending
    EXPECT_EQ(sy::MapStarIndicators::WaitingForRewardsCount(), 2);
    stars.ClearFocus();
    EXPECT_EQ(sy::MapStarIndicators::WaitingForRewardsCount(), 0);
    EXPECT_EQ(waitingEvents, (std::vector<bool>{true, false}));
    RunFor(2.0f);
    EXPECT_EQ(claimed, 0);
    EXPECT_EQ(sy::MapStarIndicators::WaitingForRewardsCount(), 0);
    EXPECT_TRUE(city->CanReceieveRewardForStarLevel(0));  // still to be claimed next time
}

}  // namespace
