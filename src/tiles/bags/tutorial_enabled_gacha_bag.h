#pragma once
// TutorialEnabledGachaBag: a reward bag that may queue a tutorial once it has given something. The
// tutorials sit above the tiles, so they fill `tutorialQueue`: it queues the named tutorial unless one is
// queued already or that one is complete.
#include <functional>
#include <string>

#include "economy/shop/i_gacha_bag.h"

namespace sy {

class TutorialEnabledGachaBag : public economy::IGachaBag {
  public:
    /// The tutorial to run after this bag gave something; empty for none.
    std::string tutorialToRunOnBagGiven;
    static inline std::function<void(const std::string&)> tutorialQueue;

    void GiveItemFromBag(engine::Transform*) override {}
    bool IsAvailable() const override { return true; }
    /// Queues the tutorial when one is set and the world map exists.
    void AttemptToPlayTutorial();
};

}  // namespace sy
