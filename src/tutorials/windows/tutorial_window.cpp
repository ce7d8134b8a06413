#include "tutorials/windows/tutorial_window.h"

#include "core/routines/coroutine_runner.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/canvas_scaler.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "tiles/map_context.h"
#include "tutorials/links/tile_tutorials_link.h"
#include "tutorials/queue/tutorial_queue.h"
#include "tutorials/windows/tutorial_window_builder.h"
#include "tutorials/windows/tutorial_window_in_game.h"
#include "ui/tweens/ui_show_hide_in_states_except_trader_tutorial.h"
#include "worldmap/locations/map_tile_location.h"

namespace sy {

SY_REGISTER_COMPONENT(TutorialWindow);

void TutorialWindow::Read(const engine::FieldReader& r) {
    ReadWindowFields(r);
    activeState.name = r.Get<std::string>("activeState", "MapTutorial");
    focused = StateFocus::FOCUSED_IN_HIERARCHY;
}

void TutorialWindow::Awake() {
    UIWindowCanvas::Awake();
    if (built_) return;
    built_ = true;
    // The window is its own full-screen canvas, above the map's screens, catching taps while it shows.
    engine::GameObject& go = gameObject();
    go.layer = engine::ui::UI_LAYER;
    if (!go.GetComponent<engine::ui::Canvas>()) {
        go.AddComponent<engine::ui::Canvas>().sortingOrder = TutorialWindowBuilder::SORTING_ORDER;
        go.AddComponent<engine::ui::CanvasScaler>();
        go.AddComponent<engine::ui::GraphicRaycaster>();
    }
    engine::ui::RectTransform& window = TutorialWindowBuilder::Window(go.transform(), "TutorialWindowArea");
    TutorialWindowBuilder::WireRunner(tutorialRunner, window);
    tutorialRunner.context.routineOwner = engine::Ref<engine::Behaviour>(this);
    const engine::Ref<engine::Transform> layer(&window.transform());
    tutorialRunner.context.makeHandyHint = [layer]() -> HandyHint* {
        engine::Transform* t = layer.Get();
        return t ? TutorialWindowBuilder::MakeHandyHint(*t, engine::Camera::main()) : nullptr;
    };
}

void TutorialWindow::JoinMap(MapContext& context, TutorialRunnerEvents& runnerEvents) {
    TutorialRunnerEvents* events = &runnerEvents;
    tutorialRunner.context.events = events;
    const engine::Ref<MapContext> map(&context);
    tutorialRunner.context.map = map;
    // Entering the edit mode with a city cut off from the network: the broken-network tutorial points the
    // camera at that city.
    context.editModeHooks.tutorials.queueBrokenNetworkTutorial = [events](MapTileLocation& cutOff) {
        events->disconnectedLocation = cutOff.locationData;
        TileTutorialsLink::QueueIfNew(BROKEN_NETWORK_TUTORIAL);
    };
    // The force-open step lets the trader's button work once, and keeps the screens of the trader's
    // states in sight meanwhile.
    context.screenGates.tutorialAllowsTraderOpen = [events] {
        return events->tutorialAllowsTileTraderToOpen;
    };
    UIShowHideInStatesExceptTraderTutorial::SetTraderTutorialSource(
        [events] { return events->tutorialAllowsTileTraderToOpen; });
    stepStartedOnMap_ = events->OnTutorialStepStarted.Subscribe([map](TutorialData&, int, int) {
        if (MapContext* m = map.Get()) m->screenGates.OnTutorialStepStarted.Invoke();
    });
}

void TutorialWindow::Start() {
    UIStateWindow::Start();
    if (SimpleState* s = activeState.state()) {
        stateEvents_ += s->OnUpdate.Subscribe([this](SimpleState&) { HandleStateUpdate(); });
        stateEvents_ += s->OnDisabled.Subscribe([this](SimpleState&) { HandleStateDisabled(); });
    } else {
        engine::Log::Error("TutorialWindow: there is no state '{0}' to follow; map tutorials will not show",
                           activeState.stateName());
    }
}

void TutorialWindow::OnDestroy() {
    stepStartedOnMap_.Reset();
    stateEvents_.Clear();
    UIStateWindow::OnDestroy();
}

void TutorialWindow::WindowWillShow() {
    if (!tutorialRunner.IsTutorialFinished()) return;  // goes on with the tutorial in progress
    tutorialToPlay = TutorialQueue::PopTutorial();
    sequenceIndex = 0;
    if (!tutorialToPlay) return;
    tutorialRunner.LoadTutorialAssets();
    SetKeepEnabled(true);
    engine::Log::Info("Map tutorial {0} starts", tutorialToPlay->name());
    tutorialRunner.RunTutorial(tutorialToPlay, *this);
}

void TutorialWindow::HandleStateUpdate() {
    if (!tutorialToPlay || sequenceIndex >= static_cast<int>(tutorialToPlay->sequences.size())) {
        // Nothing to play (the queue was empty): the state gives the screen back.
        if (tutorialRunner.IsTutorialFinished()) CloseWindow();
        return;
    }
    if (tutorialRunner.IsTutorialFinished()) {
        sequenceIndex = static_cast<int>(tutorialToPlay->sequences.size());
        CloseWindow();
        return;
    }
    tutorialRunner.Update();
}

void TutorialWindow::HandleStateDisabled() {
    // A step that switches the map's state (and shows the tutorial's state again over it) is not the
    // player leaving the tutorial: it is looked at again once the step has begun.
    if (tutorialRunner.IsChangingStep()) {
        const engine::Ref<TutorialWindow> self(this);
        CoroutineRunner::CallbackThisFrame([self] {
            TutorialWindow* w = self.Get();
            const SimpleState* s = w ? w->activeState.state() : nullptr;
            if (w && (!s || !s->active()) && !w->tutorialRunner.IsTutorialFinished())
                w->tutorialRunner.FinishTuteIfOnLastStep();
        });
        return;
    }
    if (!tutorialRunner.IsTutorialFinished()) tutorialRunner.FinishTuteIfOnLastStep();
}

void TutorialWindow::WindowDidHide() {
    if (tutorialRunner.IsTutorialFinished()) {
        SetKeepEnabled(false);
        tutorialRunner.UnloadTutorialAssets();
    }
}

void TutorialWindow::SetWindowInputEnabled(bool enabled) {
    if (enabled) {
        EnableInput();
    } else {
        DisableInput();
    }
}

void TutorialWindow::OnPointerClick(engine::ui::PointerEventData&) {
    tutorialRunner.OnPointerClick();
}

}  // namespace sy
