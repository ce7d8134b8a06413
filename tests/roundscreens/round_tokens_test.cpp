// The HUD's round tokens: each token pickup fills the next slot (the last slot takes the rest); a crash
// that ends the round knocks the round's share of tokens out from the top slot down, once; a salvage flies
// them back into their slots.
#include <gtest/gtest.h>

#include "round_screens_fixture.h"
#include "roundscreens/hud/tokens/round_token_element.h"
#include "roundscreens/hud/tokens/round_tokens_panel.h"

namespace round_tokens_test {

using namespace roundscreens_test;

// Pickups are fed straight to the panel, while losses and reclaims reach it through the
// statistics' events, which is why it has to be bound to them first.
class RoundTokensTest : public RoundScreensTest {
  protected:
    void SetUp() override {
        RoundScreensTest::SetUp();
        WithScreens();
        BeginInGame();
        panel = screens->roundTokens.Get();
        ASSERT_TRUE(panel);
        panel->Bind(*stats);
        // The expected lists below count on five slots, numbered 0 to 4.
        ASSERT_EQ(panel->tokenElements.size(), 5u);
    }
    void PickUp(int n) {
        for (int i = 0; i < n; ++i)
            panel->OnTokenPickedUp();
    }
    // Slot numbers come out in ascending order, so an expected list must be written that way even
    // though the fall starts at the top.
    std::vector<int> Falling() const {
        std::vector<int> out;
        for (std::size_t i = 0; i < panel->tokenElements.size(); ++i)
            if (panel->tokenElements[i]->falling()) out.push_back(static_cast<int>(i));
        return out;
    }
    sy::RoundTokensPanel* panel = nullptr;
};

struct LossCase {
    int picked;
    float multiplier;
    std::vector<int> falling;
};

// GoogleTest finds this through the parameter's type and uses it to describe a case when it fails.
void PrintTo(const LossCase& c, std::ostream* os) {
    *os << c.picked << " tokens, loss " << c.multiplier;
}

class TokenLoss : public RoundTokensTest, public testing::WithParamInterface<LossCase> {};

TEST_P(TokenLoss, TheShareFallsFromTheTopSlotDown) {
    const LossCase& c = GetParam();
    PickUp(c.picked);
    stats->crashTokenLossMultiplier = c.multiplier;
    stats->OnLostCollectedCargo.Invoke(*stats);
    EXPECT_EQ(Falling(), c.falling);
    stats->OnLostCollectedCargo.Invoke(*stats);
    EXPECT_EQ(Falling(), c.falling) << "a second loss changes nothing";
}

// A half token counts as a whole one: 3 at 0.5 is 1.5, so two fall, slots 2 and 1. With 7 tokens,
// 3.5 makes four, counted down from the last slot, 4, which leaves slot 0 alone. A share of 0
// drops nothing.
INSTANTIATE_TEST_SUITE_P(RoundTokens, TokenLoss,
                         testing::Values(LossCase{3, 0.5f, {1, 2}}, LossCase{1, 0.5f, {0}},
                                         LossCase{4, 0.0f, {}}, LossCase{7, 0.5f, {1, 2, 3, 4}}));

TEST_F(RoundTokensTest, TokensPastTheLastSlotShowInIt) {
    PickUp(7);
    EXPECT_EQ(panel->tokensCollected, 7);
    for (const auto& slot : panel->tokenElements)
        EXPECT_FALSE(slot->isHidden);
}

TEST_F(RoundTokensTest, ASalvageFliesTheFallenTokensBack) {
    stats->OnReclaimLostCargo.Invoke(*stats);
    EXPECT_EQ(panel->tokensLost, -1) << "a reclaim without a loss changes nothing";
    PickUp(4);
    stats->crashTokenLossMultiplier = 0.5f;
    stats->OnLostCollectedCargo.Invoke(*stats);
    ASSERT_EQ(Falling(), (std::vector<int>{2, 3}));
    engine::Transform& token = *panel->tokenElements[3]->tokenCollectedObject;
    // No frame has run since the loss, so the token is still in its slot and this is the height it
    // must come back to.
    const engine::Vector3 home = token.localPosition;
    Seconds(1.0);
    EXPECT_LT(token.localPosition.y, home.y - 100.0f) << "it has fallen";
    stats->OnReclaimLostCargo.Invoke(*stats);
    // The reclaim turns falling into returning at once; the flight back needs the frames below.
    EXPECT_TRUE(Falling().empty());
    EXPECT_TRUE(panel->tokenElements[3]->returning());
    Seconds(1.5);
    EXPECT_FALSE(panel->tokenElements[3]->returning());
    EXPECT_NEAR(token.localPosition.y, home.y, 0.5f);
    EXPECT_FALSE(panel->tokenElements[3]->isHidden);
}

}  // namespace round_tokens_test
