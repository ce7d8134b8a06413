#pragma once
// TrainCollisionStarDropper: when collected cargo is lost in a crash, the multiplier stars earned so far
// drop out of their panel as physical objects, once per round; they fly back if the player salvages the
// wreck (the salvage gives the round's statistics their lost cargo back, which they announce). Each dropped
// star records a loss on the HUD's multiplier panel, and each one collected back takes the latest loss off
// again.
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"
#include "round/cargo/cargo_dropper.h"

namespace sy {

class RoundContext;

/// The round HUD's multiplier star panel, which keeps its losses as a stack.
class RoundStarsMultiplierPanel {
  public:
    virtual ~RoundStarsMultiplierPanel() = default;
    virtual void PushLoss(int amount) = 0;
    /// Takes the most recent loss off the stack (nothing when empty).
    virtual void PopLoss() = 0;
};

class TrainCollisionStarDropper : public CargoDropper {
  public:
    /// The scale tween played on this object when stars drop: a punch by `scale`, relative.
    struct ScaleTween {
        float duration = 0.3f;
        float scale = 0.2f;
        engine::EaseType easing = engine::EaseType::Punch;
    };

    TrainCollisionStarDropper() = default;
    // A copy (a scene template instantiated) has the settings but none of the subscriptions.
    TrainCollisionStarDropper(const TrainCollisionStarDropper& other)
        : CargoDropper(other),
          starsMultiplier(other.starsMultiplier),
          starCreateScaleTween(other.starCreateScaleTween) {}

    RoundStarsMultiplierPanel* starsMultiplier = nullptr;  // null: the round's panel
    ScaleTween starCreateScaleTween;

    /// The round whose statistics announce the lost cargo and its salvage; the round's assembly hands it
    /// over when it makes the dropper, before it starts listening. Without one no loss reaches it.
    void SetRound(RoundContext& round);

    /// Only until the first drop of the round: the dropped list is never emptied.
    bool CanCreateStars() const { return droppedObjects.empty(); }
    void HandleLostCollectedCargo(int starsDroppedFromTrains);

  protected:
    void ListenToEvents() override;
    void RemoveEvents() override;
    void OnDropped(engine::Transform& dropped, int amount) override;
    void OnRecollected() override;

  private:
    RoundStarsMultiplierPanel* Panel() const;

    engine::Ref<RoundContext> round_;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
