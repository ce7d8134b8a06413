/*
 * Runs one action, connecting the round's trains, from two triggers that meet in ConnectAllTrains:
 * the clock kept by OnGameUpdate and a click on the on-screen button. The clock moves only on the
 * Game state's update event, so time spent in other states does not count. The part registered at
 * the bottom builds the object while the round is assembled, and it sets showGUIButton before
 * calling CreateGuiButton, which tests the flag only at that moment. The state and click
 * subscriptions all point back at this object and end in OnDestroy.
 */
#include "roundscreens/hud/buttons/auto_connect_all_trains_button.h"

#include "core/debug/debug_log.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/text.h"
#include "round/assembly/round_assembly.h"
#include "round/level/level_controller.h"
#include "round/states/game_state_manager.h"
#include "roundscreens/round_screens.h"
#include "roundscreens/round_screens_parts.h"
#include "trains/control/train_control.h"
#include "trains/train.h"
#include "ui/round/round_widgets.h"

namespace sy {

SY_REGISTER_COMPONENT(AutoConnectAllTrainsButton);

namespace {
using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;
}  // namespace

void AutoConnectAllTrainsButton::Read(const engine::FieldReader& r) {
    r.Read("showGUIButton", showGUIButton);
    r.Read("buttonPosition", buttonPosition);
    r.Read("executeAfterGameTime", executeAfterGameTime);
}

void AutoConnectAllTrainsButton::Start() {
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                       &AutoConnectAllTrainsButton::OnGameEnter);
    GameStateManager::SubscribeToEvent(GameState::Game, EventToSubscribe::EventUpdate, this,
                                       &AutoConnectAllTrainsButton::OnGameUpdate);
}

void AutoConnectAllTrainsButton::OnDestroy() {
    // These calls mirror the ones in Start argument for argument; a handler added there needs its
    // counterpart here, or the state manager would keep calling into a destroyed object.
    GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventEnter, this,
                                           &AutoConnectAllTrainsButton::OnGameEnter);
    GameStateManager::UnsubscribeFromEvent(GameState::Game, EventToSubscribe::EventUpdate, this,
                                           &AutoConnectAllTrainsButton::OnGameUpdate);
    clicked_ = {};
}

void AutoConnectAllTrainsButton::OnGameUpdate() {
    const float before = time;
    time += engine::Time::deltaTime();
    // A time fires on the frame whose step crosses it: with before at 1.9 and time at 2.1, an
    // entry of 2.0 matches now and not on the next frame, where before is already 2.1. One long
    // frame can cross several entries, and each of them then causes its own run.
    for (float t : executeAfterGameTime)
        if (before < t && t <= time) ConnectAllTrains();
}

void AutoConnectAllTrainsButton::ConnectAllTrains() {
    // Counted ahead of the level check, so connectionRuns() tells how often a run was asked for,
    // even when there was no level to act on.
    ++runs_;
    const LevelController* level = LevelController::instance();
    if (!level) return;
    // A copy: a connection may send a train on its way out of the list.
    const std::vector<Train*> trains = level->trains();
    // A null entry, a train that is no longer alive and a train without a controller are passed
    // over, and the loop goes on with the rest.
    for (Train* train : trains)
        if (train && engine::IsAlive(train->id()))
            if (ITrainControl* control = train->controller()) control->ConnectToBestTrack();
}

void AutoConnectAllTrainsButton::CreateGuiButton(engine::Transform& canvas) {
    if (!showGUIButton) return;
    engine::ui::Button& b =
        round_ui::Button(canvas, "ConnectAllTrains", "", {0.0f, 1.0f}, {0, 0}, {10, 10}, round_ui::NEUTRAL);
    // The anchors alone decide the button's place and size. Anchor y runs upwards while
    // buttonPosition.y runs down, hence the flip: the default {0.8, 0.22, 0.18, 0.05} gives
    // corners (0.8, 0.73) and (0.98, 0.78).
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(b.gameObject());
    // Shares of the screen, from its top left.
    rt.SetAnchors({buttonPosition.x, 1.0f - buttonPosition.y - buttonPosition.height},
                  {buttonPosition.x + buttonPosition.width, 1.0f - buttonPosition.y});
    // A zero size delta makes the rectangle match its anchors exactly; any other value would be
    // added to the anchored area.
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    if (auto* label = b.gameObject().GetComponentInChildren<engine::ui::Text>()) {
        label->SetText("Connect All Trains");
        engine::ui::RectTransform::Of(label->gameObject()).StretchToParent();
    }
    button_ = &b;
    clicked_ = b.onClick.Subscribe([this] { ConnectAllTrains(); });
}

namespace {}  // namespace

// Every round carries the tool; its button shows only on the testers' debug runs (--debug-draw), on the
// round's own screens, so a player never meets it.
void RegisterAutoConnectAllTrainsPart() {
    RoundAssembly::RegisterPart(
        "AutoConnectAllTrains", RoundAssembly::ROUND_VIEW + 41, [](engine::GameObject& round) {
            engine::GameObject& go = engine::GameObject::Create("AutoConnectAllTrains", &round.transform());
            auto& tool = go.AddComponent<AutoConnectAllTrainsButton>();
            // Replaces the field's default of true, and has to come before CreateGuiButton. The
            // schedule is not filled in here, so a tool made this way starts with no timed runs.
            tool.showGUIButton = D::IsDebugDrawOn();
            RoundScreens* screens = round.GetComponentInChildren<RoundScreens>();
            // Without screens or a canvas the tool still exists and ConnectAllTrains can still be
            // called; it just has no button.
            if (screens && screens->canvas) tool.CreateGuiButton(screens->canvas->transform());
        });
}

}  // namespace sy
