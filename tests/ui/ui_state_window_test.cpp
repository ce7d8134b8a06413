// State-bound windows and state-driven components over a small tree of UI states.
#include <gtest/gtest.h>

#include "core/routines/coroutine_runner.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/core/rect_transform.h"
#include "round/assembly/round_context.h"
#include "round/states/game_state_manager.h"
#include "support/engine_fixture.h"
#include "ui/components/canvas_group_extensions.h"
#include "ui/components/enable_object_for_state.h"
#include "ui/components/fade_canvas_for_state.h"
#include "ui/components/scale_ui_particles_with_menu_state.h"
#include "ui/components/select_state_on_hold.h"
#include "ui/components/ui_btn_activate_state.h"
#include "ui/tweens/ui_show_hide_in_states.h"
#include "ui/tweens/ui_show_hide_in_states_except_trader_tutorial.h"
#include "ui/tweens/ui_show_hide_tween.h"
#include "ui/windows/state_manager.h"
#include "ui/windows/ui_multi_state_window.h"
#include "ui/windows/ui_state_window.h"

namespace {

using namespace sy;

// A window whose reply to OK is set by the test. The show and hide hooks are empty because the
// tests ask IsShowing instead.
class OkWindow : public UIStateWindow {
  public:
    // Returned from ProcessOKButton: true lets the window pop its state, false keeps the state
    // open.
    bool answer = true;
    // Counts each time the window is asked, refused ones included.
    int oks = 0;

  protected:
    void WindowWillShow() override {}
    void WindowDidShow() override {}
    void WindowWillHide() override {}
    void WindowDidHide() override {}
    bool ProcessOKButton() override {
        ++oks;
        return answer;
    }
    bool ProcessCancelButton() override { return true; }
};

class RewardWindow : public UIMultiStateWindow {
  protected:
    void WindowWillShow() override {}
    void WindowDidShow() override {}
    void WindowWillHide() override {}
    void WindowDidHide() override {}
};

// The states form a small tree: Root holds Menu and Overlay, and Menu holds Sub. Showing Sub
// therefore enters Menu as well, while showing Overlay leaves Menu.
class UIStateWindowTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Windows do part of their start-up on the runner, so it has to exist before any window is
        // made.
        CoroutineRunner::CreateInstance();
        engine::GameObject& root = engine::GameObject::Create("Root");
        root.AddComponent<SimpleState>();
        menu = &State("Menu", root);
        sub = &State("Sub", menu->gameObject());
        overlay = &State("Overlay", root);
        // Added once the whole tree stands, so the manager finds the states already in place below
        // it.
        manager = &root.AddComponent<StateManager>();
        eng().RunFrames(1);
    }
    void TearDown() override {
        // The flag source is global and outlives the fixture. Putting back one that reports no
        // flags keeps a test's setting from reaching the next test.
        CompletedTutorialFlags() = [] { return std::uint32_t{0}; };
        EngineTest::TearDown();
    }
    SimpleState& State(const char* name, engine::GameObject& parent) {
        engine::GameObject& go = engine::GameObject::Create(name, &parent.transform());
        return go.AddComponent<SimpleState>();
    }
    // The window is active at once, but its start-up waits for the next frame. Tests set its
    // fields between this call and the first Frames call.
    template <typename W>
    W& Window(const char* name) {
        engine::GameObject& go = engine::GameObject::Create(name);
        engine::ui::RectTransform::Of(go);
        return go.AddComponent<W>();
    }
    // The default of 40 frames is about 0.67 s at 60 frames per second, enough for the short fades
    // used here to finish.
    void Frames(int n = 40) { eng().RunFrames(n); }

    SimpleState* menu = nullptr;
    SimpleState* sub = nullptr;
    SimpleState* overlay = nullptr;
    StateManager* manager = nullptr;
};

TEST_F(UIStateWindowTest, FocusedWindowHidesUnderAnOverlayAndReturnsWhenItIsPopped) {
    OkWindow& w = Window<OkWindow>("W");
    w.activeState.name = "Menu";
    // In this mode the window shows only while its state is on top; being an ancestor of the top
    // state is not enough.
    w.focused = UIStateWindow::StateFocus::FOCUSED_IN_HIERARCHY;
    Frames(2);
    EXPECT_FALSE(w.gameObject().activeSelf());  // hidden one runner update after its start
    manager->ShowState(*menu);
    EXPECT_TRUE(w.IsShowing());
    manager->ShowState(*sub);  // a child on top takes the focus
    EXPECT_FALSE(w.IsShowing());
    manager->PopState();
    EXPECT_TRUE(w.IsShowing());
}

TEST_F(UIStateWindowTest, AWindowItsStateDoesNotShowIsSeeThroughBeforeItsFirstStep) {
    // Built as a scene load builds it, and drawn in that frame before any window's first step.
    const auto built = [](const char* state) -> OkWindow& {
        engine::GameObject& go = engine::GameObject::Create(state);
        engine::ui::RectTransform::Of(go);
        // Kept inactive until the fields are set, since a loaded scene also has its values in
        // place before its components wake.
        go.SetActive(false);
        auto& w = go.AddComponent<OkWindow>();
        w.activeState.name = state;
        w.focused = UIStateWindow::StateFocus::FOCUSED_IN_HIERARCHY;
        go.SetActive(true);
        return w;
    };
    // Overlay is entered before either window exists, so both must look up the current state; no
    // change event will tell them.
    manager->ShowState(*overlay);
    OkWindow& hidden = built("Menu");
    OkWindow& shown = built("Overlay");
    // Read before any frame has run, so the window has to make itself transparent as it wakes and
    // cannot leave that to its first step.
    EXPECT_FLOAT_EQ(hidden.gameObject().GetComponent<engine::ui::CanvasGroup>()->alpha, 0.0f)
        << "nothing of it in the load's frame";
    Frames();
    EXPECT_FALSE(hidden.IsShowing());
    EXPECT_TRUE(shown.IsShowing());
    EXPECT_FLOAT_EQ(shown.gameObject().GetComponent<engine::ui::CanvasGroup>()->alpha, 1.0f)
        << "the window its state shows is there";
}

TEST_F(UIStateWindowTest, ActiveWindowStaysShownUnderChildStates) {
    OkWindow& w = Window<OkWindow>("W");
    // focused keeps its default here, so the window stays up for as long as Menu is entered, even
    // with Sub on top.
    w.activeState.name = "Menu";
    Frames(2);
    manager->ShowState(*menu);
    manager->ShowState(*sub);
    EXPECT_TRUE(w.IsShowing());
    manager->ShowState(*overlay);  // leaves Menu: it is exited
    EXPECT_FALSE(w.IsShowing());
}

TEST_F(UIStateWindowTest, OkPopsExactlyOneStateAndOnlyItsOwn) {
    OkWindow& w = Window<OkWindow>("W");
    w.activeState.name = "Menu";
    w.focused = UIStateWindow::StateFocus::FOCUSED_IN_HIERARCHY;
    Frames(2);
    manager->ShowState(*menu);
    // The answer is true, so Menu is popped and only Menu: the root is on top afterwards.
    w.HandleOKButtonClick();
    EXPECT_EQ(manager->GetTopState(), manager->root());
    // Enters Menu again on the way to Sub, so the window's state is active but not focused when
    // CloseWindow is called.
    manager->ShowState(*sub);
    w.CloseWindow();  // Menu is not focused: nothing
    EXPECT_EQ(manager->GetTopState(), sub);
    manager->PopState();
    w.answer = false;
    w.HandleOKButtonClick();
    EXPECT_EQ(manager->GetTopState(), menu);
    // One accepted OK and one refused make 2; CloseWindow does not ask the window.
    EXPECT_EQ(w.oks, 2);
}

TEST_F(UIStateWindowTest, TutorialFlagsHoldAWindowBackOnlyAtStart) {
    // Menu is already on top when the window is made, so without the flag condition it would show
    // at its start.
    manager->ShowState(*menu);
    OkWindow& w = Window<OkWindow>("W");
    w.activeState.name = "Menu";
    w.focused = UIStateWindow::StateFocus::FOCUSED_IN_HIERARCHY;
    // No flag source reporting 4 is installed, so the start-up check fails and the window stays
    // hidden.
    w.onlyShowWhenFlagsAreSet = 4;
    Frames(2);
    EXPECT_FALSE(w.IsShowing());
    manager->ShowState(*sub);
    // The flags are still missing, yet regaining the focus shows the window, because they are
    // consulted only at the start.
    manager->PopState();  // Menu gains the focus again: shown whatever the flags
    EXPECT_TRUE(w.IsShowing());
}

TEST_F(UIStateWindowTest, MultiStateWindowFollowsFlagsAtEveryChange) {
    RewardWindow& w = Window<RewardWindow>("R");
    w.activeStates.resize(2);
    w.activeStates[0].name = "Sub";
    w.activeStates[1].name = "Overlay";
    w.onlyShowWhenFlagsAreSet = 1;
    Frames(2);
    // Overlay is one of the window's states, but flag 1 is not completed, so the state alone does
    // not show it.
    manager->ShowState(*overlay);
    EXPECT_FALSE(w.IsShowing());
    // Replacing the source notifies nobody. The window reads the new flags at the next state
    // change, here on entering Sub.
    CompletedTutorialFlags() = [] { return std::uint32_t{1}; };
    manager->ShowState(*sub);
    EXPECT_TRUE(w.IsShowing());
    manager->PopState();
    EXPECT_FALSE(w.IsShowing());  // Menu is focused now
}

TEST_F(UIStateWindowTest, EnableObjectForStateFollowsItsStates) {
    engine::GameObject& badge = engine::GameObject::Create("Badge");
    auto& follow = badge.AddComponent<EnableObjectForState>();
    follow.states.resize(1);
    follow.states[0].name = "Menu";
    eng().RunFrames(1);
    EXPECT_FALSE(badge.activeSelf());
    manager->ShowState(*sub);  // Menu entered as Sub's ancestor
    // The badge had switched itself off, so it has to keep hearing state changes while inactive or
    // it could never come back.
    EXPECT_TRUE(badge.activeSelf());
    manager->ShowState(*overlay);
    EXPECT_FALSE(badge.activeSelf());
}

TEST_F(UIStateWindowTest, HoldOpensTheStateOnlyAfterALongPress) {
    engine::GameObject& go = engine::GameObject::Create("Hold");
    auto& hold = go.AddComponent<SelectStateOnHold>();
    hold.stateToLoad.name = "Overlay";
    engine::ui::PointerEventData e;
    struct Case {
        int frames;
        bool drag;
        bool allowDrag;
        bool opens;
    };
    // At 60 frames per second, 12 frames are 0.2 s and too short, while 18 are 0.3 s and long
    // enough. The third case lasts as long as the second but opens nothing, because a drag
    // discards the hold unless allowChangeOnDrag is set.
    const Case cases[] = {{12, false, false, false},
                          {18, false, false, true},
                          {18, true, false, false},
                          {18, true, true, true}};
    for (const Case& c : cases) {
        // Goes back to Menu before each case, so an Overlay opened by the previous one cannot
        // count as a success. The same component serves all cases, so each press must start its
        // timing afresh.
        manager->ShowState(*menu);
        hold.allowChangeOnDrag = c.allowDrag;
        hold.OnPointerDown(e);
        eng().RunFrames(c.frames);  // 1/60 s each
        if (c.drag) {
            hold.OnBeginDrag(e);
        } else {
            hold.OnPointerUp(e);
        }
        eng().RunFrames(2);
        EXPECT_EQ(manager->GetTopState() == overlay, c.opens)
            << c.frames << " " << c.drag << " " << c.allowDrag;
    }
}

TEST_F(UIStateWindowTest, CanvasGroupShowAndHide) {
    engine::GameObject& go = engine::GameObject::Create("G");
    auto& group = go.AddComponent<engine::ui::CanvasGroup>();
    // With true as second argument the object is deactivated as well as made non-interactable;
    // Show has to undo both.
    CanvasGroupExtensions::Hide(group, true);
    EXPECT_FALSE(go.activeSelf());
    EXPECT_FALSE(group.interactable);
    CanvasGroupExtensions::Show(group);
    EXPECT_TRUE(go.activeSelf());
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(group.blocksRaycasts);
}

TEST_F(UIStateWindowTest, FadeCanvasForStateSwitchesInputAtOnceAndReplacesARunningFade) {
    // The round whose states the fade follows.
    engine::GameObject& round = engine::GameObject::Create("Round");
    GameStateManager& states = round.AddComponent<GameStateManager>();
    // The fade gets no direct reference to the state manager and finds it through the round's
    // context, so this must come before its first frame.
    sy::RoundContext::On(round).SetStates(states);
    engine::GameObject& go = engine::GameObject::Create("Hud");
    auto& group = go.AddComponent<engine::ui::CanvasGroup>();
    auto& fade = go.AddComponent<FadeCanvasForState>();
    fade.group = &group;
    fade.duration = 0.5f;
    fade.alphaForState = {{0.0f, false, false}, {0.5f, true, true}};  // PreGame, then every later state
    eng().RunFrames(1);
    using GS = GameStateManager::GameState;
    states.OnGameStateChanged.Invoke(GS::PreGame, GS::Game);  // past the end: the last entry
    EXPECT_TRUE(group.interactable);
    EXPECT_TRUE(group.blocksRaycasts);
    eng().RunFrames(12);
    // 0.2 s into a 0.5 s fade from 1 to 0.5, so the alpha must lie strictly between the two.
    const float mid = group.alpha;
    EXPECT_LT(mid, 1.0f);
    EXPECT_GT(mid, 0.5f);
    // Sent while the first fade still runs. If that one were left alive, it would go on pulling
    // the alpha towards 0.5 against the new target of 0.
    states.OnGameStateChanged.Invoke(GS::Game, GS::PreGame);
    EXPECT_FALSE(group.interactable);  // at once, before the alpha arrives
    // 40 frames are about 0.67 s, longer than the 0.5 s fade, so the new fade has ended and
    // released its tween.
    eng().RunFrames(40);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(fade.hasActiveTween());
}

TEST_F(UIStateWindowTest, ActivateStateButtonIsHeldBackByATutorial) {
    engine::GameObject& go = engine::GameObject::Create("Btn");
    go.AddComponent<engine::ui::Button>();
    auto& open = go.AddComponent<UIBtnActivateState>();
    open.state.name = "Overlay";
    open.blockIfTutorialIsRunning = true;
    eng().RunFrames(1);
    bool tutorial = true;
    // Asked at each click and not stored, so changing the local variable is enough to lift the
    // block. A blocked click leaves the root on top; a further click opens Overlay.
    open.blocks.tutorialRunning = [&] { return tutorial; };
    go.GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(manager->GetTopState(), manager->root());
    tutorial = false;
    go.GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(manager->GetTopState(), overlay);
}

// Refers to a state by name alone; the component holding the reference matches it to a state in
// the tree.
SimpleStateRef Ref(const char* name) {
    SimpleStateRef ref;
    ref.name = name;
    return ref;
}

TEST_F(UIStateWindowTest, ShowHideInStatesFollowsTheFocusedStateAndTheTraderTutorial) {
    engine::GameObject& panel = engine::GameObject::Create("Panel");
    engine::ui::RectTransform::Of(panel);
    auto& tween = panel.AddComponent<UIShowHideTween>();
    auto& plain = panel.AddComponent<UIShowHideInStates>();
    plain.tweener = &tween;
    plain.activeStates.push_back(Ref("Menu"));
    engine::GameObject& traderPanel = engine::GameObject::Create("TraderPanel");
    engine::ui::RectTransform::Of(traderPanel);
    auto& traderTween = traderPanel.AddComponent<UIShowHideTween>();
    auto& trader = traderPanel.AddComponent<UIShowHideInStatesExceptTraderTutorial>();
    trader.tweener = &traderTween;
    trader.activeStates.push_back(Ref("Menu"));
    // Overlay counts for this panel only while the trader tutorial allows it, whereas Menu always
    // does.
    trader.allowedTutorialStates.push_back(Ref("Overlay"));
    Frames(1);
    manager->ShowState(*menu);
    EXPECT_TRUE(tween.isShowing());
    EXPECT_TRUE(traderTween.isShowing());
    manager->ShowState(*sub);  // Menu is still there but no longer focused
    EXPECT_FALSE(tween.isShowing());
    manager->ShowState(*overlay);
    EXPECT_FALSE(traderTween.isShowing()) << "no tutorial lets the trader open";
    bool allows = false;
    UIShowHideInStatesExceptTraderTutorial::SetTraderTutorialSource([&] { return allows; });
    allows = true;
    // The changed answer is not noticed by itself. This event makes the panel check again, with
    // Overlay still on top, and the plain panel beside it does not react.
    UIShowHideInStatesExceptTraderTutorial::OnTraderTutorialStepBegan().Invoke();
    EXPECT_TRUE(traderTween.isShowing());
    EXPECT_FALSE(tween.isShowing());
    // The source captures the local variable by reference, so it has to be removed before the test
    // returns or later calls would read a dead variable.
    UIShowHideInStatesExceptTraderTutorial::SetTraderTutorialSource(nullptr);
}

TEST_F(UIStateWindowTest, MenuParticlesScaleWithTheMenuAndClearOnEditMode) {
    engine::GameObject& menuRoot = engine::GameObject::Create("MenuRoot");
    // The scale sits two levels above the particles, so the component has to take it from its
    // ancestors and not from its own transform.
    menuRoot.transform().localScale = engine::Vector3(2.0f);
    engine::GameObject& middle = engine::GameObject::Create("Middle", &menuRoot.transform());
    engine::GameObject& sparkles = engine::GameObject::Create("Sparkles", &middle.transform());
    auto& system = sparkles.AddComponent<engine::ParticleSystem>();
    system.SetStartSizeMultiplier(0.5f);
    system.SetStartSpeedMultiplier(3.0f);
    sparkles.AddComponent<ScaleUIParticlesWithMenuState>();
    // During this frame the component notes the menu's scale of 2 and the multipliers set above as
    // its reference.
    Frames(1);
    menuRoot.transform().localScale = engine::Vector3(1.0f);  // the menu shrinks to half
    // The scale is now 1 / 2 of the reference, so size becomes 0.5 * 0.5 = 0.25 and speed 3 * 0.5
    // = 1.5.
    Frames(1);
    EXPECT_NEAR(system.startSizeMultiplier(), 0.25f, 1e-4f);
    EXPECT_NEAR(system.startSpeedMultiplier(), 1.5f, 1e-4f);
    system.Play();
    system.Emit(5);
    EXPECT_GT(system.particleCount(), 0);
    // Entering edit mode removes the five live particles at once, without waiting for a frame.
    ScaleUIParticlesWithMenuState::OnMapEditModeChanged().Invoke(true);
    EXPECT_EQ(system.particleCount(), 0);
}

}  // namespace
