#pragma once
// The token kinds a level can place: extra round time, a target (counted only), a boost, currency given
// at once or shown at the end of the round, and a reward item. Each reads the common fields and its own.
//
//   Pickup_ExtraTime    secondsToAdd (2): the round's day grows by that much (no further than its maximum)
//   TargetPickup        nothing but the count; its text shows the tokens collected so far
//   TrainBoostPickup    boost (resource path): started at once, paid by its owned amount
//   CurrencyPickup      collectionValue {"currency": "Coins", "value": n}: given at once, flying in from
//                       the token's place on the screen
//   RoundCurrencyPickup collectionValue: given at once and queued for the end-of-round screens
//   RewardPickup        reward (resource path of a reward item): given through the PickupRewards link
#include <memory>
#include <optional>
#include <string>

#include "round/cargo/cargo_currency.h"
#include "round/pickups/pickup.h"

namespace sy {

class IngameBoost;

class Pickup_ExtraTime : public Pickup {
  public:
    static engine::Color Colour() { return {0.35f, 0.80f, 1.0f, 1.0f}; }
    float secondsToAdd = 2.0f;
    void Read(const engine::FieldReader& r);
    std::string GetFlavourText() const override;

  protected:
    void ClaimPickup() override;
    engine::Color TokenColour() const override { return Colour(); }
};

class TargetPickup : public Pickup {
  public:
    static engine::Color Colour() { return {0.95f, 0.30f, 0.25f, 1.0f}; }
    void Read(const engine::FieldReader& r) { ReadPickup(r); }
    std::string GetFlavourText() const override;

  protected:
    void ClaimPickup() override {}
    engine::Color TokenColour() const override { return Colour(); }
};

class TrainBoostPickup : public Pickup {
  public:
    std::shared_ptr<IngameBoost> boost;
    void Read(const engine::FieldReader& r);
    std::string GetFlavourText() const override { return flavourTextString; }

  protected:
    void ClaimPickup() override;
    engine::Color TokenColour() const override { return {0.70f, 0.40f, 0.95f, 1.0f}; }
};

/// The two currency kinds: an amount, counted with the round's pickups as it is collected.
class CurrencyValuePickup : public Pickup {
  public:
    CurrencyAmount collectionValue;
    void Read(const engine::FieldReader& r);
    std::string GetFlavourText() const override { return Format(std::to_string(collectionValue.value)); }
    const CurrencyAmount* CollectedValue() const override { return &collectionValue; }
};

class CurrencyPickup : public CurrencyValuePickup {
  public:
    static engine::Color Colour() { return {0.40f, 0.85f, 0.35f, 1.0f}; }

  protected:
    void ClaimPickup() override;
    engine::Color TokenColour() const override { return Colour(); }
};

class RoundCurrencyPickup : public CurrencyValuePickup {
  protected:
    void ClaimPickup() override;
    engine::Color TokenColour() const override { return {1.0f, 0.80f, 0.20f, 1.0f}; }
};

class RewardPickup : public Pickup {
  public:
    static engine::Color Colour() { return {0.95f, 0.55f, 0.85f, 1.0f}; }
    std::string reward;
    void Read(const engine::FieldReader& r);
    /// The format with the reward's description.
    std::string GetFlavourText() const override;
    /// The reward's currency worth, when it has one.
    const CurrencyAmount* CollectedValue() const override;

  protected:
    void ClaimPickup() override;
    /// A wind token's coin fill (0 to 1); none for a plain reward token.
    virtual std::optional<float> WindFill() const { return std::nullopt; }
    engine::Color TokenColour() const override { return Colour(); }

  private:
    mutable std::optional<CurrencyAmount> value_;
};

}  // namespace sy
