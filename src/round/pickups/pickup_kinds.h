#pragma once
// The token kinds a level can place: extra round time, a target (counted only), a boost, and currency
// paid at the end of the round. Each reads the common fields and its own.
//
//   Pickup_ExtraTime    secondsToAdd (2): the round's day grows by that much (no further than its maximum)
//   TargetPickup        nothing but the count; its text shows the tokens collected so far
//   TrainBoostPickup    boost (resource path): started at once, paid by its owned amount
//   RoundCurrencyPickup collectionValue {"currency": "Coins", "value": n}: counted with the round's pickups
#include <memory>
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

class RoundCurrencyPickup : public Pickup {
  public:
    CurrencyAmount collectionValue;
    void Read(const engine::FieldReader& r);
    std::string GetFlavourText() const override { return Format(std::to_string(collectionValue.value)); }
    const CurrencyAmount* CollectedValue() const override { return &collectionValue; }

  protected:
    /// The statistics file the amount with the round's pickups as it is collected; the currency store
    /// pays them out with the round's results.
    void ClaimPickup() override {}
    engine::Color TokenColour() const override { return {1.0f, 0.80f, 0.20f, 1.0f}; }
};

}  // namespace sy
