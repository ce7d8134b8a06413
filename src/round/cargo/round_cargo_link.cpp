/*
 * Connects the round's cargo manager to the level controller and the player's save. The component
 * registers a link object on the round's context in Awake and withdraws it in OnDestroy. The link
 * stores nothing: it looks up the controller and the save on each call, so its answers follow
 * whatever is current then.
 */
#include "round/cargo/round_cargo_link.h"

#include "engine/assets/type_registry.h"
#include "playerdata/player_progression.h"
#include "round/assembly/round_context.h"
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
    // This is the address of the list inside the record, not of a copy made here, so what the
    // caller adds or removes changes that record.
    return &save->GetLocationProgressFromCityName(config->CityLocation()->name()).playableCargo;
}

std::string LevelControllerCargoRound::cityDisplayName() const {
    const LevelLaunchConfig* config = activeLaunchConfig();
    return config && config->CityLocation() ? config->CityLocation()->name() : std::string();
}

RoundCargoLink::~RoundCargoLink() = default;

void RoundCargoLink::Awake() {
    RoundContext* round = RoundContext::Of(*this);
    // A link registered earlier stays in charge, and link_ then remains null.
    if (!round || round->cargoAssignment()) return;
    link_ = std::make_unique<LevelControllerCargoRound>();
    round->SetCargoAssignment(link_.get(), *this);
}

void RoundCargoLink::OnDestroy() {
    RoundContext* round = RoundContext::Of(*this);
    // Withdraws only our own link, and does so before it is freed, so the context is not left
    // pointing at a deleted object.
    if (round && link_ && round->cargoAssignment() == link_.get()) round->SetCargoAssignment(nullptr, *this);
    link_.reset();
}

}  // namespace sy
