#pragma once
// What the boot's first-playable check needs from the subsystems that own the save, the objectives, the
// shop, the cities and the tutorials. Those subsystems provide these (LoadToGameplayIfWanted's setters);
// cities are named by their location name.
#include <string>
#include <string_view>

namespace sy {

class IFirstStartState {
  public:
    virtual ~IFirstStartState() = default;

    /// The objective system has read its objectives.
    virtual bool IsObjectiveSystemInitialised() const = 0;
    /// Lets the objective system hand out objectives that have become due.
    virtual void CheckForNewObjectives() = 0;
    /// The home city of the first active objective; empty when no objective is active.
    virtual std::string FirstActiveObjectiveHomeCity() const = 0;

    /// The save's owner exists and holds the active save.
    virtual bool IsPlayerProgressionReady() const = 0;
    /// How many times the save's gacha purchase was bought.
    virtual int GachaPurchaseCount() const = 0;
    /// The player's balance covers the gacha purchase's price.
    virtual bool CanAffordGachaPurchase() const = 0;
    /// The save holds the outcome of at least one round.
    virtual bool HasPlayedARound() const = 0;

    /// The name of the city called `name` in any letter case; empty when there is no such city.
    virtual std::string LookupCityFromName(std::string_view name) const = 0;
    /// The city's first-connection tutorial is marked as completed in the save (false when it has none).
    virtual bool HasFirstConnectionTutorialBeenCompleted(const std::string& city) const = 0;
    /// Marks the city's first-connection tutorial as finished in the save (nothing when it has none).
    virtual void MarkFirstConnectionTutorialAsFinished(const std::string& city) = 0;
};

class IRoundLaunch {
  public:
    virtual ~IRoundLaunch() = default;
    /// Makes `city` the next round's launch configuration, prepares its next round's cargo and stores it as
    /// the save's last played location.
    virtual void PrepareRound(const std::string& city) = 0;
};

/// The boot loader's welcome screen (a component of the boot scene).
class IWelcomeScreen {
  public:
    virtual ~IWelcomeScreen() = default;
    virtual void Show() = 0;
};

}  // namespace sy
