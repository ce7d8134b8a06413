/*
 * Fires one category sound per cargo load on the trains in a collision. The event leads to
 * HandleCollision, which has the carriages of each train walked in turn; either train may be
 * absent.
 */
#include "presentation/audio/round/train_cargo_sfx.h"

#include "round/cargo/cargo.h"
#include "trains/carriage/carriage.h"
#include "trains/crash/train_collision.h"
#include "trains/crash/train_collision_data.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

void TrainCargoSFX::OnEnable() {
    collision_ = TrainsRound::Of(*this).crashes.OnTrainCollision.Subscribe(
        [this](const TrainCollisionData& d) { HandleCollision(d); });
}

void TrainCargoSFX::OnDisable() {
    collision_.Reset();
}

void TrainCargoSFX::HandleCollision(const TrainCollisionData& data) {
    if (data.train) SoundCargoOf(*data.train);
    if (data.otherTrain) SoundCargoOf(*data.otherTrain);
}

void TrainCargoSFX::SoundCargoOf(const Train& train) {
    for (const Carriage* carriage : train.carriages()) {
        if (!carriage) continue;
        for (const Carriage::CargoLoad& load : carriage->cargoList) {
            const auto category = static_cast<std::size_t>(cargo::category(cargo::Make(load.cargoKind)));
            // ANY is passed over as it picks no particular sound. The size check below keeps a
            // category beyond the configured entries silent instead of indexing past the end: with
            // 3 entries, index 2 is the last that can sound.
            if (category == static_cast<std::size_t>(CargoCategories::ANY)) continue;
            if (category < sounds.onCrashedWithCargo.size()) sounds.onCrashedWithCargo[category].Fire();
        }
    }
}

}  // namespace sy
