// The round's countdown: when it plays, quick or not, after a tutorial, the finish signal, the pause, and
// where it stands in front of the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/view/camera.h"
#include "round/assembly/round_context.h"
#include "round/level/game_timer.h"
#include "round/spawning/game_pace.h"
#include "round/states/run_ready_start_go.h"
#include "round_doubles.h"
#include "round_test_support.h"

using namespace round_test;
using sy::RunReadyStartGo;

namespace {

// Runs the countdown component inside a real engine and state manager, with doubles for tutorials
// and sounds. Tests move the round through its states, or raise the tutorial and timer events by
// hand, then read the outcome from three places: the animator's triggers, the list of sound names
// and the pace's time scale. Triggers and sounds stay recorded until a test clears them, so a test
// that checks a second start or finish resets them first.
constexpr double READY_FRAME = 1.0 / 60;

// Stands in for the sound player: SFXActive answers with a flag the test can flip, and PlaySound
// keeps the names in call order, so a repeated sound shows up as an extra entry.
class FakeCountdownSounds : public sy::CountdownSounds {
  public:
    bool SFXActive() const override { return active; }
    void PlaySound(const std::string& sound) override { played.push_back(sound); }
    bool active = true;
    std::vector<std::string> played;
};

// Builds the smallest controller the countdown can trigger: three trigger parameters and one idle
// state. It adds no transitions, so tests clear a raised trigger themselves with ResetTrigger.
std::shared_ptr<engine::AnimatorController> CountdownController() {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* name : {"Start", "StartQuick", "Finish"}) {
        engine::AnimatorControllerParameter p;
        p.name = name;
        // Must be the same hash that Triggered and ResetTrigger use, since they address parameters
        // by hash and not by name.
        p.nameHash = engine::NameHash(name);
        p.type = engine::AnimatorControllerParameterType::Trigger;
        c->parameters.push_back(p);
    }
    engine::AnimatorControllerState idle;
    idle.name = "Idle";
    idle.nameHash = engine::NameHash("Idle");
    c->states.push_back(idle);
    return c;
}

class RunReadyStartGoTest : public RoundTest {
  protected:
    // The base set-up comes first because the round context sits on the manager's object. The
    // doubles and the timer are put into the context before the countdown receives it, and no
    // frame has run yet, so a test can still change fields such as animatorPrefab before the
    // countdown starts.
    void SetUp() override {
        RoundTest::SetUp();
        engine::GameObject& art = engine::GameObject::Create("ReadySetGoArt");
        anim = &art.AddComponent<engine::Animator>();
        anim->SetController(CountdownController());
        // A child of the art object, so the countdown has one particle system to find beneath its
        // animator.
        engine::GameObject& sparks = engine::GameObject::Create("Sparks", &art.transform());
        particles = &sparks.AddComponent<engine::ParticleSystem>();
        countdown = &engine::GameObject::Create("Countdown").AddComponent<RunReadyStartGo>();
        countdown->animatorPrefab = anim;
        sy::RoundContext& round = sy::RoundContext::On(manager->gameObject());
        round.SetTutorials(&tutorials);
        round.SetCountdownSounds(&sounds);
        timer = &manager->gameObject().AddComponent<sy::GameTimer>();  // the round's clock counts down
        round.SetTimer(*timer);
        countdown->SetRound(round);
    }
    // Begin leaves the stack at PreGame; the change to Game is only a request until the frame in
    // Apply carries it out.
    void EnterGame() {
        Begin();
        gsm().ChangeState(GameState::Game);
        Apply();
    }
    bool Triggered(const char* name) const { return anim->GetBool(engine::NameHash(name)); }

    FakeCountdownSounds sounds;
    FakeTutorials tutorials;
    engine::Animator* anim = nullptr;
    engine::ParticleSystem* particles = nullptr;
    RunReadyStartGo* countdown = nullptr;
    sy::GameTimer* timer = nullptr;
};

TEST_F(RunReadyStartGoTest, EnteringGamePlaysTheFullStartWithItsWhistle) {
    EnterGame();
    EXPECT_TRUE(Triggered("Start"));
    EXPECT_FALSE(Triggered("StartQuick"));
    EXPECT_EQ(sounds.played, std::vector<std::string>{"UI_Whistle_Start"});
    EXPECT_EQ(countdown->animator(), anim);
    // The countdown adopts the very animator it was given and hangs it under itself, which is why
    // the tests can watch it through anim.
    EXPECT_EQ(anim->transform().parent(), &countdown->transform());
    EXPECT_TRUE(countdown->hasPlayedBeforeInSession());
}

TEST_F(RunReadyStartGoTest, ALaterStartInTheSameSessionIsQuick) {
    EnterGame();
    // Clears the trigger left by the first start; otherwise the last check could not tell an old
    // Start from a new one.
    anim->ResetTrigger(engine::NameHash("Start"));
    countdown->OnGameEnter();
    EXPECT_TRUE(Triggered("StartQuick"));
    EXPECT_FALSE(Triggered("Start"));
}

TEST_F(RunReadyStartGoTest, SoundEffectsSwitchedOffLeaveItSilent) {
    sounds.active = false;
    EnterGame();
    EXPECT_TRUE(Triggered("Start"));
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(RunReadyStartGoTest, WithoutAnAnimatorItNeitherPlaysNorListens) {
    countdown->animatorPrefab = nullptr;
    EnterGame();
    timer->OnLastThreeSeconds.Invoke(1);
    EXPECT_FALSE(countdown->hasPlayedBeforeInSession());
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(countdown->animator(), nullptr);
    // Without an animator the timer event has no listener at all, so the Invoke above reached
    // nobody.
    EXPECT_FALSE(timer->OnLastThreeSeconds.HasSubscribers());
}

// For playOnSecondsLeft = 2, the signal at 3 does nothing and the one at 2 sets Finish, so
// playedAt becomes 2. The trigger is still set at 1, but playedAt keeps its first value, and the
// single sound shows the finish did not play again. A value of 0 matches none of 3, 2 and 1.
TEST_F(RunReadyStartGoTest, TheFinishPlaysOnlyAtItsSecondsLeft) {
    struct Case {
        int playOnSecondsLeft;
        int playsAt;  // 0: never
    };
    EnterGame();
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.playOnSecondsLeft);
        // The cases share one countdown, so the trigger and sounds of the previous case have to go
        // first.
        anim->ResetTrigger(engine::NameHash("Finish"));
        sounds.played.clear();
        countdown->playOnSecondsLeft = c.playOnSecondsLeft;
        int playedAt = 0;
        for (int seconds : {3, 2, 1}) {
            timer->OnLastThreeSeconds.Invoke(seconds);
            if (!playedAt && Triggered("Finish")) playedAt = seconds;
        }
        EXPECT_EQ(playedAt, c.playsAt);
        EXPECT_EQ(sounds.played.size(), c.playsAt ? 1u : 0u);
        if (c.playsAt) {
            EXPECT_EQ(sounds.played.front(), "UI_Whistle_Stop");
        }
    }
}

TEST_F(RunReadyStartGoTest, APreRoundTutorialHoldsThePaceThenPlaysTheQuickStart) {
    countdown->enabledAfterTutorials = true;
    tutorials.queued.push_back("tutorials/first_round");
    EnterGame();
    EXPECT_FALSE(countdown->hasPlayedBeforeInSession());  // the queued tutorial comes first

    countdown->HandleDelayReadySetGo(0.5f);
    // The queue is emptied before the finish is raised, so no tutorial is pending when the
    // countdown hears of it.
    tutorials.queued.clear();
    tutorials.OnTutorialFinished.Invoke("tutorials/first_round");
    eng().Frame(READY_FRAME);
    EXPECT_FLOAT_EQ(sy::GamePace::TimeScale(), 0.0f);

    // Uses up 0.3 of the 0.5 second delay. The paused half second then carries the clock past it,
    // yet the start must not play.
    eng().RunSeconds(0.3, READY_FRAME);
    gsm().PushState(GameState::Pause);  // a pause keeps it waiting past its delay
    Apply();
    eng().RunSeconds(0.5, READY_FRAME);
    EXPECT_FALSE(Triggered("StartQuick"));
    EXPECT_FLOAT_EQ(sy::GamePace::TimeScale(), 0.0f);

    gsm().PopState();
    Apply();
    // Only about two frames have passed since the pause ended, far less than the 0.2 seconds that
    // were left before it, so the time spent paused counted towards the delay.
    eng().Frame(READY_FRAME);
    EXPECT_TRUE(Triggered("StartQuick"));
    EXPECT_FALSE(Triggered("Start"));
    EXPECT_FLOAT_EQ(sy::GamePace::TimeScale(), 1.0f);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"UI_Whistle_Start"});
}

TEST_F(RunReadyStartGoTest, AfterTutorialsOnlyWhenEnabledAndNotPlayedYet) {
    tutorials.OnTutorialFinished.Invoke("tutorials/a");  // not enabled: ignored
    eng().RunFrames(3);
    EXPECT_FALSE(countdown->hasPlayedBeforeInSession());
    EXPECT_FLOAT_EQ(sy::GamePace::TimeScale(), 1.0f);

    countdown->enabledAfterTutorials = true;
    EnterGame();  // played at Game enter
    tutorials.OnTutorialFinished.Invoke("tutorials/b");
    eng().Frame(READY_FRAME);
    EXPECT_FLOAT_EQ(sy::GamePace::TimeScale(), 1.0f);
}

TEST_F(RunReadyStartGoTest, GoingWhileItHoldsThePaceReleasesIt) {
    countdown->enabledAfterTutorials = true;
    tutorials.queued.push_back("tutorials/a");
    EnterGame();
    // A delay much longer than the single frame below, so the countdown is still holding the pace
    // when it is destroyed.
    countdown->HandleDelayReadySetGo(5.0f);
    tutorials.queued.clear();
    tutorials.OnTutorialFinished.Invoke("tutorials/a");
    eng().Frame(READY_FRAME);
    EXPECT_FLOAT_EQ(sy::GamePace::TimeScale(), 0.0f);
    engine::DestroyImmediate(&countdown->gameObject());
    countdown = nullptr;
    // The time scale is read from the class and not from the countdown, so a hold that was not
    // released would stay at 0 after its owner has gone.
    EXPECT_FLOAT_EQ(sy::GamePace::TimeScale(), 1.0f);
}

TEST_F(RunReadyStartGoTest, EveryPauseFreezesTheCountdownAndItsParticles) {
    EnterGame();
    // The second pass shows that the countdown still reacts after one full pause and resume.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        gsm().PushState(GameState::Pause);
        Apply();
        EXPECT_TRUE(countdown->isPaused());
        EXPECT_FLOAT_EQ(anim->speed, 0.0f);
        EXPECT_FLOAT_EQ(particles->simulationSpeed(), 0.0f);
        gsm().PopState();
        Apply();
        EXPECT_FALSE(countdown->isPaused());
        EXPECT_FLOAT_EQ(anim->speed, 1.0f);
        EXPECT_FLOAT_EQ(particles->simulationSpeed(), 1.0f);
    }
    // Still one entry after two pauses: the particle list does not grow with each pause.
    EXPECT_EQ(countdown->readyStartGoParticles().size(), 1u);
}

TEST_F(RunReadyStartGoTest, APauseBeforeTheFirstTriggerOnlyMarksThePause) {
    Begin();
    // Called directly while the round is still in PreGame, before any start has played, so there
    // are no particles to freeze.
    countdown->OnPauseEnter();
    EXPECT_TRUE(countdown->isPaused());
    EXPECT_TRUE(countdown->readyStartGoParticles().empty());
    countdown->OnPauseExit();
    EXPECT_FALSE(countdown->isPaused());
}

TEST_F(RunReadyStartGoTest, ItStandsOnTheCameraRayAboveTheGroundAndKeepsItsScreenSize) {
    engine::GameObject& eye = engine::GameObject::Create("Camera");
    eye.tag = "MainCamera";
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    eye.transform().SetPosition({0.0f, 100.0f, -50.0f});
    eye.transform().SetRotation(engine::LookRotation(glm::normalize(engine::Vector3(0.0f, -1.0f, 1.0f))));
    countdown->scaleMultiplier = 2.0f;
    Begin();  // placed one frame after it starts; nothing on the ground layer, so over the origin

    const engine::Vector3 p = countdown->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    // From (0, 100, -50) the view drops one unit for each unit forward, so 50 units down the ray
    // is at y = 50 and z = 0.
    EXPECT_NEAR(p.y, 50.0f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    const engine::Vector3 f = countdown->transform().forward();
    EXPECT_NEAR(glm::dot(f, eye.transform().forward()), 1.0f, 1e-4f);
    const float distance = 50.0f * std::sqrt(2.0f);
    // The distance from the camera is 50 times the root of 2, about 70.71, which with multiplier 2
    // and a 60 degree view gives a scale of about 0.566.
    EXPECT_NEAR(countdown->GetDesiredScale(), 2.0f * distance / 500.0f * 60.0f / 30.0f, 1e-4f);
}

}  // namespace
