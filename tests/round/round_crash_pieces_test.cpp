// The round's small crash pieces: the star dropper that spills the multiplier stars once a round and
// takes them back on salvage, the water that splashes and slows wreck pieces, and the round's side of
// crash feedback (currency, texts and the pause relay).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "round/assembly/round_context.h"
#include "round/cargo/cargo_currency.h"
#include "round/cargo/train_collision_star_dropper.h"
#include "round/crashes/crash_feedback_round.h"
#include "round/scoring/level_stats.h"
#include "round/zones/carriage_splash_trigger.h"
#include "support/engine_fixture.h"
#include "trains/trains_round.h"

namespace {

constexpr double PIECES_FRAME = 1.0 / 60.0;

// The losses work as a stack: a push adds one and a pop removes the latest, so the list holds only
// the losses still outstanding. An empty list can mean "never pushed" as well as "pushed and taken
// back", so a test must check the size in between.
class FakePanel : public sy::RoundStarsMultiplierPanel {
  public:
    void PushLoss(int amount) override { losses.push_back(amount); }
    // A pop with nothing pushed is ignored, because pop_back on an empty vector is undefined; the
    // tests therefore do not notice one pop too many.
    void PopLoss() override {
        if (!losses.empty()) losses.pop_back();
    }
    std::vector<int> losses;
};

class StarDropperTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The star starts kinematic and without gravity, so a star found falling proves that the
        // dropper changed its body.
        data().Write("stars/star.json", R"({"type": "Prefab", "object": {"name": "Star", "components": [
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false}]}})");
        engine::GameObject& go = engine::GameObject::Create("StarDropper");
        dropper = &go.AddComponent<sy::TrainCollisionStarDropper>();
        dropper->dropPrefab = engine::Resources::Load<engine::Prefab>("stars/star");
        ASSERT_NE(dropper->dropPrefab, nullptr);
        // With no wait between stars, a whole spill fits into the frames that LoseCargo runs.
        dropper->delayBetweenDrops = 0.0f;
        // The round's statistics, kept inactive: only their loss announcement is raised here.
        engine::GameObject& statsObject = engine::GameObject::Create("Stats");
        statsObject.SetActive(false);
        stats = &statsObject.AddComponent<sy::LevelStats>();
        sy::RoundContext& round = sy::RoundContext::On(go);
        round.SetLevelStats(*stats);
        round.SetStarsMultiplierPanel(&panel);
        dropper->SetRound(round);
        eng().Frame(PIECES_FRAME);
    }
    /// Raises the statistics' loss of collected cargo with `stars` dropped from trains.
    void LoseCargo(int stars) {
        // The count has to be in place before the event is raised, because listeners are handed
        // the statistics themselves and not a number.
        stats->starsDroppedFromTrains = stars;
        stats->OnLostCollectedCargo.Invoke(*stats);
        eng().RunFrames(30);
    }
    FakePanel panel;
    sy::TrainCollisionStarDropper* dropper = nullptr;
    sy::LevelStats* stats = nullptr;
};

TEST_F(StarDropperTest, DropsOneFallingStarPerStarWithTheDefaultCurve) {
    LoseCargo(6);
    ASSERT_EQ(dropper->droppedObjects.size(), 6u);
    // Comparing the whole list, not just its sum, shows that each star carries a loss of exactly
    // 1.
    EXPECT_EQ(panel.losses, std::vector<int>(6, 1));
    for (const auto& star : dropper->droppedObjects) {
        const auto* body = star->gameObject().GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isKinematic);
        EXPECT_TRUE(body->useGravity);
    }
}

TEST_F(StarDropperTest, AShorterCurveSpreadsTheAmountOverFewerStars) {
    // The curve gives 4 at 6, so six lost stars become four drops worth 1.5 each. The running
    // totals 1.5, 3, 4.5 and 6, cut to whole stars, are 1, 3, 4 and 6, which matches the steps 1,
    // 2, 1, 2 expected below: nothing is lost to rounding.
    dropper->dropAmountCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 6.0f, 4.0f);
    LoseCargo(6);
    EXPECT_EQ(panel.losses, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(StarDropperTest, StarsDropOnceARoundAndSalvageTakesEachLossBack) {
    LoseCargo(3);
    ASSERT_EQ(panel.losses.size(), 3u);
    stats->ReclaimDestroyedCargo();  // the salvage begins
    EXPECT_TRUE(panel.losses.empty());
    // Later losses drop nothing, even after the stars were collected back.
    LoseCargo(3);
    // The list keeps its three entries through the salvage; a second spill would have made it six.
    EXPECT_EQ(dropper->droppedObjects.size(), 3u);
    EXPECT_TRUE(panel.losses.empty());
}

TEST_F(StarDropperTest, AnInactiveDropperOrANothingToDropDropsNothing) {
    // The zero count is tried while the dropper is still active, so that the empty result can't
    // come from the inactive case tested next.
    LoseCargo(0);
    EXPECT_TRUE(dropper->droppedObjects.empty());
    dropper->gameObject().SetActive(false);
    // Drop is called directly, without the loss event, so the inactive check is tested on the
    // method itself.
    dropper->Drop(4);
    eng().RunFrames(5);
    EXPECT_TRUE(dropper->droppedObjects.empty());
    EXPECT_TRUE(panel.losses.empty());
}

// --- water ---

class WaterTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& go = engine::GameObject::Create("Water");
        go.layer = 4;
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = engine::Vector3(100.0f, 2.0f, 100.0f);
        water = &go.AddComponent<sy::CarriageSplashTrigger>();
        // This has to match the default layer of Piece, or the water ignores the pieces the tests
        // make.
        water->collidesWithLayer = 12;
        // One second per slot is the number the 0.6 second ticks below are measured against.
        water->minTimeBetweenParticles = 1.0f;
        eng().Frame(PIECES_FRAME);
    }
    // Makes a wreck piece with a body and a collider on the same object. The collider is returned
    // because OnTriggerEnter takes one, and the body is reached from it through attachedRigidbody.
    engine::BoxCollider& Piece(int layer = 12) {
        engine::GameObject& go = engine::GameObject::Create("Piece");
        go.layer = layer;
        go.AddComponent<engine::Rigidbody>();
        return go.AddComponent<engine::BoxCollider>();
    }
    sy::CarriageSplashTrigger* water = nullptr;
};

TEST_F(WaterTest, WithoutAParticlePoolItSaysSoAndStillSlowsThePieces) {
    // The capture opens after SetUp has run its frame, so a message logged there by the fixture's
    // own water does not count; the pond has to cause this one.
    engine::LogCapture log;
    engine::GameObject& go = engine::GameObject::Create("Pond");
    go.AddComponent<engine::BoxCollider>().isTrigger = true;
    sy::CarriageSplashTrigger& pond = go.AddComponent<sy::CarriageSplashTrigger>();
    eng().Frame(PIECES_FRAME);
    EXPECT_TRUE(log.Contains("Cant find particle pool"));
    engine::BoxCollider& piece = Piece();
    pond.OnTriggerEnter(piece);
    EXPECT_FLOAT_EQ(piece.attachedRigidbody()->drag, pond.waterDrag);
}

// No frame runs here after SetUp: the test calls Tick and OnTriggerEnter by hand, so the slot's
// time is exact.
TEST_F(WaterTest, EachColliderSplashesOnceWhileItsSlotLastsAndReEntryExtendsIt) {
    engine::BoxCollider& piece = Piece();
    water->OnTriggerEnter(piece);
    ASSERT_EQ(water->particles[0].collider.Get(), &piece);
    water->Tick(0.6f);
    // This call is more than a query: for a collider that already holds a slot it resets the
    // slot's time and returns -1, so no second splash starts.
    EXPECT_EQ(water->GetFreeSplashParticleIndex(piece), -1);  // re-entry: the slot's time starts again
    EXPECT_FLOAT_EQ(water->particles[0].time, 1.0f);
    // The slot goes from 1.0 to 0.4 here. Without the reset the two ticks would add up to 1.2
    // seconds and the slot would already be free.
    water->Tick(0.6f);
    EXPECT_EQ(water->particles[0].collider.Get(), &piece);
    // Now 0.4 drops below zero, which releases the collider and lets the same piece take slot 0
    // again.
    water->Tick(0.6f);
    EXPECT_EQ(water->particles[0].collider.Get(), nullptr);
    EXPECT_EQ(water->GetFreeSplashParticleIndex(piece), 0);
}

TEST_F(WaterTest, WithAllSlotsBusyAPieceSinksWithDragButNoSplash) {
    // Each pass makes a new piece, since the same one entering again would only renew its own
    // slot.
    for (int i = 0; i < water->maxParticlesToPlayAtOnce; ++i)
        water->OnTriggerEnter(Piece());
    engine::BoxCollider& late = Piece();
    // A full set of slots gives the same -1 as a re-entry, so the result alone does not tell the
    // two apart.
    EXPECT_EQ(water->GetFreeSplashParticleIndex(late), -1);
    water->OnTriggerEnter(late);
    EXPECT_FLOAT_EQ(late.attachedRigidbody()->drag, 3.0f);
    for (const auto& slot : water->particles)
        EXPECT_NE(slot.collider.Get(), &late);
}

TEST_F(WaterTest, PiecesOnOtherLayersAreIgnored) {
    engine::BoxCollider& piece = Piece(0);
    water->OnTriggerEnter(piece);
    EXPECT_FLOAT_EQ(piece.attachedRigidbody()->drag, 0.0f);
    EXPECT_EQ(water->particles[0].collider.Get(), nullptr);
}

// --- crash feedback, the round's side ---

class FakeBank : public sy::CargoCurrencyBank {
  public:
    // Left empty on purpose of the checks: currency given by queue instead of by position would
    // not show up in the given list.
    void AddToBank(const sy::CurrencyAmount&, sy::CurrencyQueueID) override {}
    void AddToBank(const sy::CurrencyAmount& amount, float x, float y) override {
        given.push_back(amount);
        at = {x, y};
    }
    std::vector<sy::CurrencyAmount> given;
    engine::Vector2 at{0.0f};
};

class CrashFeedbackRoundTest : public testing_support::EngineTest {};

TEST_F(CrashFeedbackRoundTest, GivesCurrencyThroughTheStoreAndRelaysThePauseWhileItLives) {
    FakeBank bank;
    engine::GameObject& go = engine::GameObject::Create("Feedback");
    sy::CrashFeedbackRound& round = go.AddComponent<sy::CrashFeedbackRound>();
    // The context sits on its own object, so it can still raise events after the feedback object
    // is destroyed.
    sy::RoundContext& context = sy::RoundContext::On(engine::GameObject::Create("Round"));
    context.SetCurrencyBank(&bank);
    round.SetRound(context);
    sy::TrainsRound& trains = sy::TrainsRound::Of(round);
    ASSERT_EQ(trains.crashFeedback(), &round);

    // The call goes through the pointer held by the trains' side, the same one that must turn null
    // later.
    trains.crashFeedback()->GiveCurrency({"Tokens", 5}, 0.25f, 0.75f);
    EXPECT_EQ(bank.given, (std::vector<sy::CurrencyAmount>{{"Tokens", 5}}));
    EXPECT_EQ(bank.at, engine::Vector2(0.25f, 0.75f));
    // Without a presentation there is no text to show and a key stands for its noun.
    EXPECT_FALSE(round.SpawnFlavourText(sy::FlavourTextKind::Crash, engine::Vector3(0.0f), nullptr));
    EXPECT_EQ(round.LocaliseNoun("CRASH_HEAD_ON"), "CRASH_HEAD_ON");
    EXPECT_EQ(round.UiCamera(), nullptr);

    int paused = 0, resumed = 0;
    auto a = round.OnGamePaused.Subscribe([&] { ++paused; });
    auto b = round.OnGameResumed.Subscribe([&] { ++resumed; });
    // Raised on the context but counted on the feedback's own events, which shows the relay.
    context.stateEvents().OnGamePaused.Invoke();
    context.stateEvents().OnGameResumed.Invoke();
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 1);

    // Immediate destruction takes effect without a frame, so the next lines can check at once that
    // the pointer is cleared and the relay is cut.
    engine::DestroyImmediate(&go);
    EXPECT_EQ(trains.crashFeedback(), nullptr);
    context.stateEvents().OnGamePaused.Invoke();
    EXPECT_EQ(paused, 1);
}

}  // namespace
