// The hint hand's gestures: the descent is waited for by its duration only (a delayed descent lets the
// taps start while the hand is still on its way), and a tap gesture taps its number of times and then
// reports once.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "support/engine_fixture.h"
#include "tutorials/hints/handy_hint.h"

namespace {

class HandyHintTest : public testing_support::EngineTest {
  protected:
    sy::HandyHint& Hand() {
        sy::HandyHint& h = engine::GameObject::Create("Hand").AddComponent<sy::HandyHint>();
        eng().Frame(0.0);
        return h;
    }
    /// Seconds of 10 ms frames until `done` holds (or -1 after `limit` seconds).
    template <class F>
    float Until(F done, float limit = 10.0f) {
        for (float t = 0.0f; t < limit;) {
            eng().Frame(0.01);
            t += 0.01f;
            if (done()) return t;
        }
        return -1.0f;
    }
};

TEST_F(HandyHintTest, ADelayedDescentGoesOnAfterItsDurationWhileTheHandIsOnItsWay) {
    sy::HandyHint& hand = Hand();
    hand.downTween = {0.5f, 0.3f};
    const engine::Vector3 spot{100.0f, 50.0f, 0.0f};
    hand.TapOnPosition(spot);
    const float firstTap = Until([&] { return hand.clicks() > 0; });
    EXPECT_NEAR(firstTap, 0.34f, 0.025f);
    EXPECT_GT(hand.position().y, spot.y + 5.0f) << "the hand has not come down yet";
    Until([&] { return hand.position().y <= spot.y + 1e-3f; }, 1.0f);
    EXPECT_FLOAT_EQ(hand.position().y, spot.y) << "the descent still ends on the spot";
}

TEST_F(HandyHintTest, ThreeTapsOverThreeSecondsThenOneFinishedReport) {
    sy::HandyHint& hand = Hand();
    hand.clickNTimes = 3;
    hand.delayBetweenClicks = 1.0f;
    int finished = 0;
    auto s = hand.OnHandyHintFinished.Subscribe([&] { ++finished; });
    hand.TapOnPosition({0.0f, 0.0f, 0.0f});
    const float descent = hand.downTween.duration + 0.04f;
    const float end = Until([&] { return finished > 0; });
    EXPECT_NEAR(end, descent + 3.0f, 0.05f);
    EXPECT_EQ(hand.clicks(), 3);
    EXPECT_FALSE(hand.visible());
    EXPECT_FALSE(hand.IsShowingHint());
    Until([] { return false; }, 2.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(HandyHintTest, StoppingTheHintStopsTheMovingHand) {
    sy::HandyHint& hand = Hand();
    hand.MoveToFrom({0.0f, 0.0f, 0.0f}, {300.0f, 0.0f, 0.0f});
    Until([&] { return hand.pressed(); });
    eng().Frame(0.1);
    hand.StopHint();
    const engine::Vector3 at = hand.position();
    Until([] { return false; }, 2.0f);
    EXPECT_FLOAT_EQ(hand.position().x, at.x);
    EXPECT_FALSE(hand.visible());
    EXPECT_FALSE(hand.pressed());
}

}  // namespace
