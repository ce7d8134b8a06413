// The collection queue and what a counter shows: given currency waits in its slot, flies in as coins, and
// every label shows the balance less what still flies, counting up when an amount lands.
#include <gtest/gtest.h>

#include "economy/currency/currency_collection_animation.h"
#include "economy/currency/currency_label.h"
#include "economy_fixture.h"
#include "engine/app/screen.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"

namespace {

using namespace sy::economy;
using economy_test::EconomyTest;
using Q = sy::CurrencyQueueID;

// Follows given currency from its queue slot through the flight to the label. A gift raises the
// balance at once, and the queue holds back the part that the label must not show yet. A gift with
// a screen position goes straight to CURRENTLY_BEING_ANIMATED, while one given to a named slot
// stays there until a claim moves it. When the flight lands, the amount leaves the queue and the
// label counts up to the balance. The queue is shared through static functions, so the animation
// and the label meet there without knowing each other.
TEST(CurrencyCollectionQueueTest, RemovingTakesOnlyWhatASlotHolds) {
    engine::LogCapture log;
    CurrencyCollectionQueue queue;
    queue.Add(Q::LEVEL_REWARD, CurrencyAmount(5));
    queue.Add(Q::LEVEL_REWARD, CurrencyAmount(Currency::Tokens(), 2));
    queue.Add(Q::CARGO_COLLECTION, CurrencyAmount(10));
    // An amount built without a currency counts as Coins, so the total is 5 + 10 = 15 and the 2
    // Tokens stay apart.
    EXPECT_EQ(queue.GetQueuedValue().ValueOf(Currency::Coins()), 15);
    struct Case {
        Q slot;
        CurrencyAmount amount;
        bool removed;
        int coinsLeftInSlot;
    };
    // The cases share one queue and their order matters. Asking for 6 of 5 is refused whole and
    // leaves 5, taking 5 then leaves 0, and a further 1 is refused. A slot that was not filled
    // refuses too, while removing 0 succeeds and leaves the 10 alone.
    for (const Case& c : std::vector<Case>{{Q::LEVEL_REWARD, CurrencyAmount(6), false, 5},
                                           {Q::LEVEL_REWARD, CurrencyAmount(5), true, 0},
                                           {Q::LEVEL_REWARD, CurrencyAmount(1), false, 0},
                                           {Q::NONE, CurrencyAmount(1), false, 0},
                                           {Q::CARGO_COLLECTION, CurrencyAmount(0), true, 10}}) {
        EXPECT_EQ(queue.Remove(c.slot, c.amount), c.removed) << c.amount.ToString();
        EXPECT_EQ(queue.GetFirstMatching(c.slot).ValueOf(Currency::Coins()), c.coinsLeftInSlot);
    }
    // One error for each refused removal: 6 of 5, 1 of 0, and 1 from NONE.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Can't remove"), 3);
    EXPECT_TRUE(queue.Any());
    // Without an amount, Remove empties the whole slot in every currency, so the 2 Tokens in
    // LEVEL_REWARD go as well. Any must judge by amounts and not by entries, since the entries
    // remain.
    queue.Remove(Q::CARGO_COLLECTION);
    queue.Remove(Q::LEVEL_REWARD);
    EXPECT_FALSE(queue.Any());
    // An emptied currency stays listed at 0.
    EXPECT_EQ(queue.GetFirstMatching(Q::LEVEL_REWARD).Amounts().size(), 2u);
}

// Puts one Coins animation and one label on the same canvas, with timings narrow enough for the
// tests to count frames.
class CollectionTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        engine::GameObject& canvasObject = MakeCanvas(960, 540);
        canvas = &canvasObject;
        animation = &MakeCoinAnimation(canvasObject, Currency::Coins());
        // A quarter of the way through the delay range is 0.05 s, and the duration is fixed at 0.2
        // s, so an amount lands at 0.25 s, or 15 frames. The frame counts in the tests depend on
        // this: 12 frames is before the landing and 16 is after it.
        animation->delayRange = {0.0f, 0.2f};
        animation->durationRange = {0.2f, 0.2f};  // lands a quarter through both: after 0.05 + 0.2 s
        animation->scaleRange = {1.0f, 1.0f};
        engine::GameObject& labelObject = engine::GameObject::Create("Label", &canvasObject.transform());
        labelObject.layer = engine::ui::UI_LAYER;
        labelText = &labelObject.AddComponent<engine::ui::Text>();
        label = &labelObject.AddComponent<CurrencyLabel>();
    }
    std::string Shown() const { return labelText->text(); }

    engine::GameObject* canvas = nullptr;
    CurrencyCollectionAnimation* animation = nullptr;
    CurrencyLabel* label = nullptr;
    engine::ui::Text* labelText = nullptr;
};

TEST_F(CollectionTest, ALabelCountsUpOnlyWhenTheCoinsLand) {
    SetBalance("Coins", 1000);
    eng().RunFrames(1);
    EXPECT_EQ(Shown(), "$1000");
    CurrencyManager::Instance().GiveCurrency(Currency::Coins(), 200, engine::Vector2(0.2f, 0.3f));
    // The balance already includes the gift while the label still shows the old one; the 200 in
    // the queue make up the difference.
    EXPECT_EQ(Balance("Coins"), 1200);
    EXPECT_EQ(CurrencyCollectionAnimation::GetCurrenciesInQueue(Currency::Coins()).value, 200);
    EXPECT_EQ(
        CurrencyCollectionAnimation::GetAmountInQueue(Q::CURRENTLY_BEING_ANIMATED).ValueOf(Currency::Coins()),
        200);
    EXPECT_GT(animation->coinsInFlight(), 0);
    eng().RunFrames(12);  // 0.2 s: still in the air
    EXPECT_EQ(Shown(), "$1000");
    EXPECT_EQ(label->startedCounting, 0);
    eng().RunFrames(4);  // past 0.25 s: the amount has left the queue
    EXPECT_EQ(CurrencyCollectionAnimation::GetCurrenciesInQueue(Currency::Coins()).value, 0);
    // The landing falls near frame 15 and this brings the total to 47, which leaves just over the
    // 30 frames that the count needs. The finish is checked one frame later.
    eng().RunFrames(31);  // half a second of counting
    EXPECT_EQ(Shown(), "$1200");
    EXPECT_EQ(label->startedCounting, 1);
    EXPECT_GT(label->singleIncrements, 3);
    eng().RunFrames(1);
    EXPECT_EQ(label->finishedCounting, 1);
    eng().RunFrames(60);
    EXPECT_EQ(animation->coinsInFlight(), 0);
}

TEST_F(CollectionTest, QueuedAmountsWaitForAClaimAndAClaimFliesOnlyWhatIsQueued) {
    SetBalance("Coins", 100);
    eng().RunFrames(1);
    CurrencyManager::Instance().GiveCurrency(Currency::Coins(), 30, Q::LEVEL_REWARD);
    eng().RunFrames(60);
    EXPECT_EQ(Shown(), "$100");  // given, but waiting to be claimed
    int started = 0, finished = 0;
    engine::SubscriptionSet subs;
    // The expected slot adds 1 and any other adds 100, so one equality check covers both how often
    // the event came and which slot it named. The start names the slot claimed from, the finish
    // the slot the amount flew in. The subscriptions are declared after the counters they capture
    // by reference, so they are destroyed first.
    subs += CurrencyCollectionAnimation::OnCurrencyCollectionAnimationStarted.Subscribe(
        [&](Q slot, const Currency&) { started += slot == Q::LEVEL_REWARD ? 1 : 100; });
    subs += CurrencyCollectionAnimation::OnCurrencyCollectionAnimationFinished.Subscribe(
        [&](Q slot, const Currency&) { finished += slot == Q::CURRENTLY_BEING_ANIMATED ? 1 : 100; });
    // A claim for more than the slot holds flies the 30 that are there, and its finish takes them out.
    CurrencyCollectionAnimation::ClaimQueuedAmountFromScreenPosition(Q::LEVEL_REWARD, CurrencyAmount(50),
                                                                     engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(
        CurrencyCollectionAnimation::GetAmountInQueue(Q::CURRENTLY_BEING_ANIMATED).ValueOf(Currency::Coins()),
        30);
    // The claim moves the amount between slots at once, before any frame runs, so it is not
    // counted twice or lost from the total.
    EXPECT_EQ(CurrencyCollectionAnimation::GetAmountInQueue(Q::LEVEL_REWARD).ValueOf(Currency::Coins()), 0);
    eng().RunFrames(60);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Shown(), "$130");
    // The claim for 50 is cut to the 30 present before anything is removed. Passing 50 on to the
    // queue's Remove would be refused with this error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Can't remove"), 0);
    // A claim of another currency is not this animation's; one for an empty slot flies nothing.
    CurrencyCollectionAnimation::ClaimQueuedAmountFromScreenPosition(Q::LEVEL_REWARD, CurrencyAmount(5), {});
    CurrencyCollectionAnimation::ClaimQueuedAmountFromScreenPosition(
        Q::LEVEL_REWARD, CurrencyAmount(Currency::Tokens(), 5), {});
    EXPECT_EQ(started, 1);
}

TEST_F(CollectionTest, AGiftTooSmallForACoinShowsAtOnceAndOtherCurrenciesAreIgnored) {
    // The curve gives no coins for amounts up to 10 and reaches one coin at 11, so a gift of 4 has
    // nothing to fly. It must then skip the queue, or no landing would release it to the label.
    animation->coinsPerAmount = {{0.0f, 0.0f}, {10.0f, 0.0f}, {11.0f, 1.0f}};
    SetBalance("Coins", 10);
    eng().RunFrames(1);
    CurrencyManager::Instance().GiveCurrency(Currency::Coins(), 4, engine::Vector2(0.5f, 0.5f));
    EXPECT_FALSE(CurrencyCollectionAnimation::HasAnyQueued());
    CurrencyManager::Instance().GiveCurrency(Currency::Tokens(), 40, engine::Vector2(0.5f, 0.5f));
    EXPECT_FALSE(CurrencyCollectionAnimation::HasAnyQueued());
    // Counting starts without a flight, so 31 frames cover the half second from 10 to 14.
    eng().RunFrames(31);
    EXPECT_EQ(Shown(), "$14");
}

TEST_F(CollectionTest, SilentClaimsEmptyASlotWithoutCoins) {
    CurrencyManager::Instance().GiveCurrency(Currency::Coins(), 8, Q::END_OF_ROUND_PICKUP);
    CurrencyManager::Instance().GiveCurrency(Currency::Tokens(), 3, Q::END_OF_ROUND_PICKUP);
    // With an amount, a silent claim takes just that much, 3 of 8, and leaves 5 waiting. The call
    // without an amount further down clears the rest of the slot.
    CurrencyCollectionAnimation::SilentClaimQueuedAmount(Q::END_OF_ROUND_PICKUP, CurrencyAmount(3));
    EXPECT_EQ(CurrencyCollectionAnimation::GetCurrenciesInQueue(Currency::Coins()).value, 5);
    // Only the Coins animation exists: Tokens were never queued.
    EXPECT_EQ(CurrencyCollectionAnimation::GetCurrenciesInQueue(Currency::Tokens()).value, 0);
    CurrencyCollectionAnimation::SilentClaimQueuedAmount(Q::END_OF_ROUND_PICKUP);
    EXPECT_FALSE(CurrencyCollectionAnimation::HasAnyQueued());
    EXPECT_EQ(animation->coinsInFlight(), 0);
}

}  // namespace

namespace {

TEST_F(CollectionTest, CoinsInTheAirWhenTheAnimationGoesAreHandedOnAndTheLabelEndsAtTheBalance) {
    SetBalance("Coins", 1000);
    eng().RunFrames(1);
    int finished = 0;
    auto sub = CurrencyCollectionAnimation::OnCurrencyCollectionAnimationFinished.Subscribe(
        [&](Q, const Currency&) { ++finished; });
    CurrencyManager::Instance().GiveCurrency(Currency::Coins(), 200, engine::Vector2(0.2f, 0.3f));
    // Three frames are 0.05 s, well short of the landing at 0.25 s, so the full 200 is still
    // queued when the animation is destroyed.
    eng().RunFrames(3);  // in the air
    ASSERT_EQ(CurrencyCollectionAnimation::GetCurrenciesInQueue(Currency::Coins()).value, 200);
    // Destruction itself must empty the queue and announce the finish, as no animation is left to
    // do it later. Were the 200 to stay queued, the label would remain at 1200 - 200 = 1000.
    engine::DestroyImmediate(&animation->gameObject());
    EXPECT_EQ(CurrencyCollectionAnimation::GetCurrenciesInQueue(Currency::Coins()).value, 0);
    EXPECT_EQ(finished, 1) << "its finish is announced";
    eng().RunFrames(60);
    EXPECT_EQ(Shown(), "$1200");
}

}  // namespace
