#pragma once
// The cargo of one round, per kind: how many units were loaded onto trains, where each delivered, missed
// or crashed unit was going (in the order it happened, so the count-up can show each unit's sign), and how
// many delivered units have already been paid out. The level statistics own and feed it; the round screens
// read it. Nothing of it is saved.
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "round/cargo/cargo.h"
#include "round/cargo/cargo_currency.h"
#include "track/destinations/destination.h"

namespace sy {

/// The round's container collection, as the crash loss needs it: its kinds lose every unbanked unit.
class CargoContainerKinds {
  public:
    virtual ~CargoContainerKinds() = default;
    /// The kind is one of the collection's acceptable container cargo types.
    virtual bool IsAcceptableContainerCargo(const Cargo& kind) const = 0;
};

class CargoRoundStats {
  public:
    explicit CargoRoundStats(Cargo kind) : cargo(std::move(kind)) {}

    Cargo cargo;
    int spawned = 0;
    /// Delivered units already paid out; its users keep it at most `delivered`.
    int banked = 0;

    int delivered() const { return static_cast<int>(deliveredDestinationOrder.size()); }
    int missed() const { return static_cast<int>(missedDestinationOrder.size()); }
    int lostInCrash() const { return static_cast<int>(crashedDestinationOrder.size()); }
    const std::vector<Destination>& deliveredCargo() const { return deliveredDestinationOrder; }
    const std::vector<Destination>& missedCargo() const { return missedDestinationOrder; }
    const std::vector<Destination>& crashedCargo() const { return crashedDestinationOrder; }

    CurrencyAmount valueSpawned() const { return cargo::unitValue(cargo) * spawned; }
    CurrencyAmount valueDelivered() const { return cargo::unitValue(cargo) * delivered(); }
    CurrencyAmount valueLostInCrash() const { return cargo::unitValue(cargo) * lostInCrash(); }
    CurrencyAmount valueAlreadyBanked() const { return cargo::unitValue(cargo) * banked; }

    /// The destination is not kept.
    void SpawnedCargo(const Destination&) { ++spawned; }
    void CollectedCargo(const Destination& d) { deliveredDestinationOrder.push_back(d); }
    void MissedCargo(const Destination& d) { missedDestinationOrder.push_back(d); }
    void ImmediateBankOneCargo() { ++banked; }
    void BankAllDeliveredCargo() { banked = delivered(); }
    /// The last `amount` delivered units move, in their order, to the crashed list.
    void LostCargoDueToCrash(int amount);
    /// Every crashed unit moves back, in its order, to the end of the delivered list.
    void ReclaimCrashedCargo();

    /// "[cargo, spawned=…, banked=…, delivered=…, crashed=…]".
    std::string ToString() const;

  private:
    std::vector<Destination> deliveredDestinationOrder;
    std::vector<Destination> missedDestinationOrder;
    std::vector<Destination> crashedDestinationOrder;
};

class TotalCargoRoundStats {
  public:
    /// The kind's entry, made with zero counts on first use.
    CargoRoundStats& Get(const Cargo& kind);
    CargoRoundStats& operator[](const Cargo& kind) { return Get(kind); }

    void SpawnedCargo(const Cargo& kind, const Destination& d) { Get(kind).SpawnedCargo(d); }
    void CollectedCargo(const Cargo& kind, const Destination& d) { Get(kind).CollectedCargo(d); }
    void MissedCargo(const Cargo& kind, const Destination& d) { Get(kind).MissedCargo(d); }
    void ImmediatelyBankCargo(const Cargo& kind) { Get(kind).ImmediateBankOneCargo(); }

    int totalDelivered() const;
    int totalCrashed() const;
    /// The worth of every delivered unit.
    MultiCurrency totalValue() const;
    /// The worth of every banked unit.
    MultiCurrency GetBankedAmount() const;

    void BankAllDeliveredCargo();
    /// Of each kind's unbanked delivered units, floor(unbanked × share) go to the crashed list, the most
    /// recently delivered first; a kind of the round's container collection `containers` (null: none)
    /// loses them all.
    void CrashCargo(float share, const CargoContainerKinds* containers);
    void ReclaimDestroyedCargo();
    void Reset();

    /// The kinds in the order they were first recorded.
    std::deque<CargoRoundStats>::iterator begin() { return roundCargo.begin(); }
    std::deque<CargoRoundStats>::iterator end() { return roundCargo.end(); }
    std::deque<CargoRoundStats>::const_iterator begin() const { return roundCargo.begin(); }
    std::deque<CargoRoundStats>::const_iterator end() const { return roundCargo.end(); }

  private:
    // Kept in first-recorded order (a deque, so entries handed out stay put as kinds are added); the index
    // finds a kind by cargo equality.
    std::deque<CargoRoundStats> roundCargo;
    std::unordered_map<Cargo, std::size_t> index_;
};

}  // namespace sy
