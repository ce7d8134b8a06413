#pragma once
// TutorialConditionWorld: the facts of the world map that tutorial conditions test. Connections and tiles
// are read from the active save; whether a map tutorial runs, objective completion and shop prices come
// from the world map's subsystems, which register ITutorialMapFacts while they exist (without them no map
// tutorial runs, no objective counts as complete and no shop item has a price).
#include <cstdint>
#include <optional>
#include <string>

namespace sy {

/// A price or a balance: a currency by name ("Coins", "Tokens", "RocketBoosters") and a value.
struct TutorialCurrencyAmount {
    std::string currency;
    std::int64_t value = 0;
};

class ITutorialMapFacts {
  public:
    virtual ~ITutorialMapFacts() = default;
    /// The map's tutorial state has focus, the camera waits for a tutorial, or a bridge tutorial runs.
    virtual bool IsMapTutorialRunning() const = 0;
    virtual bool IsObjectiveFullyComplete(std::int32_t objectiveId) const = 0;
    /// The in-game price of the shop item (by resource path) for the number already bought.
    virtual std::optional<TutorialCurrencyAmount> ItemPrice(const std::string& item) const = 0;

    static ITutorialMapFacts* Current() { return current_; }
    static void SetCurrent(ITutorialMapFacts* facts) { current_ = facts; }

  private:
    static inline ITutorialMapFacts* current_ = nullptr;
};

struct TutorialConditionWorld {
    /// A tutorial waits in the queue or a map tutorial runs.
    static bool IsMapTutorialQueuedOrRunning();
    /// The city or factory of that name is connected to the player's network in the save.
    static bool IsConnected(const std::string& location);
    static int CountConnectedCities();
    static int CountConnectedFactories();
    static int GetTotalTileCount();
    static bool IsObjectiveFullyComplete(std::int32_t objectiveId);
    /// The player's balance of a currency; 0 without a save.
    static std::int64_t Balance(const std::string& currency);
};

}  // namespace sy
