/*
 * Follows a single crash badge from its placement under the user-interface camera to its arrival
 * at the top and its end. The fixture provides a main camera and a separate user-interface camera,
 * and the fake services pass on the latter and the pause events. Tests create a badge, let the
 * engine run to just before and just after a moment of interest, and check its place, the number
 * of arrivals and whether it still exists.
 */
#include <gtest/gtest.h>

#include <memory>

#include "crash_feedback_fakes.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/name_hash.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"
#include "trains/components/crash/crash_feedback.h"

namespace {

using sy::CrashFeedback;

class CrashFeedbackTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        services.Install();
        engine::GameObject& mainGo = engine::GameObject::Create("Main");
        mainGo.tag = "MainCamera";
        mainCamera = &mainGo.AddComponent<engine::Camera>();
        engine::GameObject& uiGo = engine::GameObject::Create("UI");
        // The cameras stand 100 units apart, so a position worked out with the wrong one can't
        // match the expected point.
        uiGo.transform().SetPosition({100.0f, 0.0f, 0.0f});
        services.uiCamera = &uiGo.AddComponent<engine::Camera>();
    }

    CrashFeedback& Badge(bool flyAway, bool realTime = false) {
        CrashFeedback& f = engine::GameObject::Create("Badge").AddComponent<CrashFeedback>();
        f.doFlyAway = flyAway;
        f.useRealTime = realTime;
        // The counter is shared by the whole fixture and starts again with each new badge. With
        // two badges in one test it can't tell them apart.
        arrivals = 0;
        f.OnFeedbackReachesTop.Subscribe(f.id(), [this](CrashFeedback&) { ++arrivals; });
        return f;
    }
    static void ExpectNear(const engine::Vector3& a, const engine::Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }

    trains_testing::FakeCrashFeedbackServices services;
    engine::Camera* mainCamera = nullptr;
    int arrivals = 0;
};

TEST_F(CrashFeedbackTest, BadgeSitsUnderTheUiCameraNeverAboveTheHighestPlace) {
    CrashFeedback& f = Badge(false);
    // The world point is turned into the main camera's viewport and placed again through the
    // user-interface camera. There x stays 0.3, the height 0.99 is cut to 0.95, and the depth of
    // 20 gives way to a fixed 50.
    f.SetWorldPosition(mainCamera->ViewportToWorldPoint({0.3f, 0.99f, 20.0f}));
    EXPECT_EQ(f.transform().parent(), &services.uiCamera->transform());
    ExpectNear(f.transform().position(), services.uiCamera->ViewportToWorldPoint({0.3f, 0.95f, 50.0f}));
    ExpectNear(f.transform().localScale, engine::Vector3(1.0f));
}

TEST_F(CrashFeedbackTest, FlyAwayArrivesOnceAndDiesAfterTwoAndAHalfSeconds) {
    // The badge destroys itself during the test, so it is held by a Ref that can be asked whether
    // it is alive; a plain reference would dangle.
    engine::Ref<CrashFeedback> f(&Badge(true));
    // The badge waits 1 s and flies for 0.5 s, so it arrives at 1.5 s. The checks at 1.4 s and 1.6
    // s lie on either side of that.
    eng().RunSeconds(1.4);
    EXPECT_EQ(arrivals, 0);
    eng().RunSeconds(0.2);
    EXPECT_EQ(arrivals, 1);
    ExpectNear(f.Get()->transform().position(),
               services.uiCamera->ViewportToWorldPoint({0.9f, 0.95f, 30.0f}));
    ExpectNear(f.Get()->transform().localScale, engine::Vector3(0.5f));
    // This brings the total to 2.4 s, and the next step to 2.6 s, on either side of the end at 2.5
    // s.
    eng().RunSeconds(0.8);
    EXPECT_TRUE(f.IsAlive());
    eng().RunSeconds(0.2);
    EXPECT_FALSE(f.IsAlive());
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CrashFeedbackTest, HideInPlaceNeverArrivesAndDiesAfterTwoAndAHalfSeconds) {
    engine::Ref<CrashFeedback> f(&Badge(false));
    // Without the flight the lifetime is the same 2.5 s, but no arrival is reported, so a badge of
    // this kind doesn't raise the multiplier.
    eng().RunSeconds(2.4);
    EXPECT_TRUE(f.IsAlive());
    eng().RunSeconds(0.2);
    EXPECT_FALSE(f.IsAlive());
    EXPECT_EQ(arrivals, 0);
}

TEST_F(CrashFeedbackTest, RealTimeBadgeFinishesDuringAPauseOthersWaitForTheGame) {
    engine::Ref<CrashFeedback> real(&Badge(true, true));
    engine::Ref<CrashFeedback> scaled(&Badge(true, false));
    // One frame at normal speed lets both badges start before the game time is stopped.
    eng().Frame(1.0 / 60);
    engine::Time::SetTimeScale(0.0f);
    // Three seconds of real time exceed the 2.5 s lifetime, so only the badge on the real clock
    // can finish. The other makes no progress at time scale 0.
    eng().RunSeconds(3.0);
    EXPECT_FALSE(real.IsAlive());
    EXPECT_TRUE(scaled.IsAlive());
    engine::Time::SetTimeScale(1.0f);
    // The paused badge still has almost its whole lifetime ahead, so it again takes more than 2.5
    // s, now of game time.
    eng().RunSeconds(3.0);
    EXPECT_FALSE(scaled.IsAlive());
}

TEST_F(CrashFeedbackTest, PauseSwapsTheLayerOfTheWholeBadge) {
    CrashFeedback& f = Badge(false);
    f.UI3DLayer = 5;
    f.hackUseLayerDuringPause = 7;
    // The child shows that the layer change reaches the objects below the badge and not just its
    // root.
    engine::GameObject& child = engine::GameObject::Create("Text", &f.transform());
    // The badge must have started before the pause is raised, or it might not be listening yet.
    eng().Frame(1.0 / 60);
    services.OnGamePaused.Invoke();
    EXPECT_EQ(child.layer, 7);
    services.OnGameResumed.Invoke();
    // Resuming sets UI3DLayer; it does not bring back whatever layer the child had before the
    // pause.
    EXPECT_EQ(child.layer, 5);
    EXPECT_EQ(f.gameObject().layer, 5);
}

TEST_F(CrashFeedbackTest, HideSetsOnlyTriggersWithAnId) {
    constexpr int HIDE = engine::NameHash("Hide");
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorControllerParameter p;
    p.name = "Hide";
    p.nameHash = HIDE;
    p.type = engine::AnimatorControllerParameterType::Trigger;
    // Both animators share this controller, so both know the parameter. The text's trigger can
    // stay unset only because its id is 0.
    controller->parameters.push_back(p);
    CrashFeedback& f = Badge(false);
    f.animator = &f.gameObject().AddComponent<engine::Animator>();
    f.animator->SetController(controller);
    f.textAnimator = &engine::GameObject::Create("Text", &f.transform()).AddComponent<engine::Animator>();
    f.textAnimator->SetController(controller);
    f.triggerHideTrigger = HIDE;
    f.triggerHide2Trigger = 0;
    // At 1.55 s hiding has begun, and the badge lives until 2.5 s, so its animators can still be
    // read. The controller has no transitions that could use up the trigger.
    eng().RunSeconds(1.55);
    EXPECT_TRUE(f.animator->GetBool(HIDE));
    EXPECT_FALSE(f.textAnimator->GetBool(HIDE));
}

}  // namespace
