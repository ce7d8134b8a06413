#pragma once
// RoundCargoLink: tells the round's cargo manager what the round plays: the level controller's launch
// configuration, and the city's waiting cargo as the save keeps it (the city's record, "cargo"). One per
// round while it lives, unless something else registered the cargo manager's link first.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "round/cargo/game_cargo_manager.h"

namespace sy {

class LevelControllerCargoRound : public CargoAssignmentRound {
  public:
    const LevelLaunchConfig* activeLaunchConfig() const override;
    /// The city's saved waiting cargo; null without a save or a city.
    std::vector<WaitingPlayableCargo>* cityWaitingCargo() override;
    std::string cityDisplayName() const override;
};

class RoundCargoLink : public engine::Behaviour {
  public:
    RoundCargoLink() = default;
    RoundCargoLink(const RoundCargoLink& other) : engine::Behaviour(other) {}
    ~RoundCargoLink() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<LevelControllerCargoRound> link_;
};

}  // namespace sy
