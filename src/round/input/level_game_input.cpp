/*
 * Gives touches on the train layer to a train, and keeps the screen edges protected from swipes
 * except while the round is paused. Start registers this object as the layer's default receiver.
 * TouchBegan then picks a train, captures the finger for its controller and passes the begin on,
 * so later phases go to the controller without coming through here.
 */
#include "round/input/level_game_input.h"

#include "round/assembly/round_context.h"
#include "round/input/input_manager.h"
#include "round/input/train_input_handler.h"
#include "round/level/global_game_settings.h"
#include "round/level/level_controller_utils.h"

namespace sy {

void LevelGameInput::SetProtection(UISwipeEdge edges) {
    EdgeSwipeProtection::SafeInit();
    if (EdgeSwipeProtection* p = EdgeSwipeProtection::instance()) p->SetEdgeSwipeProtection(edges);
}

void LevelGameInput::Start() {
    SetProtection(protectedScreenEdgesWhileInGame);
    // Without a round context no pause is heard, and the protection set above stays on until
    // OnDestroy.
    if (RoundContext* round = RoundContext::Of(*this)) {
        RoundStateEvents& states = round->stateEvents();
        paused_ = states.OnGamePaused.Subscribe([] { SetProtection(UISwipeEdge::None); });
        resumed_ = states.OnGameResumed.Subscribe([this] { SetProtection(protectedScreenEdgesWhileInGame); });
    }
    if (InputManager* manager = InputManager::instance()) {
        manager->SetDefaultHandler(this, GlobalGameSettings::Settings().inputLayerForTrains);
    }
}

void LevelGameInput::OnDestroy() {
    // Both subscriptions go first, so that a resume cannot turn the protection back on after it is
    // lifted below.
    paused_.Reset();
    resumed_.Reset();
    SetProtection(UISwipeEdge::None);
}

const LookupLevel* LevelGameInput::Level() const {
    // A level set directly takes precedence over the round's own.
    if (level != nullptr) return level;
    const RoundContext* round = RoundContext::Of(*this);
    const RoundLookupLevel* lookup = round ? round->lookupLevel() : nullptr;
    return lookup ? &lookup->lookupLevel() : nullptr;
}

void LevelGameInput::TouchBegan(const GameTouch& touch) {
    const LookupLevel* lookup = Level();
    LookupTrain* train = nullptr;
    if (lookup != nullptr && !lookup->trains().empty()) {
        // A train near the touch ray is preferred; the ground point picks one only when the ray
        // finds none.
        train = LevelControllerUtils::GetTrainNearby(*lookup, touch.ray,
                                                     GlobalGameSettings::minTrainTouchDistanceSq);
        if (train == nullptr)
            train = LevelControllerUtils::GetClosestTrainsOnTrackFacingPosition(*lookup, touch.worldPos);
    }
    TrainInputHandler* controller = train ? train->touchController() : nullptr;
    // A train already led by another finger takes no second one: the touch is reported as
    // unhandled and stays uncaptured.
    if (controller == nullptr || controller->IsHandlingInput()) {
        OnUnhandledTouchBegin.Invoke();
        return;
    }
    if (InputManager* manager = InputManager::instance()) {
        manager->AddHandlerForTouch(touch.fingerId, controller,
                                    GlobalGameSettings::Settings().inputLayerForTrains);
    }
    // Passed on by hand, because the manager had already chosen this object for the begin and the
    // capture only counts from the next phase.
    controller->TouchBegan(touch);
}

}  // namespace sy
