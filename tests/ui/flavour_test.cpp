// Flavour texts (timing of their appear and disappear steps, hand-out and take-back by the pool) and the
// fade to black.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/pool/pool.h"
#include "engine/ui/ui_test_scene.h"
#include "ui/flavour/fade_to_black.h"
#include "ui/flavour/flavour_text_manager.h"

namespace {

using sy::FloatingFlavourText;

// Plays flavour texts and the fade to black frame by frame, at 60 frames a second, and checks
// which stage they have reached. A text first runs its position and scale tweens together, then a
// scale-out tween, and then reports that it has finished. The manager test adds the way round the
// pool: a copy of the template is spawned, placed under the tagged canvas and returned after its
// animation. Canvas, pool and templates must exist before the manager is asked for a text.
class FlavourTest : public ui_test::UiTest {
  protected:
    // Makes a text whose two appear tweens last as long as the caller says, while the scale-out is
    // fixed at 0.25 s. With no parent given it goes straight under the canvas.
    FloatingFlavourText& Text(float posSeconds, float scaleSeconds, engine::GameObject* parent = nullptr) {
        engine::GameObject& go = ui_test::Element(parent ? *parent : *canvasObject, "Flavour", {0.5f, 0.5f},
                                                  {0.5f, 0.5f}, {200, 60})
                                     .gameObject();
        auto& t = go.AddComponent<FloatingFlavourText>();
        t.text = &go.AddComponent<engine::ui::Text>();
        t.positionTween.duration = posSeconds;
        t.positionTween.moveTo = {0, 40, 0};
        t.positionTween.relative = true;
        t.scaleTween.duration = scaleSeconds;
        t.scaleTween.scaleFrom = engine::Vector3(0.2f);
        t.scaleTween.scaleTo = engine::Vector3(1.0f);
        t.scaleOutTween.duration = 0.25f;
        t.scaleOutTween.scaleTo = engine::Vector3(0.0f);
        return t;
    }
};

TEST_F(FlavourTest, TheLongerAppearTweenStartsTheDisappearingScale) {
    struct Case {
        float pos, scale, carry;
    };
    // In the first case the scale tween is the longer and decides; in the second both end
    // together, which must still start the scale-out once. The field carry is the time at which
    // that happens.
    for (const Case c : {Case{0.5f, 0.8f, 0.8f}, Case{0.5f, 0.5f, 0.5f}}) {
        SCOPED_TRACE(c.scale);
        auto& t = Text(c.pos, c.scale);
        int finished = 0;
        t.OnAnimationFinished.Subscribe(t.gameObject().id(), [&](sy::FlavourTextAnimation&) { ++finished; });
        t.Play();
        // Play puts the starting scale on at once, before a frame has run.
        EXPECT_FLOAT_EQ(t.transform().localScale.x, 0.2f);
        // Checks three frames either side of the change: for 0.8 s that is frame 45 and then 51
        // around frame 48, for 0.5 s frame 27 and then 33 around 30.
        eng().RunFrames(static_cast<int>(c.carry * 60) - 3);
        EXPECT_FALSE(t.disappearing());
        eng().RunFrames(6);
        EXPECT_TRUE(t.disappearing());
        t.StopImmediately();  // the appear tweens are over: nothing changes
        // Twenty frames are a third of a second, enough for the 0.25 s scale-out. A count of two
        // would mean that StopImmediately had started it again.
        eng().RunFrames(20);
        EXPECT_EQ(finished, 1);
        engine::DestroyImmediate(&t.gameObject());
    }
}

TEST_F(FlavourTest, StopImmediatelyGoesStraightToTheDisappearingScale) {
    auto& t = Text(0.5f, 0.8f);
    t.Play();
    // Five frames in, both appear tweens are still running; they would need 30 and 48 frames.
    eng().RunFrames(5);
    t.StopImmediately();
    EXPECT_TRUE(t.disappearing());
}

TEST_F(FlavourTest, TheManagerHandsTextsOutOfItsPoolAndTakesThemBack) {
    engine::GameObject& poolObject = engine::GameObject::Create("FlavourTexts");
    auto& pool = poolObject.AddComponent<engine::Pool>();
    engine::GameObject& templates = engine::GameObject::Create("Templates", &canvasObject->transform());
    auto& templ = Text(0.2f, 0.2f, &templates);
    // An inactive parent keeps the template itself from showing, yet it can still be copied.
    templates.SetActive(false);
    canvasObject->tag = sy::FlavourTextManager::CANVAS_TAG_NAME;
    auto& manager = engine::GameObject::Create("Flavour").AddComponent<sy::FlavourTextManager>();
    // The same template fills all four entries, so the kind of text asked for does not change the
    // timing.
    for (int i = 0; i < 4; ++i)
        manager.flavourTextPrefabs.emplace_back(&templ);
    eng().RunFrames(1);
    FloatingFlavourText* near =
        manager.SpawnFlavourText(engine::Vector3(0.0f), sy::FlavourTextManager::FlavourType::NearMiss);
    ASSERT_NE(near, nullptr);
    EXPECT_TRUE(pool.IsSpawned(near->gameObject()));
    EXPECT_EQ(near->transform().parent(), &canvasObject->transform());
    // Appearing takes 12 frames and scaling out 15, so 27 of the 40 are needed and the rest leave
    // room for the return to the pool.
    eng().RunFrames(40);
    EXPECT_FALSE(pool.IsSpawned(near->gameObject()));
    EXPECT_EQ(pool.SpawnedCount(), 0);
}

TEST_F(FlavourTest, AMissingPoolIsReportedAndGivesNoText) {
    auto& manager = engine::GameObject::Create("Flavour").AddComponent<sy::FlavourTextManager>();
    // The capture has to exist before the spawn call, whose message it is meant to hold.
    engine::LogCapture log;
    EXPECT_EQ(manager.SpawnFlavourText(engine::Vector3(0.0f), sy::FlavourTextManager::FlavourType::Crash),
              nullptr);
    EXPECT_TRUE(log.Contains("Could not find spawn pool FlavourTexts"));
}

TEST_F(FlavourTest, AFadeBeforeAnyFadeToBlackDoesNothingAndAfterwardsEndsBlack) {
    // DoFade is static and can be called while no FadeToBlack exists.
    EXPECT_NO_FATAL_FAILURE(sy::FadeToBlack::DoFade(0.3f));
    engine::GameObject& go = ui_test::Element(*canvasObject, "Fade", {0, 0}, {1, 1}, {0, 0}).gameObject();
    auto& group = go.AddComponent<engine::ui::CanvasGroup>();
    group.alpha = 0.0f;
    engine::GameObject& black = ui_test::Element(go, "Black", {0, 0}, {1, 1}, {0, 0}).gameObject();
    auto& fade = go.AddComponent<sy::FadeToBlack>();
    fade.fadeImage = &black.AddComponent<engine::ui::Image>();
    fade.canvasGroup = &group;
    eng().RunFrames(1);
    // After its first frame the component has switched the black image off, so a clear screen has
    // nothing drawn over it.
    EXPECT_FALSE(black.activeSelf());
    sy::FadeToBlack::DoFade(0.3f);
    sy::FadeToBlack::DoFade(0.3f);  // twice: still ends black
    EXPECT_TRUE(black.activeSelf());
    // Thirty frames are half a second, more than the 0.3 s fade needs.
    eng().RunFrames(30);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
}

}  // namespace
