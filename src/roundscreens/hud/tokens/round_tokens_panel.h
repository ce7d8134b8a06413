#pragma once
// RoundTokensPanel: the HUD's row of round tokens. Each round-currency pickup a train takes fills the next
// slot (every token past the last slot shows in the last one). When a crash ends the round, the round's
// share of lost tokens falls out of the row, from the top slot down; a salvage brings them back.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

namespace sy {

class LevelStats;
class RoundTokenElement;

class RoundTokensPanel : public engine::Behaviour {
  public:
    RoundTokensPanel() = default;
    RoundTokensPanel(const RoundTokensPanel&) = delete;

    /// Template of one slot: its root holds a RoundTokenElement.
    std::shared_ptr<engine::Prefab> roundTokenPrefab;
    engine::Ref<engine::Transform> parentPanel;
    int maximumTokensToDisplay = 5;

    std::vector<engine::Ref<RoundTokenElement>> tokenElements;
    int tokensCollected = 0;
    /// -1 while no tokens are lost.
    int tokensLost = -1;

    /// The round whose crash losses and salvages the row follows.
    void Bind(LevelStats& stats);
    void OnTokenPickedUp();
    void OnLostCollectedCargo(const LevelStats& stats);
    void OnReclaimLostCargo();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    RoundTokenElement* Slot(int index) const;
    engine::SubscriptionSet subscriptions_;
    engine::SubscriptionSet statsSubscriptions_;
};

}  // namespace sy
