#pragma once
// SaveFirstStartState: what the boot's first-start check asks, answered from the save while there are no
// objectives or shop yet: no objective is ever active, nothing was bought, and a round was played once any
// city's record counts one. A city's first-connection tutorial (named in its city file) is asked of the
// tutorials it is given; without them, no city has such a tutorial.
#include <string>

#include "core/boot/boot_first_start_state.h"

namespace sy {

class RoundTutorials;

class SaveFirstStartState : public IFirstStartState {
  public:
    /// `tutorials` (null: none) must outlive the state.
    explicit SaveFirstStartState(RoundTutorials* tutorials = nullptr) : tutorials_(tutorials) {}

    bool IsObjectiveSystemInitialised() const override { return true; }
    void CheckForNewObjectives() override {}
    std::string FirstActiveObjectiveHomeCity() const override { return {}; }

    bool IsPlayerProgressionReady() const override;
    int GachaPurchaseCount() const override { return 0; }
    bool CanAffordGachaPurchase() const override { return false; }
    bool HasPlayedARound() const override;

    std::string LookupCityFromName(std::string_view name) const override;
    bool HasFirstConnectionTutorialBeenCompleted(const std::string& city) const override;
    /// Marks the city's first-connection tutorial as finished, unless the city's first round plays it
    /// (lists it among its per-play tutorials): then the round completes it when the player has gone
    /// through it.
    void MarkFirstConnectionTutorialAsFinished(const std::string& city) override;

    /// The city's first level lists `tutorial` among its per-play tutorials.
    static bool FirstRoundPlaysTutorial(const std::string& city, const std::string& tutorial);

  private:
    /// The city's first-connection tutorial; empty when it has none or there are no tutorials.
    std::string FirstConnectionTutorial(const std::string& city) const;

    RoundTutorials* tutorials_ = nullptr;
};

}  // namespace sy
