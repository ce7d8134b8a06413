// The locomotive's animator: its state from the engine and a crash, smoke per state, brake sparks while a
// stopped train still rolls, and the crawl while trains are not moving.
#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/particles/particle_system.h"
#include "engine/pool/pool.h"
#include "support/played_round.h"
#include "track/track.h"
#include "train_fixture.h"
#include "trains/carriage/carriage_pool.h"
#include "trains/components/driving/train_engine.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train_animator.h"

namespace {

using sy::TrainAnimator;

// The settings hold one prefab per kind of smoke plus the sparks, each with nothing but a particle
// system, so the tests can ask the animator which system is playing. The animator sits on a model
// below the locomotive template, and a test looks it up again on the spawned train's own
// locomotive.
class TrainAnimatorTest : public trains_testing::TrainTest {
  protected:
    void SetUp() override {
        trains_testing::TrainTest::SetUp();
        world = &TwoTracks();
        settings = std::make_shared<sy::TrainAnimatorData>();
        auto smoke = [](const char* name) {
            return std::make_shared<engine::Prefab>(
                name, [](engine::GameObject& go) { go.AddComponent<engine::ParticleSystem>(); });
        };
        settings->engineOnParticles = smoke("On");
        settings->engineOffParticles = smoke("Off");
        settings->engineOnHappyParticles = smoke("Happy");
        settings->engineOnAngryParticles = smoke("Angry");
        settings->engineImpatientParticles = smoke("Impatient");
        settings->brakeSparks = smoke("Sparks");
    }
    /// A one-carriage train whose locomotive carries a model with the animator.
    sy::Train& AnimatedTrain() {
        // The model and its settings are put on the template before the spawn, so the train's
        // locomotive arrives with its animator already configured.
        sy::Carriage& loco = CarriageTemplate();
        engine::GameObject& model = engine::GameObject::Create("Model", &loco.transform());
        model.AddComponent<TrainAnimator>().animatorSettings = settings;
        sy::Train& t = Spawn(Definition(1, {}, {}, false, &loco), TrackAt(*world, 0));
        return t;
    }
    static TrainAnimator& AnimatorOf(sy::Train& t) {
        return *t.Locomotive()->gameObject().GetComponentInChildren<TrainAnimator>(true);
    }
    // For a carriage whose train is gone, where the way through the train's locomotive no longer
    // works.
    static TrainAnimator& AnimatorOfCarriage(sy::Carriage& c) {
        return *c.gameObject().GetComponentInChildren<TrainAnimator>(true);
    }
    sy::LevelWorld* world = nullptr;
    std::shared_ptr<sy::TrainAnimatorData> settings;
};

TEST_F(TrainAnimatorTest, AnEngineOnWithoutAnticipationShowsStoppedAndItsSmoke) {
    sy::Train& t = AnimatedTrain();
    TrainAnimator& a = AnimatorOf(t);
    EXPECT_EQ(t.trainAnimator, &a);
    EXPECT_TRUE(a.AreEventsRegistered);
    // The engine is on and the state is still Stopped: the switch alone does not make the animator
    // show a running train. The smoke follows the state, so the engine-off system plays.
    ASSERT_TRUE(t.engine()->engineOn);
    EXPECT_EQ(a.CurrentState(), TrainAnimator::AnimatorState::Stopped);
    ASSERT_NE(a.engineOffParticles, nullptr);
    EXPECT_TRUE(a.engineOffParticles->isPlaying());
    EXPECT_FALSE(a.engineOnParticles->isPlaying());
}

TEST_F(TrainAnimatorTest, BrakeSparksShowWhileAStoppedTrainStillRolls) {
    sy::Train& t = AnimatedTrain();
    TrainAnimator& a = AnimatorOf(t);
    // Thirty steps bring the train up to speed with the engine running, when no sparks are due.
    Step(30);
    EXPECT_FALSE(a.brakeSparksAreOn);
    t.engine()->StopEngine();
    Step();
    // Without speed left over, the spark checks below would say nothing about braking, so the test
    // ends here if the train has already stopped.
    ASSERT_GT(t.engine()->currentTrainSpeed, 0.01f);
    EXPECT_TRUE(a.brakeSparksAreOn);
    EXPECT_TRUE(a.brakeSparks->isPlaying());
    // The loop is bounded, so a train that does not come to rest fails the test instead of hanging
    // it. The step after it lets the animator see the standstill.
    for (int i = 0; i < 600 && !t.engine()->IsStationary(); ++i)
        Step();
    Step();
    EXPECT_FALSE(a.brakeSparksAreOn);
}

TEST_F(TrainAnimatorTest, ACrashedTrainReadsCrashedOneFrameLater) {
    // A wreck waits with the carriage pool for its reset delay, so the model lives on.
    engine::GameObject& pool = engine::GameObject::Create("CarriagePool");
    pool.AddComponent<engine::Pool>();
    pool.AddComponent<sy::CarriageSpawnPoolManager>();
    sy::Train& t = AnimatedTrain();
    TrainAnimator& a = AnimatorOf(t);
    sy::TrainCollisionData data;
    t.TrainCrashed(data);
    // The crash reaches the animator's state with a delay, so two frames pass before it is read.
    eng().Frame(trains_testing::FRAME);
    eng().Frame(trains_testing::FRAME);
    EXPECT_EQ(a.CurrentState(), TrainAnimator::AnimatorState::Crashed);
    for (const auto& ps : {a.engineOnParticles, a.engineOffParticles, a.engineImpatientParticles})
        EXPECT_FALSE(ps->isPlaying());
}

TEST_F(TrainAnimatorTest, WhileTrainsAreNotMovingTheSmokeCrawls) {
    sy::Train& t = AnimatedTrain();
    TrainAnimator& a = AnimatorOf(t);
    // The round's event is raised directly, so the animator's reaction is tested without playing
    // through the round's states.
    testing_support::PlayedRound().moving.OnExitedTrainsMovingState.Invoke();
    EXPECT_FALSE(a.bIsInTrainMovingState);
    EXPECT_FLOAT_EQ(a.engineOffParticles->simulationSpeed(), TrainAnimator::NOT_MOVING_SPEED);
    testing_support::PlayedRound().moving.OnEnteredTrainsMovingState.Invoke();
    EXPECT_FLOAT_EQ(a.engineOnParticles->simulationSpeed(), 1.0f);
    // Stopping emission covers the smoke and leaves the brake sparks alone. It is separate from
    // the simulation speed set above, and continuing turns it back on.
    a.StopParticleEmission();
    EXPECT_FALSE(a.engineOffParticles->emissionEnabled());
    EXPECT_TRUE(a.brakeSparks->emissionEnabled());
    a.ContinueParticleEmission();
    EXPECT_TRUE(a.engineOffParticles->emissionEnabled());
}

TEST_F(TrainAnimatorTest, AWreckWithAnAnimatorWaitsFarAwayForItsResetDelay) {
    engine::GameObject& poolObject = engine::GameObject::Create("CarriagePool");
    auto& pool = poolObject.AddComponent<engine::Pool>();
    poolObject.AddComponent<sy::CarriageSpawnPoolManager>();
    sy::Train& t = AnimatedTrain();
    Step(3);
    // Taken before the train is destroyed, because afterwards the train can no longer be asked for
    // it.
    sy::Carriage& loco = *t.Locomotive();
    t.DestroyTrain();
    // Detached first, so the carriage does not hang below another object while it is parked.
    loco.transform().SetParent(nullptr);
    sy::CarriageSpawnPoolManager::Return(loco);
    EXPECT_FLOAT_EQ(loco.transform().position().x, sy::CarriageSpawnPoolManager::PARKING_COORDINATE);
    // Parked is not yet returned: the pool still counts the carriage as spawned, so it cannot be
    // handed out during the delay.
    EXPECT_TRUE(pool.IsSpawned(loco.gameObject()));
    // Still waiting after 50 frames and back in the pool after 70, so the delay ends between the
    // two. A wide gap keeps the test independent of the exact frame.
    for (int i = 0; i < 50; ++i)
        eng().Frame(trains_testing::FRAME);
    EXPECT_TRUE(pool.IsSpawned(loco.gameObject()));
    for (int i = 0; i < 20; ++i)
        eng().Frame(trains_testing::FRAME);
    EXPECT_FALSE(pool.IsSpawned(loco.gameObject()));
    // Going back to the pool also unregisters the animator's events, so a carriage in storage does
    // not react to a round.
    EXPECT_FALSE(AnimatorOfCarriage(loco).AreEventsRegistered);
}

}  // namespace
