/*
 * Fires, on a newly spawned train's locomotive, the triggers whose destination equals the train's.
 * The loop does not stop at a match, so two pairs for one destination both sound; a train without
 * a locomotive stays silent.
 */
#include "presentation/audio/round/train_entering_sfx.h"

#include "engine/object/game_object.h"
#include "trains/carriage/carriage.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

void TrainEnteringSFX::OnEnable() {
    spawned_ =
        TrainsRound::Of(*this).trains.OnTrainSpawned.Subscribe([this](Train& t) { HandleTrainSpawned(t); });
}

void TrainEnteringSFX::OnDisable() {
    spawned_.Reset();
}

void TrainEnteringSFX::HandleTrainSpawned(Train& train) {
    Carriage* loco = train.Locomotive();
    if (!loco) return;
    for (const DestinationSFXPair& pair : destinationSFXs)
        if (pair.destination == train.destination()) pair.trigger.FireWithTransform(loco->transform());
}

}  // namespace sy
