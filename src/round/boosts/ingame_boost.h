#pragma once
// IngameBoost: a boost asset ("type": "IngameBoost" or a kind built on it) that changes the round while it
// is active. It has a per-round use limit and an owned amount kept in the save's integer store under its
// boostId. The runtime fields live on the loaded asset, so they carry over between rounds unless
// OnStartRound reloads them.
//
// Authored fields: boostId, maxUsePerRound, fillMaxTrains.
#include <string>

#include "engine/assets/data_asset.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"

namespace sy {

class RoundContext;

class IngameBoost : public engine::DataAsset {
  public:
    std::string boostId = "Boost_Example";
    int maxUsePerRound = 0;
    bool fillMaxTrains = false;
    int currentAmount = 0;
    int currentUsedInRound = 0;
    bool isBoostActive = false;

    void Read(const engine::FieldReader& r) override;

    bool operator==(const IngameBoost& other) const { return boostId == other.boostId; }

    /// An owned use, a use left this round, and not active.
    bool CanActivate() const { return currentAmount > 0 && CanForceActivate(); }
    /// A use left this round and not active.
    bool CanForceActivate() const;
    bool IsAtMax() const { return maxUsePerRound > 0 && currentUsedInRound >= maxUsePerRound; }
    bool IsActive() const { return isBoostActive; }
    int AmountRemaining() const { return currentAmount; }
    int MaxUsablePerRound() const { return maxUsePerRound; }
    int AmountRemainingForRound() const { return maxUsePerRound - currentUsedInRound; }

    /// Nothing unless CanActivate; else ForceActivate.
    void Activate(RoundContext* round, bool consumeBoost);
    /// Starts the boost in `round` (whose BoostEvents hear it start and end; null: none do) without
    /// testing: the owned amount pays when `consumeBoost` (and is saved); the use counts for the round
    /// unless a round tutorial runs.
    void ForceActivate(RoundContext* round, bool consumeBoost);
    void DeactivateBoost();
    /// The round the boost last started in; null before and once that round is gone.
    RoundContext* round() const;

    void ConsumeBoost();
    void ConsumeRoundBoost();
    void GainAmount(int amount) { currentAmount += amount; }
    /// Reloads the owned amount and zeroes the round's uses.
    void OnStartRound();
    void Load();
    void Save() const;

    /// The key of the boost's multipliers: the asset's name, else its boostId.
    std::string Key() const;

  protected:
    virtual void DoOnBoostActivated();
    virtual void DoOnBoostDeactivated();

  private:
    engine::Ref<RoundContext> round_;
};

}  // namespace sy
