/*
 * Gives the trains' touch controllers one place to reach the round. Questions about tracks,
 * tutorial and crash states and finger capture pass straight on to the static or singleton parts
 * that hold the answer, while the touch tuning is copied from the global settings once, in Awake.
 * Start hooks the tutorial-paused state's update and OnDestroy unhooks it. Connection templates
 * are built on first request and then answered from a map by resource path.
 */
#include "round/assembly/round_train_controller_services.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "round/input/input_manager.h"
#include "round/level/global_game_settings.h"
#include "round/level/level_controller_utils.h"
#include "round/states/game_state_manager.h"
#include "round/states/state_game_tutorial.h"
#include "round/states/state_wait_for_crash.h"
#include "track/connections/track_connection.h"
#include "track/track.h"
#include "trains/control/train_controller.h"

namespace sy {
namespace {

using GameState = GameStateManager::GameState;
using EventToSubscribe = GameStateManager::EventToSubscribe;

}  // namespace

void RoundTrainControllerServices::Awake() {
    // Later changes to the global settings are not seen, since settings() hands out this copy.
    const GlobalGameSettings& global = GlobalGameSettings::Settings();
    settings_.scaleOnTouch = global.locoScaleData.scaleOnTouch;
    settings_.scaleOnRelease = global.locoScaleData.scaleOnRelease;
    settings_.minDistanceForConsideredAtConnectionEnd = global.minDistanceForConsideredAtConnectionEnd;
    settings_.minDistanceForContinueConnectionAfterHoldSq =
        GlobalGameSettings::minDistanceForContinueConnectionAfterHoldSq();
    settings_.defaultTrackConnectionPrefab = global.defaultTrackConnectionPrefab;
}

void RoundTrainControllerServices::Start() {
    subscribed_ =
        GameStateManager::SubscribeToEvent(GameState::Game_Tutorial_Paused, EventToSubscribe::EventUpdate,
                                           this, &RoundTrainControllerServices::RaiseTutorialPausedUpdate);
}

void RoundTrainControllerServices::OnDestroy() {
    // OnDestroy can come without a successful Start, so only a hook that was really made is taken
    // back. The state, event, object and method are the same four given in Start.
    if (subscribed_) {
        GameStateManager::UnsubscribeFromEvent(GameState::Game_Tutorial_Paused, EventToSubscribe::EventUpdate,
                                               this,
                                               &RoundTrainControllerServices::RaiseTutorialPausedUpdate);
    }
}

void RoundTrainControllerServices::RaiseTutorialPausedUpdate() {
    OnTutorialPausedUpdate.Invoke();
}

TrackParameter RoundTrainControllerServices::FindNearestFavouredTrack(const std::vector<Track*>& tracks,
                                                                      const engine::Vector3& position,
                                                                      const engine::Vector3& direction,
                                                                      const Destination& dest,
                                                                      const Track* currentTrack) const {
    return LevelControllerUtils::FindNearestFavouredTrack(tracks, position, direction, dest, currentTrack);
}

bool RoundTrainControllerServices::IsTutorialRunning() const {
    return StateGameTutorial::IsTutorialRunning();
}

bool RoundTrainControllerServices::IsWaitingForCrash() const {
    return StateWaitForCrash::IsWaitingForCrash();
}

void RoundTrainControllerServices::ClearTouchHandler(TrainController& controller) {
    // A controller that is not handling input has no finger to release, so its TouchId is not
    // read.
    if (!controller.IsHandlingInput()) return;
    if (InputManager* manager = InputManager::instance()) manager->ClearTouchHandler(controller.TouchId());
}

TrackConnection* RoundTrainControllerServices::ConnectionTemplate(const std::string& resourcePath) {
    if (resourcePath.empty()) return nullptr;
    if (auto it = templates_.find(resourcePath); it != templates_.end()) return it->second.Get();
    TrackConnection* connection = nullptr;
    // Null comes out in two ways: nothing loads from the path, which logs nothing here, or the
    // prefab lacks a TrackConnection, which logs an error.
    if (auto prefab = engine::Resources::Load<engine::Prefab>(resourcePath)) {
        // One holder serves all templates. It is made with the first prefab that loads, under this
        // object's transform, and made again if it is no longer alive.
        if (!templateHolder_.IsAlive()) {
            engine::GameObject& holder = engine::GameObject::Create("ConnectionTemplates", &transform());
            // Inactive: the templates are only copied, they never run themselves.
            holder.SetActive(false);
            templateHolder_ = &holder;
        }
        // Created directly under the inactive holder, so the copy is inactive in the hierarchy
        // from the start.
        engine::GameObject& made = engine::Instantiate(*prefab, &templateHolder_.Get()->transform());
        connection = made.GetComponent<TrackConnection>();
        if (connection == nullptr) {
            engine::Log::Error("The connection template {0} has no TrackConnection", resourcePath);
        }
    }
    // Remembered either way, so a missing template is looked up (and reported) once.
    templates_[resourcePath] = connection;
    return connection;
}

}  // namespace sy
