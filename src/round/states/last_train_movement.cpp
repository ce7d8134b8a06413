/*
 * Keeps one shared mover in a static reference and gives it each train that is to run out the
 * round. The list of handles it builds serves twice: it stops a train being taken over again, and
 * its live count, held against the level's, decides when the speed boost is announced.
 */
#include "round/states/last_train_movement.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "round/assembly/round_context.h"
#include "round/level/level_controller.h"
#include "trains/components/driving/train_engine.h"
#include "trains/control/train_control.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

LastTrainMovement* LastTrainMovement::moverInstance() {
    LastTrainMovement* mover = instance_.Get();
    // A mover already marked for destruction counts as none, so TakeOverLastTrainUpdate makes a
    // new one instead of using one about to clear its list.
    if (mover && (mover->IsMarkedForDestroy() || mover->gameObject().IsMarkedForDestroy())) return nullptr;
    return mover;
}

void LastTrainMovement::TakeOverLastTrainUpdate(Train& train) {
    LastTrainMovement* mover = moverInstance();
    if (!mover) {
        engine::GameObject& go = engine::GameObject::Create(OBJECT_NAME);
        mover = &go.AddComponent<LastTrainMovement>();
        instance_ = mover;
    }
    mover->UpdateTrain(train);
}

void LastTrainMovement::Start() {
    Subscribe();
}

void LastTrainMovement::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    willBeDestroyed_ = TrainsRound::Of(*this).trains.OnTrainWillBeDestroyed.Subscribe([this](Train& t) {
        const engine::Ref<Train> gone(t);
        lastTrains_.erase(std::remove(lastTrains_.begin(), lastTrains_.end(), gone), lastTrains_.end());
    });
}

std::vector<Train*> LastTrainMovement::lastTrains() const {
    return engine::LiveObjects(lastTrains_);
}

void LastTrainMovement::OnDestroy() {
    willBeDestroyed_.Reset();
    lastTrains_.clear();
    // The reference may already point at a newer mover, made while this one was marked for
    // destruction.
    if (instance_.Get() == this) instance_.Reset();
}

void LastTrainMovement::UpdateTrain(Train& train) {
    // A train taken over in the frame the mover was made is forgotten on destruction all the same.
    Subscribe();
    const engine::Ref<Train> handle(train);
    if (std::find(lastTrains_.begin(), lastTrains_.end(), handle) != lastTrains_.end()) return;
    // Nothing is recorded yet, so a stopped train can still be taken over by a later call.
    if (train.Stopped()) return;
    lastTrains_.push_back(handle);
    if (TrainEngine* engine = train.engine()) {
        engine->DisallowStopping();
        engine->AddOrUpdateSpeedMultiplier(SPEED_KEY, END_GAME_TRAIN_SPEED);
    }
    if (ITrainControl* control = train.controller())
        control->BlockPlayerInput(TrainInputBlockReason::TrainExiting);
    const LevelController* level = LevelController::instance();
    // With a level count of 3, the first two takeovers return here and the third goes on to the
    // event.
    if (!level || level->trainCount() != static_cast<int>(lastTrains().size())) return;
    if (RoundContext* round = RoundContext::Of(*this)) round->stateEvents().OnLastTrainsSpeedBoost.Invoke();
}

}  // namespace sy
