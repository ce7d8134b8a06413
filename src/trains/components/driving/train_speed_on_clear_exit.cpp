#include "trains/components/driving/train_speed_on_clear_exit.h"

#include "trains/component_base/train_component_types.h"
#include "trains/components/driving/train_engine.h"
#include "trains/data/component_route_data.h"
#include "trains/train.h"
#include "trains/trains_container.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainSpeedOnClearExit);

void TrainSpeedOnClearExit::AttachedToTrain(ITrainHost&, const std::shared_ptr<TrainComponentData>& d) {
    data = std::dynamic_pointer_cast<ComponentSpeedOnClearExitData>(d);
}

void TrainSpeedOnClearExit::TrainUpdate() {
    // A multiplier of 1 changes nothing: the path is not walked every frame for it.
    if (data && data->speedMultiplier == 1.0f) return;
    SetSpeedUp(ShouldSpeedUp());
}

bool TrainSpeedOnClearExit::ShouldSpeedUp() {
    if (!data || !train()) return false;
    if (!hasEverMadeConnection && train()->HistoryHasExistingOrFutureConnection())
        hasEverMadeConnection = true;
    if (!train()->IsOnTargetTrack()) return false;
    if (data->onlyAfterConnection && !hasEverMadeConnection) return false;
    return IsPathClear();
}

bool TrainSpeedOnClearExit::IsPathClear() const {
    if (!data || !data->checkForClearPath) return true;
    const Train* owner = train() ? dynamic_cast<const Train*>(&train()->trainBehaviour()) : nullptr;
    if (!owner) return false;  // a path it cannot walk is not known to be clear
    const TrainsContainer* container = TrainsContainer::instance();
    if (!container) return true;
    // The train's own carriages are not in its way: its locomotive stands ahead of its history's position,
    // within reach of the first samples, and would always block it.
    TrackHistory::PooledIterator it = owner->trackHistory().GetIterator();
    for (int i = 0; i < MAX_PATH_SAMPLES && !it->HasExited(); ++i) {
        const engine::Vector3 sample = it->MoveForwards(PATH_STEP);
        for (const Train* other : container->trains())
            if (other && other != owner && other->GetDistanceSq(sample) < PATH_CLEARANCE_SQ) return false;
    }
    return it->HasExited();
}

void TrainSpeedOnClearExit::SetSpeedUp(bool on) {
    if (on == didSpeedUp || !data) return;
    // A multiplier of 0 could never be divided back out: such a speed-up is not applied.
    if (on && data->speedMultiplier == 0.0f) return;
    TrainEngine* engine = train() ? train()->engine() : nullptr;
    if (!engine) return;
    if (on) {
        engine->maxSpeed *= data->speedMultiplier;
    } else {
        engine->maxSpeed /= data->speedMultiplier;
    }
    didSpeedUp = on;
}

void TrainSpeedOnClearExit::CleanUp() {
    SetSpeedUp(false);
    hasEverMadeConnection = false;
}

}  // namespace sy
