#include "trains/control/train_controller_round.h"

namespace sy {
namespace {
ITrainControllerRound* current = nullptr;  // the round's services while a round runs
}

ITrainControllerRound* ITrainControllerRound::Current() {
    return current;
}

void ITrainControllerRound::SetCurrent(ITrainControllerRound* services) {
    current = services;
}

const TrainControllerSettings& ITrainControllerRound::Settings() {
    static const TrainControllerSettings defaults;  // read-only fallback outside a round
    return current ? current->settings() : defaults;
}

}  // namespace sy
