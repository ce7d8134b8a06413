// A press on a map object's tap box shrinks its target and the release springs it back, each change
// stopping the tween before; once the feedback is destroyed, no tween of it runs on.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/tween.h"
#include "support/engine_fixture.h"
#include "worldmap/clickable_cell_object.h"
#include "worldmap/drawing/press/scale_on_pressed.h"

namespace {

class ScaleOnPressedTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject& go = engine::GameObject::Create("City");
        target = &engine::GameObject::Create("Town", &go.transform()).transform();
        feedback = &sy::ScaleOnPressed::AddTo(go, *target);
        events = go.GetComponent<sy::ClickableCellObject>();
        eng().Frame(1.0 / 60.0);  // the feedback listens from its first frame
    }
    void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
            eng().Frame(1.0 / 60.0);
    }
    engine::Transform* target = nullptr;
    sy::ScaleOnPressed* feedback = nullptr;
    sy::ClickableCellObject* events = nullptr;
};

TEST_F(ScaleOnPressedTest, PressShrinksAndReleaseRestores) {
    ASSERT_NE(events, nullptr);
    events->Press();
    EXPECT_TRUE(feedback->activeTween().IsAlive());
    RunFor(feedback->onPressed.duration + 0.1f);
    EXPECT_NEAR(target->localScale.x, feedback->onPressed.scaleTo.x, 1e-3f);

    events->Release();
    RunFor(feedback->onRelease.duration + 0.1f);
    EXPECT_NEAR(target->localScale.x, 1.0f, 1e-3f);
}

TEST_F(ScaleOnPressedTest, AReleaseMidPressStopsThePressTween) {
    events->Press();
    eng().Frame(1.0 / 60.0);
    const engine::TweenHandle pressTween = feedback->activeTween();
    events->Release();
    EXPECT_FALSE(pressTween.IsAlive());
    EXPECT_TRUE(feedback->activeTween().IsAlive());
    EXPECT_FALSE(feedback->activeTween() == pressTween);
}

TEST_F(ScaleOnPressedTest, NoTweenRunsAfterTheFeedbackIsDestroyed) {
    events->Press();
    eng().Frame(1.0 / 60.0);
    const engine::TweenHandle running = feedback->activeTween();
    const float scaleThen = target->localScale.x;
    engine::DestroyImmediate(feedback);
    EXPECT_FALSE(running.IsAlive());
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(target->localScale.x, scaleThen);
    events->Release();  // nobody listens any more
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(target->localScale.x, scaleThen);
}

}  // namespace
