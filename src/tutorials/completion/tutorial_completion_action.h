#pragma once
// TutorialCompletionAction: something a tutorial does to the game when its last step has been played,
// when it is marked as finished, or when one of its criteria fails. One acting on a round acts on the round
// its tutorial was played in (handed before it runs); without one it does nothing.
#include "engine/assets/data_asset.h"
#include "engine/object/ref.h"

namespace sy {

class TrainsRound;

class TutorialCompletionAction : public engine::DataAsset {
  public:
    virtual void OnCompletionAction() = 0;

    /// The round the next OnCompletionAction acts on (null: none, outside a round).
    void SetRound(TrainsRound* round);

  protected:
    /// The round set last; null when none was or it has gone.
    TrainsRound* round() const;

  private:
    engine::Ref<TrainsRound> round_;
};

}  // namespace sy
