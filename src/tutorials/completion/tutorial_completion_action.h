#pragma once
// TutorialCompletionAction: something a tutorial does to the game when its last step has been played,
// when it is marked as finished, or when one of its criteria fails.
#include "engine/assets/data_asset.h"

namespace sy {

class TutorialCompletionAction : public engine::DataAsset {
  public:
    virtual void OnCompletionAction() = 0;
};

}  // namespace sy
