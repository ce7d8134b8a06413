#pragma once
// Pickup: a token that appears at a spawn point while the round runs. A train collects it by touching it
// with any of its carriages (the token's trigger meets a carriage); after delayReward seconds it gives its
// reward (ClaimPickup, by kind), shows a floating text and finishes, and the provider destroys it. A
// token destroyed before its reward gives nothing. Without a mesh of its own it draws a token in its
// kind's colour. What it raises is on its round's PickupEvents (the round's context).
//
// Authored fields (every kind): delayReward, flavourTextString (a format with {0}), onPickedUpTrigger
// (animator trigger name).
#include <string>

#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"

namespace engine {
class Collider;
class FieldReader;
}  // namespace engine

namespace sy {

class Train;
struct CurrencyAmount;

/// The round's floating texts over the world (the UI kit's flavour-text manager), on the round's context.
class PickupFlavourText {
  public:
    virtual ~PickupFlavourText() = default;
    enum class Kind { GamePickup = 2 };
    virtual void Show(Kind kind, const engine::Vector3& worldPosition, const std::string& text) = 0;
};

class Pickup : public engine::Behaviour {
  public:
    static constexpr const char* PICKUP_SOUND = "Pickup_TargetPickup";

    Pickup() = default;
    Pickup(const Pickup& other)
        : Behaviour(other),
          delayReward(other.delayReward),
          flavourTextString(other.flavourTextString),
          onPickedUpTrigger(other.onPickedUpTrigger) {}

    float delayReward = 0.5f;
    std::string flavourTextString = "{0}";
    std::string onPickedUpTrigger = "PickedUp";

    bool alive() const { return alive_; }
    bool rewardPending() const { return delayedReward_.IsSet(); }

    void Collect(Train& train);
    void Broke();
    void Finish();
    void DoReward();
    void SpawnFlavourText();

    /// The text shown when the reward is given.
    virtual std::string GetFlavourText() const = 0;
    /// What the statistics count the token as worth; null for none.
    virtual const CurrencyAmount* CollectedValue() const { return nullptr; }

    static constexpr float TOKEN_RADIUS = 9.0f;  // of the drawn token
    static constexpr float TRIGGER_RADIUS = 8.0f;

    /// A token without a collider gets a sphere trigger; every token sits on the train layer.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void ReadPickup(const engine::FieldReader& r);
    virtual void ClaimPickup() = 0;
    virtual engine::Color TokenColour() const { return {0.95f, 0.95f, 0.95f, 1.0f}; }
    /// The format with {0} replaced by `value`.
    std::string Format(const std::string& value) const;

  private:
    bool alive_ = false;
    engine::RoutineHandle delayedReward_;
};

}  // namespace sy
