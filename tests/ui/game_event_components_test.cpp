// Components driven by named game events and by the map's busy moments: canvas fades and alpha curves,
// objects made, shown and removed, and the blockers of input while tiles are dragged, ports cleared, the
// layout broken or a round loading.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/assets/prefab.h"
#include "engine/log/log.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test_scene.h"
#include "ui/events/canvas_alpha_on_event.h"
#include "ui/events/game_object_on_events.h"
#include "ui/events/map_blockers.h"
#include "ui/events/play_animation_on_event.h"
#include "ui/events/ui_map_signals.h"

namespace {

using engine::GameObject;
using engine::ui::CanvasGroup;

/// Stands in for the game-event hooks above the UI kit: one event per name.
class GameEventComponentsTest : public ui_test::UiTest {
  protected:
    // Makes the fixture the source of named events. A component asking for a name gets its
    // callback subscribed to the event under that name in the map, and receives a function that
    // ends the subscription.
    void SetUp() override {
        UiTest::SetUp();
        sy::UIGameEvents::SetSource([this](std::string_view name, std::function<void()> cb,
                                           const engine::Component*) {
            // Looking up the name creates its event if there is none yet. The shared pointer is
            // there because a std::function must be copyable: all its copies then hold the one
            // subscription, and calling any of them ends it.
            auto sub =
                std::make_shared<engine::Subscription>(events[std::string(name)].Subscribe(std::move(cb)));
            return std::function<void()>([sub] { sub->Reset(); });
        });
    }
    // The sources are static and outlive a test, while the lambda above holds a pointer to this
    // fixture. They are cleared before the base takes the scene down, so that nothing calls into a
    // fixture that has gone.
    void TearDown() override {
        sy::UIGameEvents::SetSource(nullptr);
        sy::UIMapSignals::ResetSources();
        UiTest::TearDown();
    }
    // A name nobody listens to simply gets an empty event, so raising it has no effect.
    void Raise(const std::string& name) { events[name].Invoke(); }
    // Turns seconds into frames at 60 a second. Adding 0.5 before the cast rounds to the nearest
    // frame: 0.3 s gives 18 even if the product comes out just under 18.
    void Seconds(float s) { eng().RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    CanvasGroup& Group(const char* name) {
        return ui_test::Element(*canvasObject, name, {0, 0}, {1, 1}, {0, 0})
            .gameObject()
            .AddComponent<CanvasGroup>();
    }

    // A std::map leaves its entries where they are when others are added, so an event that has
    // listeners never moves.
    std::map<std::string, engine::Event<>> events;
};

TEST_F(GameEventComponentsTest, AFadeSwitchesInputOffAtOnceAndStopsWhereItIsWhenDisabled) {
    CanvasGroup& g = Group("Hud");
    auto& fade = g.gameObject().AddComponent<sy::FadeCanvasOnEvent>();
    fade.notifyOnEvent = "OnGamePaused";
    fade.group = &g;
    fade.toAlpha = 0.0f;
    fade.duration = 1.0f;
    fade.interactable = sy::InteractableState::MAKE_NON_INTERACTABLE;
    // The component was enabled when it was added, before its event name was set. Switching it off
    // and on makes it subscribe again with the fields filled in; the other tests do the same.
    fade.SetEnabled(false);
    fade.SetEnabled(true);  // listening from here
    Raise("OnGamePaused");
    EXPECT_FALSE(g.interactable);
    // Input goes off with the event itself, while the alpha has not moved until a frame runs.
    EXPECT_FLOAT_EQ(g.alpha, 1.0f);
    Seconds(0.5f);
    const float half = g.alpha;
    // Halfway through a fade from 1 to 0. One frame changes the alpha by about 0.017, so the
    // tolerance allows for three frames.
    EXPECT_NEAR(half, 0.5f, 0.05f);
    fade.SetEnabled(false);
    Seconds(0.5f);
    // Disabling neither finishes the fade nor puts the old alpha back.
    EXPECT_FLOAT_EQ(g.alpha, half);
    Raise("OnGamePaused");  // not listening while disabled
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(g.alpha, half);
}

TEST_F(GameEventComponentsTest, AnAlphaCurveWaitsItsDelayAndNeverSetsItsEnd) {
    CanvasGroup& g = Group("Banner");
    auto& anim = g.gameObject().AddComponent<sy::AnimateCanvasAlphaOnEvent>();
    anim.notifyOnEvent = "OnStarCollected";
    anim.group = &g;
    // The curve runs straight from 0 to 1, so the alpha equals the elapsed share of the duration.
    anim.alphaCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    anim.delay = 0.5f;
    anim.duration = 1.0f;
    anim.interactable = sy::InteractableState::MAKE_INTERACTABLE;
    // Starts off, so that the event's switching it on can be seen.
    g.interactable = false;
    anim.SetEnabled(false);
    anim.SetEnabled(true);
    Raise("OnStarCollected");
    EXPECT_TRUE(g.interactable);
    Seconds(0.4f);
    // During the delay the group keeps its own alpha of 1; the curve's first value, 0, is not
    // applied early.
    EXPECT_FLOAT_EQ(g.alpha, 1.0f);  // still waiting
    Seconds(0.6f);
    // One second has passed in all: 0.5 s of delay and 0.5 s of the curve.
    EXPECT_NEAR(g.alpha, 0.5f, 0.05f);
    Seconds(1.0f);
    // The curve ended 1.5 s after the event and two seconds have passed. The alpha stays at the
    // last value set inside the duration, one frame or so short of 1.
    EXPECT_LT(g.alpha, 1.0f);
    EXPECT_GT(g.alpha, 0.95f);
}

TEST_F(GameEventComponentsTest, ACreateEventCancelsAPendingDelayedDisable) {
    // The component lives on another object than the one it switches, so it goes on listening
    // while the marker is inactive.
    GameObject& owner = GameObject::Create("Owner");
    GameObject& marker = GameObject::Create("Marker");
    auto& c = owner.AddComponent<sy::EnableDisableGameObjectOnEvent>();
    c.objectToEnable = &marker;
    c.createEvent = "OnTileSlideOut";
    c.destroyEvent = "OnTilePlaced";
    c.delayOnDisable = 1.0f;
    c.SetEnabled(false);
    c.SetEnabled(true);
    Raise("OnTilePlaced");
    Seconds(0.5f);
    EXPECT_TRUE(marker.activeSelf());
    // Comes half a second into the one-second wait. The two seconds that follow would show a
    // disable that had merely been put off.
    Raise("OnTileSlideOut");
    Seconds(2.0f);
    EXPECT_TRUE(marker.activeSelf());
    Raise("OnTilePlaced");
    Seconds(1.1f);
    EXPECT_FALSE(marker.activeSelf());
    Raise("OnTileSlideOut");
    // Only disabling has a delay here: the marker is back with no frame in between.
    EXPECT_TRUE(marker.activeSelf());
}

TEST_F(GameEventComponentsTest, OneDestroyEventRemovesEveryCopy) {
    GameObject& owner = GameObject::Create("Owner");
    GameObject& container = GameObject::Create("Container");
    auto& c = owner.AddComponent<sy::AttachAndDestroyGameObjectOnEvents>();
    // The prefab adds nothing to its copies, so there are no particles to wait for when they are
    // removed.
    c.prefab = std::make_shared<engine::Prefab>("Glow", [](GameObject&) {});
    c.parentContainer = &container.transform();
    c.createEvent = "OnMapFactoryFull";
    c.destroyEvent = "OnMapFactoryCleared";
    c.SetEnabled(false);
    c.SetEnabled(true);
    Raise("OnMapFactoryFull");
    Raise("OnMapFactoryFull");
    EXPECT_EQ(container.transform().childCount(), 2);
    Raise("OnMapFactoryCleared");
    // The frame lets the destruction take effect before the children are counted.
    eng().RunFrames(1);
    EXPECT_EQ(container.transform().childCount(), 0);
    // The component's own list must be emptied as well as the container, or it would go on holding
    // objects that are gone.
    EXPECT_EQ(c.copies(), 0u);
}

TEST_F(GameEventComponentsTest, ACopyWithParticlesGoesOnlyOnceTheyHaveDied) {
    GameObject& owner = GameObject::Create("Owner");
    GameObject& container = GameObject::Create("Container");
    auto& c = owner.AddComponent<sy::AttachAndDestroyGameObjectOnEvents>();
    c.prefab = std::make_shared<engine::Prefab>("Sparkle", [](GameObject& go) {
        auto& ps = go.AddComponent<engine::ParticleSystem>();
        // Particles live for half a second, so some are still alive just after the destroy event.
        ps.SetStartLifetimeMultiplier(0.5f);
    });
    c.parentContainer = &container.transform();
    c.createEvent = "A";
    c.destroyEvent = "B";
    c.SetEnabled(false);
    c.SetEnabled(true);
    Raise("A");
    // Gives the system time to emit before the copy is told to go.
    Seconds(0.3f);
    Raise("B");
    eng().RunFrames(1);
    EXPECT_EQ(container.transform().childCount(), 1);  // its particles still live
    // Two seconds are well past the lifetime of the last particle, after which the copy is removed
    // without a further event.
    Seconds(2.0f);
    EXPECT_EQ(container.transform().childCount(), 0);
}

TEST_F(GameEventComponentsTest, AnAnimationRestartsOnARepeatedEventOnlyWhenAsked) {
    GameObject& go = GameObject::Create("Coin");
    auto& anim = go.AddComponent<engine::Animation>();
    anim.playAutomatically = false;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = 1.0f;
    anim.SetClip(clip);
    auto& play = go.AddComponent<sy::PlayAnimationOnEvent>();
    play.notifyOnEvent = "OnPurchasedCoins";
    play.SetEnabled(false);
    play.SetEnabled(true);
    Raise("OnPurchasedCoins");
    EXPECT_TRUE(anim.isPlaying());
    Seconds(0.5f);
    Raise("OnPurchasedCoins");
    // The clip lasts 1 s and 1.1 s have passed since the first event, so it is over unless the
    // second event restarted it.
    Seconds(0.6f);
    EXPECT_FALSE(anim.isPlaying());  // kept its time: done at 1 s
    play.restartAnimationIfDupeEvent = true;
    Raise("OnPurchasedCoins");
    Seconds(0.5f);
    Raise("OnPurchasedCoins");
    Seconds(0.6f);
    // Also 1.1 s after the first event, but the clip began again at 0.5 s and is now 0.6 s in.
    EXPECT_TRUE(anim.isPlaying());  // started again at 0.5 s
}

TEST_F(GameEventComponentsTest, ImmediatelyRunsAtEnablingAndNoSourceHearsNothing) {
    CanvasGroup& g = Group("Intro");
    auto& fade = g.gameObject().AddComponent<sy::FadeCanvasOnEvent>();
    // This name needs no Raise: the action runs as the component is enabled.
    fade.notifyOnEvent = "Immediately";
    fade.group = &g;
    fade.interactable = sy::InteractableState::MAKE_NON_INTERACTABLE;
    fade.SetEnabled(false);
    fade.SetEnabled(true);
    EXPECT_FALSE(g.interactable);

    // With no source there is nothing to subscribe to. Enabling must still work, and the component
    // reports that it is not listening.
    sy::UIGameEvents::SetSource(nullptr);
    CanvasGroup& other = Group("Other");
    auto& deaf = other.gameObject().AddComponent<sy::FadeCanvasOnEvent>();
    deaf.notifyOnEvent = "OnGamePaused";
    deaf.SetEnabled(false);
    deaf.SetEnabled(true);
    EXPECT_FALSE(deaf.listening());
}

TEST_F(GameEventComponentsTest, DraggingATileSwitchesOnlyWhatItIsToldOffAndTheEndSwitchesBothOn) {
    CanvasGroup& g = Group("Drawer");
    // No group is assigned: the component works on the one on its own object, as do the port and
    // level-load blockers below.
    auto& d = g.gameObject().AddComponent<sy::DisableCanvasWhileDraggingTiles>();
    d.disablesBlockRaycast = false;
    sy::UIMapSignals::OnPiecePickedUp().Invoke();
    EXPECT_FALSE(g.interactable);
    EXPECT_TRUE(g.blocksRaycasts);
    // Switched off by hand, to show that the end of a drag sets both flags on. It neither restores
    // earlier values nor looks at disablesBlockRaycast.
    g.blocksRaycasts = false;
    sy::UIMapSignals::OnPieceFinishedDrag().Invoke();
    EXPECT_TRUE(g.interactable);
    EXPECT_TRUE(g.blocksRaycasts);
}

TEST_F(GameEventComponentsTest, APortClearKeepsInputOffUntilTheComponentIsEnabledAgain) {
    CanvasGroup& g = Group("PortWindow");
    auto& d = g.gameObject().AddComponent<sy::DisableCanvasGroupDuringPortClear>();
    sy::UIMapSignals::OnAutoClearStarted().Invoke();
    EXPECT_FALSE(g.interactable);
    // The finish signal alone does not give input back, not even after a frame.
    sy::UIMapSignals::OnAutoClearFinished().Invoke();
    eng().RunFrames(1);
    EXPECT_FALSE(g.interactable);
    // Enabling again is what restores input, and it also resets the record that a clear has
    // finished.
    d.SetEnabled(false);
    d.SetEnabled(true);
    EXPECT_TRUE(g.interactable);
    EXPECT_FALSE(d.clearFinished());
}

TEST_F(GameEventComponentsTest, ALevelLoadSwitchesInputOffForGood) {
    CanvasGroup& g = Group("Map");
    g.gameObject().AddComponent<sy::DisableCanvasGroupWhenLevelLoadStarts>();
    sy::UIMapSignals::OnFadeIntoLocationTransition().Invoke();
    EXPECT_FALSE(g.interactable);
}

TEST_F(GameEventComponentsTest, TheTraderButtonFollowsTheLayoutAndRefusesABrokenOne) {
    bool valid = true, tutorial = false;
    // Both sources read the test's variables by reference, so a later change to one is what the
    // component sees the next time it asks.
    sy::UIMapSignals::SetLayoutValidSource([&] { return valid; });
    sy::UIMapSignals::SetMapTutorialRunningSource([&] { return tutorial; });
    GameObject& go = ui_test::Element(*canvasObject, "Trader", {0, 0}, {0, 0}, {50, 50}).gameObject();
    go.AddComponent<engine::ui::Image>();
    auto& button = go.AddComponent<engine::ui::Button>();
    auto& d = go.AddComponent<sy::DisableButtonWhileEditModeHasChanges>();
    d.alsoDisableDuringTutorials = true;
    eng().RunFrames(1);
    // The value sent with the event decides: the layout source still answers true here, and the
    // button goes off.
    sy::UIMapSignals::OnUpdatedCost().Invoke(false);
    EXPECT_FALSE(button.interactable());
    sy::UIMapSignals::OnUpdatedCost().Invoke(true);
    EXPECT_TRUE(button.interactable());
    // Changing the variable does nothing by itself; the tutorial source is asked when edit mode is
    // entered.
    tutorial = true;
    sy::UIMapSignals::OnEnterEditLayoutMode().Invoke();
    EXPECT_FALSE(button.interactable());
    tutorial = false;
    sy::UIMapSignals::OnEnterEditLayoutMode().Invoke();
    EXPECT_TRUE(button.interactable());

    engine::LogCapture log;
    int clicks = 0;
    auto counted = button.onClick.Subscribe([&] { ++clicks; });
    // No event announces this change, so the button is still usable and the broken layout is found
    // at the click.
    valid = false;
    button.onClick.Invoke();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "YOU CANT OPEN THE TILE TRADER"), 1);
    EXPECT_FALSE(button.interactable());
    EXPECT_EQ(clicks, 1);  // the button's own click actions still ran
}

}  // namespace
