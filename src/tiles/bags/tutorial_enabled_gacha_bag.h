#pragma once
// TutorialEnabledGachaBag: a reward bag that may queue a tutorial once it has given something. The
// tutorials sit above the tiles: the world map's context carries their queue (its gates), which queues
// the named tutorial unless one is queued already or that one is complete.
#include <string>

#include "economy/shop/i_gacha_bag.h"

namespace sy {

class TutorialEnabledGachaBag : public economy::IGachaBag {
  public:
    /// The tutorial to run after this bag gave something; empty for none.
    std::string tutorialToRunOnBagGiven;

    void GiveItemFromBag(engine::Transform*) override {}
    bool IsAvailable() const override { return true; }
    /// Queues the tutorial when one is set and the world map has a context that queues tutorials.
    void AttemptToPlayTutorial();
};

}  // namespace sy
