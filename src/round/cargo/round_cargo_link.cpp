#include "round/cargo/round_cargo_link.h"

#include "engine/assets/type_registry.h"
#include "playerdata/player_progression.h"
#include "round/level/level_controller.h"

namespace sy {

SY_REGISTER_COMPONENT(RoundCargoLink);

const LevelLaunchConfig* LevelControllerCargoRound::activeLaunchConfig() const {
    const LevelController* controller = LevelController::instance();
    return controller ? &controller->activeLaunchConfig : nullptr;
}

std::vector<WaitingPlayableCargo>* LevelControllerCargoRound::cityWaitingCargo() {
    const LevelLaunchConfig* config = activeLaunchConfig();
    // A round that stands for no city of the map has no city record to keep waiting cargo in.
    if (!config || !config->CityLocation() || !config->CityLocation()->keepsProgress()) return nullptr;
    PlayerProgression* progression =
        PlayerProgression::IsInitialised() ? PlayerProgression::instance() : nullptr;
    PlayerDataStore* save = progression ? progression->activePlayerData() : nullptr;
    if (!save) return nullptr;
    return &save->GetLocationProgressFromCityName(config->CityLocation()->name()).playableCargo;
}

std::string LevelControllerCargoRound::cityDisplayName() const {
    const LevelLaunchConfig* config = activeLaunchConfig();
    return config && config->CityLocation() ? config->CityLocation()->name() : std::string();
}

RoundCargoLink::~RoundCargoLink() {
    if (link_) CargoAssignmentRound::Clear(link_.get());
}

void RoundCargoLink::Awake() {
    if (CargoAssignmentRound::Current()) return;
    link_ = std::make_unique<LevelControllerCargoRound>();
    CargoAssignmentRound::SetCurrent(link_.get());
}

void RoundCargoLink::OnDestroy() {
    if (link_) CargoAssignmentRound::Clear(link_.get());
    link_.reset();
}

}  // namespace sy
