/*
 * Lays connections without the player: each update may ask the controller to connect to the best
 * track. Attaching initialises at once if the train has a controller, otherwise on its
 * post-initialise event. Until then controller() gives null and updates do nothing.
 */
#include "trains/components/driving/train_component_auto_driver.h"

#include "trains/component_base/train_component_types.h"
#include "trains/control/train_control.h"
#include "trains/data/component_misc_data.h"
#include "trains/train_host.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainComponentAutoDriver);

void TrainComponentAutoDriver::AttachedToTrain(ITrainHost& t, const std::shared_ptr<TrainComponentData>& d) {
    data = std::dynamic_pointer_cast<ComponentAutoDriverData>(d);
    if (t.controller()) {
        Initialise();
    } else {
        postInitialiseSubscription_ = t.OnPostInitialise().Subscribe([this] {
            postInitialiseSubscription_.Reset();
            Initialise();
        });
    }
}

void TrainComponentAutoDriver::Initialise() {
    initialised_ = true;
    ITrainControl* c = controller();
    if (c && data && data->preventPlayerInput) c->BlockPlayerInput(TrainInputBlockReason::AutoDriver);
}

// Asked of the train each time rather than kept: the controller may leave the train before this does.
ITrainControl* TrainComponentAutoDriver::controller() const {
    return initialised_ && train() ? train()->controller() : nullptr;
}

void TrainComponentAutoDriver::TrainUpdate() {
    ITrainHost* t = train();
    ITrainControl* c = controller();
    if (!t || !c) return;
    // Connections are sought only between entry and exit, and only off the target track.
    if (!t->HasBegunEntering() || t->IsOnTargetTrack() || t->IsExiting() || t->HistoryHasExited()) return;
    // A connection in the making or still ahead has to be used first, otherwise every update would
    // ask for another.
    if (c->IsMakingConnection() || t->HistoryHasExistingOrFutureConnection()) return;
    c->ConnectToBestTrack();
}

void TrainComponentAutoDriver::CleanUp() {
    postInitialiseSubscription_.Reset();
    ITrainControl* c = controller();
    // Mirrors the condition in Initialise, so a block that was never placed is not lifted.
    if (c && data && data->preventPlayerInput) c->UnblockPlayerInput(TrainInputBlockReason::AutoDriver);
}

}  // namespace sy
